// Events of a level's scripted tutorial.
#pragma once

namespace brim {

struct TutorialStep;

struct TutorialStartedEvent {};

struct TutorialCompletedEvent {};

struct TutorialStepStartedEvent {
  const TutorialStep* tutorial_step = nullptr;
};

struct TutorialStepCompletedEvent {
  const TutorialStep* tutorial_step = nullptr;
};

}  // namespace brim
