// What guidance adds to the start of a level once its announcements are over: the highlights chosen for the level, one
// after the other, and then its scripted tutorial. The guidance connects itself when it is set up; until then a level
// starts without any.
#pragma once

#include "platform/routines/routine.h"

namespace brim {

class ILevelStartGuidance {
 public:
  // None while nothing is connected.
  static ILevelStartGuidance* Current();
  // Holds for the rest of the run, or until another is connected; none disconnects.
  static void Connect(ILevelStartGuidance* guidance);

  // Whether the level being opened has highlights. The goal header is not revealed when it has, since they show it.
  virtual bool HasHighlights() const = 0;
  // Runs the level's highlights in order, each to its end.
  virtual Routine RunHighlights() = 0;
  // Starts the level's scripted tutorial when it has one. The board takes touches again right after.
  virtual void TryExecuteTutorial() = 0;

 protected:
  ~ILevelStartGuidance() = default;
};

}  // namespace brim
