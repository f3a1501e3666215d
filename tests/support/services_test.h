// An engine with the game's services and data, but none of its scenes.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "core/events/event_service.h"
#include "tests/support/engine_test.h"

namespace brim {

class ServicesTest : public EngineTest {
 protected:
  ServicesTest() { StartServices(); }

  void StartServices();
  // A new run on the same player's files, `away` later. The old one ends without a word, so only what it saved lasts.
  void Relaunch(TimeSpan away = {});

  void WritePlayerFile(std::string_view name, std::string_view text) const;
  std::string ReadPlayerFile(std::string_view name) const;
};

// Keeps every event of one class that is published while it lives.
template <class Event>
class EventRecorder {
 public:
  EventRecorder() = default;
  EventRecorder(const EventRecorder&) = delete;
  EventRecorder& operator=(const EventRecorder&) = delete;

  std::vector<Event> heard;

 private:
  Subscription subscription_ = events::Subscribe<Event>([this](const Event& event) { heard.push_back(event); });
};

}  // namespace brim
