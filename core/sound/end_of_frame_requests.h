// Merges the requests for one key within a frame into a single call at its end, so that ten explosions at once are
// heard and felt once.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "core/routines/coroutine_service.h"

namespace brim {

template <class Key>
class EndOfFrameRequests {
 public:
  using Callback = std::function<void(const Key&)>;

  void Request(Key key, Callback perform) {
    // A request that was cancelled is dropped like one that was performed, or its key would stay mute.
    std::erase_if(pending_, [](const auto& request) { return !request->IsRunning(); });
    if (std::ranges::any_of(pending_, [&](const auto& request) { return request->key == key; })) return;
    pending_.push_back(CoroutineService::Instance()->Run<NextFrameCoroutine>(std::move(key), std::move(perform)));
  }

 private:
  struct NextFrameCoroutine final : ACoroutine {
    NextFrameCoroutine(Key what, Callback how) : key(std::move(what)), perform(std::move(how)) {}

    Routine Execute() override {
      co_await EndOfFrame();
      perform(key);
    }

    Key key;
    Callback perform;
  };

  std::vector<std::shared_ptr<NextFrameCoroutine>> pending_;
};

}  // namespace brim
