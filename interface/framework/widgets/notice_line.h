// The look of what the game tells the player about their files: a line of cream paper across the top bar, over the
// pop-ups that greet the player and under the curtain, that slides in and fades away.
#pragma once

#include <functional>
#include <string_view>

#include "platform/scene/node.h"
#include "platform/tween/tween.h"

namespace brim {

class CanvasGroup;

// The first screen is in view once a scene of the game has taken over and the curtain has begun to lift.
bool IsScreenInView();

class NoticeLine {
 public:
  // Builds the line under `owner`, hidden; a tap on it calls `tapped`. Text after the first line break is smaller.
  NoticeLine(Node& owner, std::string_view text, const std::function<void()>& tapped);

  // Each ends with its tween.
  Tween Enter();
  Tween Leave();
  Node& root() { return *root_; }

 private:
  Node* root_ = nullptr;
  Node* line_ = nullptr;
  CanvasGroup* group_ = nullptr;
};

}  // namespace brim
