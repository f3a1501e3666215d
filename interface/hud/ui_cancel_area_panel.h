// The drop zone that shows while the stack is dragged. A release over it is a release on the interface, which returns
// the stack; the panel itself only answers the finger and switches the aim off meanwhile.
#pragma once

#include "interface/framework/ui_panel.h"
#include "platform/ui/pointer_handlers.h"

namespace brim {

class Image;

class UICancelAreaPanel : public UIPanel, public HoverHandler {
 public:
  struct Parts {
    // Grows under the finger, and leaves at once when the stack is let go.
    Node& container_parent;
    Image& outline_image;
    Image& background_image;
  };

  explicit UICancelAreaPanel(Parts parts);

  void Init() override;
  void OnPointerEnter(const PointerEvent&) override { Hover(true); }
  void OnPointerExit(const PointerEvent&) override { Hover(false); }

 private:
  void OnVisualStateUpdatedCompleted(bool state) override;
  void Hover(bool is_over);
  void Paint(bool is_over) const;

  Parts parts_;
};

}  // namespace brim
