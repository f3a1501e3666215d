// What a Tween handle points to: one timeline, which either applies a value or drives the members of a sequence.
#pragma once

#include <memory>
#include <vector>

#include "platform/tween/tween.h"

namespace brim::detail {

class TweenState {
 public:
  struct Member {
    double start;
    double end;
    std::shared_ptr<TweenState> tween;
  };

  bool IsActive() const { return !killed_ && !completed_ && owner; }
  // All loops; an endless tween counts one.
  double Length() const { return duration * (loops == kForever ? 1 : loops); }

  void Insert(double time, std::shared_ptr<TweenState> member);
  // For outermost tweens.
  void Advance(double seconds);
  void Restart();
  void Kill(bool complete);
  // Drops the callbacks, which may hold handles to this very tween. Never called while it runs.
  void Release();

  Ref<const Tracked> owner;
  TweenId id;
  double duration = 0;
  double delay = 0;
  int loops = 1;
  Loop loop = Loop::Restart;
  Ease ease = Ease::OutQuad;
  float overshoot = kDefaultOvershoot;
  Curve curve;
  TimeBase clock = TimeBase::Game;
  bool paused = false;
  bool nested = false;

  std::function<tween::Apply()> begin;
  Action on_start, on_update, on_loop, on_complete, on_kill;

  // By start time, then in the order they were put in.
  std::vector<Member> members;
  double last_append_time = 0;

 private:
  struct Place {
    long long pass;
    double time;
  };

  Place Locate(double time) const;
  float Progress(Place place) const;
  void Seek(double time);
  void Show(Place place);
  void PlayMembers(double to);
  void RewindMembers(double to);
  void Rewind(double time);
  void Call(const Action& callback) const;
  void MarkKilled();

  tween::Apply apply_;
  double elapsed_ = 0;
  double member_time_ = 0;
  long long pass_ = 0;
  bool started_ = false;
  bool completed_ = false;
  bool killed_ = false;
};

}  // namespace brim::detail
