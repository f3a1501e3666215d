// A named sound. It holds only its recipe: whoever needs the samples synthesises them.
#pragma once

#include <string>
#include <utility>

#include "platform/audio/recipe.h"

namespace brim {

class AudioClip {
 public:
  AudioClip(std::string name, Recipe recipe)
      : name_(std::move(name)), recipe_(std::move(recipe)), length_(recipe_.Length()) {}

  const std::string& name() const { return name_; }
  const Recipe& recipe() const { return recipe_; }
  // In seconds, at pitch 1.
  float length() const { return length_; }

 private:
  std::string name_;
  Recipe recipe_;
  float length_;
};

}  // namespace brim
