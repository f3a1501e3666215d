// Steps the outermost tweens once a frame, in the order they were made.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/tween/tween.h"

namespace brim {

class TweenPlayer {
 public:
  using Filter = std::function<bool(const detail::TweenState&)>;

  static TweenPlayer& Instance();

  ~TweenPlayer();

  void Add(std::shared_ptr<detail::TweenState> tween);
  void Step(const Clock& clock);
  void Kill(const Filter& filter, bool complete);
  // Of the active outermost tweens: all of them, or those that pass the filter.
  int Count(const Filter& filter = {}) const;

 private:
  std::vector<std::shared_ptr<detail::TweenState>> tweens_;
};

}  // namespace brim
