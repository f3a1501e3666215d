/*
 * Brings up the parts of a running game, drives them through fixed phases each frame and takes
 * them down again. The order matters in all three, since a phase works on what earlier ones left
 * and the parts find each other through the one instance. Step and Quit both open a commit of the
 * player's files first and close it last.
 */
#include "platform/engine.h"

#include <stdexcept>

#include "platform/input/pointer.h"
#include "platform/routines/scheduler.h"
#include "platform/scene/scene.h"
#include "platform/services/service_queue.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/stored_settings.h"
#include "platform/time/clock.h"
#include "platform/tween/tween_player.h"
#include "platform/ui/pointer_router.h"

namespace brim {

Engine::Engine(EngineConfig config) : config_(std::move(config)) {
  if (instance_) throw std::logic_error("another engine is still running");
  // Set before the parts are made, so that `Instance` already works in their constructors.
  instance_ = this;
  clock_ = std::make_unique<Clock>();
  scheduler_ = std::make_unique<Scheduler>(*clock_);
  tweens_ = std::make_unique<TweenPlayer>();
  scene_ = std::make_unique<Scene>();
}

// No hook runs from here on. Routine frames go first, since their variables may point into everything else.
Engine::~Engine() {
  scheduler_->StopAll();
  scheduler_->FreeEnded();
  scene_.reset();
  while (!owned_globals_.empty()) {
    const OwnedGlobal global = owned_globals_.back();
    owned_globals_.pop_back();
    // The slot is emptied first: a destructor that asks for a global already gone gets a new one,
    // which this loop then destroys too.
    global.destroy(std::exchange(globals_[global.index], nullptr));
  }
  tweens_.reset();
  instance_ = nullptr;
}

void Engine::Step(double real_seconds) {
  DataFolder& folder = DataFolder::Instance();
  folder.BeginCommit();
  clock_->Advance(real_seconds);
  scene_->FinishPendingLoad();
  scene_->StartNewComponents();
  Pointer::Instance().Deliver();
  PointerRouter::Instance().Route();
  ServiceQueue::Instance().Deliver();
  scene_->Update();
  tweens_->Step(*clock_);
  scene_->Animate();
  scheduler_->ResumeWaits();
  scheduler_->ResumeEndOfFrame();
  scene_->LateUpdate();
  scheduler_->FreeEnded();
  scene_->FreeDestroyed();
  // Before the commit, so that changed settings go out with it.
  StoredSettings::Instance().Flush();
  folder.CommitAtFrameEnd();
}

void Engine::SetFocus(bool has_focus) {
  if (std::exchange(has_focus_, has_focus) != has_focus) scene_->NotifyFocus(has_focus);
}

void Engine::SetPaused(bool paused) {
  if (std::exchange(paused_, paused) != paused) scene_->NotifyPause(paused);
}

void Engine::Quit() {
  // Marked first, so that a quit hook calling Quit again does nothing.
  if (std::exchange(has_quit_, true)) return;
  DataFolder& folder = DataFolder::Instance();
  folder.BeginCommit();
  SetFocus(false);
  SetPaused(true);
  scene_->NotifyQuit();
  StoredSettings::Instance().Flush();
  folder.Commit();
}

// Runs after the global's constructor, so any global first made inside that constructor is listed
// earlier and outlives this one.
void Engine::AddGlobal(std::size_t index, void* global, void (*destroy)(void*)) {
  if (globals_.size() <= index) globals_.resize(index + 1);
  globals_[index] = global;
  owned_globals_.push_back({index, destroy});
}

}  // namespace brim
