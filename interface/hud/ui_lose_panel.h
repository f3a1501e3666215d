// A plain in-scene notice of a loss, with a retry button. The game's own losses end in the keep-playing screen instead.
#pragma once

#include <string_view>

#include "interface/framework/ui_panel.h"

namespace brim {

class Text;

class UILosePanel : public UIPanel {
 public:
  // Starts closed.
  UILosePanel();

  void SetDescriptionText(std::string_view text);
  static void RetryLevel();

 private:
  Text* description_text_;
};

}  // namespace brim
