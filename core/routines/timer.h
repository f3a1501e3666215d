// Countdowns on real time. Hand one to CoroutineService to start it, and cancel it there to stop it early.
#pragma once

#include <string>

#include "core/routines/coroutine.h"

namespace brim {

class ATimer : public ACoroutine {
 public:
  Signal<> OnTimerStarted;
  Signal<> OnTimerCompleted;
  // Between two loops, so not after the last.
  Signal<> OnTimerLoopCompleted;
  // Every counted frame, with the fraction that was left before it.
  Signal<float> OnTimerUpdated;
  Signal<bool> OnTimerPauseStateUpdated;

  ATimer& SetId(std::string id);
  // 0 runs once, like 1; a negative count loops for ever.
  ATimer& SetLoop(int loop_count);
  // Seconds counted in a real second; never below 0.
  ATimer& SetSpeed(float speed);

  const std::string& GetId() const { return id_; }
  int GetLoopCount() const { return loop_count_; }
  int GetLeftLoopCount() const { return left_loop_count_; }
  float GetLeftDuration() const { return static_cast<float>(left_duration_); }
  float GetSpeed() const { return speed_; }
  bool IsPlaying() const { return is_playing_; }
  bool IsPaused() const { return is_paused_; }

  // Both do nothing unless the timer is playing.
  virtual void Pause() = 0;
  virtual void Resume() = 0;

 protected:
  explicit ATimer(float duration) : duration_(duration) {}

  std::string id_;
  bool is_paused_ = false;
  bool is_playing_ = false;
  int loop_count_ = 1;
  int left_loop_count_ = 1;
  float speed_ = 1;
  // A float would drift by seconds over half an hour of frames.
  double left_duration_ = 0;
  float duration_;
};

class DefaultTimer : public ATimer {
 public:
  explicit DefaultTimer(float duration) : ATimer(duration) {}

  void Pause() override { SetPaused(true); }
  void Resume() override { SetPaused(false); }

 private:
  void Begin() override;
  Routine Execute() override;
  void OnDestroy() override { is_playing_ = false; }

  void SetPaused(bool paused);
  void CountFrame();
};

}  // namespace brim
