/*
 * Adds an analytics report, under the page's own id, to each opening and closing, and passes the
 * home and shop pages' events on to their contents.
 */
#include "interface/menu/main_menu_pages.h"

#include "platform/services/analytics.h"

namespace brim {

MainMenuPanelPage::MainMenuPanelPage(PageID page_id, std::string analytics_id, bool starts_open)
    : UIPanel(starts_open), page_id_(page_id), analytics_id_(std::move(analytics_id)) {}

void MainMenuPanelPage::Open(bool with_animation) {
  UIPanel::Open(with_animation);
  Analytics::Instance().MenuOpened(analytics_id_);
}

void MainMenuPanelPage::Close(bool with_animation) {
  UIPanel::Close(with_animation);
  Analytics::Instance().MenuClosed(analytics_id_);
}

void HomeMainMenuPanelPage::Init() {
  UIPanel::Init();
  home_.OnInit();
}

void ShopPanelPage::Open(bool with_animation) {
  MainMenuPanelPage::Open(with_animation);
  // Signalled last, so the view is built into a page that has already been opened.
  OnShopOpened();
}

}  // namespace brim
