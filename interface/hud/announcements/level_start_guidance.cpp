/*
 * Keeps one guidance pointer in engine-wide state, null at first and not owned, so a guidance must
 * be disconnected before it is destroyed.
 */
#include "interface/hud/announcements/level_start_guidance.h"

#include "platform/engine.h"

namespace brim {
namespace {

struct ConnectedGuidance {
  ILevelStartGuidance* guidance = nullptr;
};

}  // namespace

ILevelStartGuidance* ILevelStartGuidance::Current() { return Engine::Global<ConnectedGuidance>().guidance; }

void ILevelStartGuidance::Connect(ILevelStartGuidance* guidance) {
  Engine::Global<ConnectedGuidance>().guidance = guidance;
}

}  // namespace brim
