/*
 * Gives the states and fail reasons their names, and remembers the current level session together
 * with a tracked reference to its owner. Current checks that reference before it hands the session
 * out.
 */
#include "core/levels/game_state.h"

#include <array>

#include "platform/engine.h"

namespace brim {
namespace {

struct CurrentSession {
  ILevelSession* session = nullptr;
  Ref<const Tracked> lifetime;
};

}  // namespace

std::string_view ToString(EGameState state) {
  static constexpr std::array kNames{"StandBy",  "Started",  "Fail",     "Win",     "Revive",
                                     "Custom02", "Custom03", "Custom04", "Custom05"};
  // The enum value is the index, so the names must follow the enumerators' order; at() throws for
  // a value beyond them.
  return kNames.at(static_cast<std::size_t>(state));
}

std::string_view ToString(EFailReason reason) {
  static constexpr std::array kNames{"Unknown", "NoMovesLeft", "NotEnoughSpace", "RetryLevel", "BackToMenu"};
  return kNames.at(static_cast<std::size_t>(reason));
}

ILevelSession* ILevelSession::Current() {
  const auto& current = Engine::Global<CurrentSession>();
  return current.lifetime ? current.session : nullptr;
}

bool ILevelSession::IsStarted() {
  const ILevelSession* session = Current();
  return session && session->GetGameState() == EGameState::Started;
}

void ILevelSession::Connect(ILevelSession& session, const Tracked& lifetime) {
  // A later call replaces the earlier session.
  Engine::Global<CurrentSession>() = {&session, &lifetime};
}

}  // namespace brim
