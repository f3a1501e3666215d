/*
 * Wires plain buttons to the overlay manager so that its queue can be tried by hand. The two
 * screens close themselves or ask for one another, while the tester sends requests from outside
 * and logs most of the answers. Everything goes through the manager's single instance, which must
 * exist by the time a button is pressed. The screens are looked up by type at each press, so
 * nothing here holds on to them.
 */
#include "interface/framework/overlay/examples/overlay_examples.h"

#include <limits>

#include "interface/framework/overlay/overlay_ui_manager.h"
#include "platform/draw/canvas.h"
#include "platform/draw/image.h"
#include "platform/draw/text.h"
#include "platform/ui/button.h"
#include "platform/ui/grid_layout.h"

namespace brim {
namespace {

constexpr Vec2 kButtonSize{500, 120};
constexpr float kSpacing = 16;
constexpr float kLabelSize = 36;
constexpr Color kButtonColor = Color::Hex(0x2f9bff);

OverlayUIManager& Manager() { return *OverlayUIManager::Instance(); }
// Null when the manager's list lacks the screen. The enqueue calls take that and answer
// FailedNotOnAvailableUI.
OverlayExampleOne* One() { return Manager().GetOverlayUIOrNull<OverlayExampleOne>(); }
OverlayExampleTwo* Two() { return Manager().GetOverlayUIOrNull<OverlayExampleTwo>(); }
OverlayOperationResult ShowTwo() { return Manager().TryShowOverlayUIOrAddOnQueue<OverlayExampleTwo>(); }

// `name` serves both as the node's name and as the text on the button.
void AddExampleButton(Node& parent, const char* name, Action action) {
  Node& button = parent.AddChild(name).SetSize(kButtonSize);
  button.Add<Image>(kButtonColor).SetRadius(Image::kRound);
  button.Add<Text>(name, kLabelSize);
  button.Add<Button>().clicked.Add(std::move(action));
}

}  // namespace

OverlayExampleOne::OverlayExampleOne() {
  contents().Add<Column>(LineOptions{.spacing = kSpacing});
  AddExampleButton(contents(), "Close", [this] { Hide(); });
  // The request for Two is handed over as the hide's callback, so One is already leaving when it
  // is made.
  AddExampleButton(contents(), "CloseThenOpenTwo", [this] { Hide(ShowTwo); });
  // One does not hide itself here. If Two stands higher in the manager's list, One is suspended,
  // goes back into the queue and can return after Two.
  AddExampleButton(contents(), "OpenTwoAndGoInBackground", ShowTwo);
}

OverlayExampleTwo::OverlayExampleTwo() {
  AddExampleButton(contents(), "Close", [this] { Hide(); });
}

OverlayExampleTester::OverlayExampleTester() {
  // The highest possible order keeps the buttons above the overlays, whose orders rise with each
  // showing.
  node().Add<Canvas>(std::numeric_limits<int>::max());
  node().Add<GridLayout>(GridOptions{.cell_size = kButtonSize, .spacing = Vec2(kSpacing), .align = anchor::kBottom});
  const auto add = [this](const char* name, void (OverlayExampleTester::*action)()) {
    AddExampleButton(node(), name, [this, action] { (this->*action)(); });
  };
  add("ShowOverlayOne", &OverlayExampleTester::ShowOverlayOne);
  add("ShowOverlayTwo", &OverlayExampleTester::ShowOverlayTwo);
  add("ShowOrderedSequence", &OverlayExampleTester::ShowOrderedSequence);
  add("HideCurrentOverlay", &OverlayExampleTester::HideCurrentOverlay);
  add("HideCurrentOverlayAndShowOne", &OverlayExampleTester::HideCurrentOverlayAndShowOne);
  add("AddOverlayOneOnQueue", &OverlayExampleTester::AddOverlayOneOnQueue);
  add("AddOverlayTwoOnQueue", &OverlayExampleTester::AddOverlayTwoOnQueue);
  add("DequeueNow", &OverlayExampleTester::DequeueNow);
  add("ClearQueue", &OverlayExampleTester::ClearQueue);
  add("ClearQueueAndHide", &OverlayExampleTester::ClearQueueAndHide);
}

void OverlayExampleTester::ShowOverlayOne() {
  // With `ignore_if_present` off, a press while One is in front or waiting queues it once more, so
  // it is shown again later.
  Manager().TryShowOverlayUIOrAddOnQueue<OverlayExampleOne>(/*ignore_if_present=*/false).LogResult();
}

void OverlayExampleTester::ShowOverlayTwo() { ShowTwo().LogResult(); }

void OverlayExampleTester::ShowOrderedSequence() {
  // The sequence call drops its answers, so a missing screen shows up here only as the manager's
  // error. The dequeue then brings one screen forward and the other stays in the queue.
  Manager().EnqueueOverlayUISequence({One(), Two()});
  DequeueNow();
}

void OverlayExampleTester::HideCurrentOverlay() { Manager().TryHideCurrentOverlayUI().LogResult(); }

void OverlayExampleTester::HideCurrentOverlayAndShowOne() {
  // The callback runs at once if nothing is in front, otherwise when the hide is over. It
  // therefore holds the tester through a Ref.
  Manager().TryHideCurrentOverlayUI([self = Ref(this)] { self->ShowOverlayOne(); }).LogResult();
}

void OverlayExampleTester::AddOverlayOneOnQueue() { Manager().TryEnqueueOverlayUI(One()).LogResult(); }

void OverlayExampleTester::AddOverlayTwoOnQueue() { Manager().TryEnqueueOverlayUI(Two()).LogResult(); }

// Takes the first in the queue even if the screen in front has a higher priority.
void OverlayExampleTester::DequeueNow() { Manager().TryDequeueFirstOverlayOnQueueToForeground().LogResult(); }

void OverlayExampleTester::ClearQueue() { Manager().ClearQueue(); }

void OverlayExampleTester::ClearQueueAndHide() { Manager().ClearQueueAndTryHideCurrentOverlayUI(); }

}  // namespace brim
