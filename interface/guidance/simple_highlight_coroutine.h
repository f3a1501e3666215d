// A simple highlight: the chosen layers of the level stand lit above a dimmed screen with a description, until the
// player uses a power-up or, when allowed, skips.
#pragma once

#include "interface/guidance/highlight_coroutine.h"
#include "platform/base/ref.h"

namespace brim {

class UISimpleHighlightPanel;
struct SimpleHighlightBlueprint;

class SimpleHighlightCoroutine final : public AHighlightCoroutine {
 public:
  explicit SimpleHighlightCoroutine(const SimpleHighlightBlueprint& blueprint);

  // Until a power-up use starts.
  bool HoldInGamePanelQueue() const override { return !is_killed_; }

 private:
  Routine Execute() override;
  void OnDestroy() override;
  void FadeHeader(bool state) const;

  const SimpleHighlightBlueprint& simple_highlight_blueprint_;
  Ref<UISimpleHighlightPanel> simple_highlight_panel_;
  bool is_killed_ = false;
  bool is_highlighting_ = false;
};

}  // namespace brim
