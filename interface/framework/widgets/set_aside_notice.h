// Tells the player, once, on the first screen after the start, that a file of theirs could not be read, what became of
// that progress and, in smaller letters, where the old file was kept, so that a game that starts anew does not do so
// without a word. An object of the first scene that leaves
// once it has spoken, or at once when there is nothing to say.
#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/storage/data_folder.h"

namespace brim {

class SetAsideNotice final : public Component {
 public:
  static constexpr float kShowSeconds = 8;

  // The words for these files, naming each under which it was kept; empty when there are none. The save comes first,
  // as what the player misses most. The first line says what happened, the next where the files were kept; a folder
  // that stood where a file was written, which cost nothing, has a line of its own after them. The one place of this
  // text.
  static std::string TextFor(const std::vector<DataFolder::SetAsideFile>& files);
  // Whether one is speaking now, so that another notice can wait its turn.
  static bool IsSpeaking();

 private:
  void OnCreate() override;
  void OnStart() override;
  Routine Speak();
  void Dismiss();

  bool is_dismissed_ = false;
};

}  // namespace brim
