// Where the outside services' answers wait for the next frame, as they would for a server, so that the game never hears
// one inside its own request.
#pragma once

#include <vector>

#include "platform/base/signal.h"

namespace brim {

class ServiceQueue {
 public:
  static ServiceQueue& Instance();

  // Answers are given in the order posted. One that fails is logged and the rest go on.
  void Post(Action answer) { waiting_.push_back(std::move(answer)); }
  // The engine's call, early in every frame.
  void Deliver();

  // After each frame's answers, for services that watch for changes.
  Signal<> polled;

 private:
  std::vector<Action> waiting_;
};

}  // namespace brim
