/*
 * Builds a popup whose text the caller supplies and whose one button asks the level service for a
 * retry.
 */
#include "interface/hud/ui_lose_panel.h"

#include "core/levels/level_service.h"
#include "interface/framework/kit/popup.h"

namespace brim {

UILosePanel::UILosePanel() : UIPanel(false) {
  const kit::Popup popup = kit::AddPopup(node(), "Level failed", {.closable = false});
  description_text_ = &kit::AddParagraph(popup.body, "");
  kit::AddButton(popup.body, "TryAgain", "Try again").clicked.Add(RetryLevel);
}

void UILosePanel::SetDescriptionText(std::string_view text) { description_text_->SetText(text); }

void UILosePanel::RetryLevel() {
  // Without a level service the press does nothing.
  if (LevelService* levels = LevelService::Instance()) levels->Retry();
}

}  // namespace brim
