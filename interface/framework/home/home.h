// The menu's home page as the features below the menu see it: whether it is there, and their buttons at its sides.
//
//   home.AddButton<UIRaceSoloButton>(Home::Side::Right, "RaceSolo");  // as the scene is built
//   if (auto* button = Home::FindButton<UIRaceSoloButton>()) button->UpdateStateAndDisplay(*this);
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/common/singleton.h"

namespace brim {

enum class PageID { None = -1, Saga = 0, Shop = 1 };

// Opens a page of the menu as if its tab were pressed. Nobody hears it outside the menu.
struct MenuTabRequestedEvent {
  PageID page = PageID::Saga;
};

// Home::Existing() is none outside the menu.
class Home : public Singleton<Home> {
 public:
  enum class Side { Left, Right };
  // A feature's catching up with what happened since the last visit. Answers whether its button now animates.
  using Pass = std::function<bool()>;

  Home(Node& left_column, Node& right_column) : left_column_(left_column), right_column_(right_column) {}

  // The first button of that class, shown or not. None outside the menu.
  template <class T>
  static T* FindButton() {
    const Home* home = Existing();
    if (!home) return nullptr;
    T* button = home->left_column_.GetInChildren<T>();
    return button ? button : home->right_column_.GetInChildren<T>();
  }

  // Puts a T on a new node of kit::kSideButtonSize, below the side's earlier buttons. The column closes up around the
  // nodes that are inactive.
  template <class T, class... Args>
  T& AddButton(Side side, std::string name, Args&&... args) {
    return AddSlot(side, std::move(name)).template Add<T>(std::forward<Args>(args)...);
  }

  void AddPass(Pass pass) { passes_.push_back(std::move(pass)); }
  // Runs them all, in the order added; true when any button animates.
  bool PlayPasses() const;

  // Once, in the menu's first frame, when the counters and the map are ready: the moment to initialise a button.
  Signal<> OnInit;

 private:
  Node& AddSlot(Side side, std::string name);

  Node& left_column_;
  Node& right_column_;
  std::vector<Pass> passes_;
};

}  // namespace brim
