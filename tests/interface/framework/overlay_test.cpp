/*
 * Drives the overlay manager with short scripts and checks the order of the screens' transitions
 * and where the screens end up. Play() turns each word of a script into a call on the manager or a
 * screen, the traced screens write a mark for each transition into one shared string, and State()
 * sums up the front, the queue and what is drawn. Most of the rules are rows of a table run by one
 * parameterised test. The tests after it cover touches, close buttons, returned results and the
 * example screens.
 */
#include "interface/framework/overlay/examples/overlay_examples.h"
#include "interface/framework/overlay/overlay_ui_manager.h"
#include "platform/base/text.h"
#include "platform/ui/button.h"
#include "tests/support/touch_test.h"

namespace brim {
namespace {

// Writes its transitions into a shared trace: +A shown, -A hidden, <A suspended, >A resumed, xA dropped from the queue.
class TracedScreen : public OverlayUIScreenBase {
 public:
  // The trace is held by reference and shared by all screens, so it must outlive them.
  TracedScreen(std::string& trace, OverlayOptions options) : OverlayUIScreenBase(options), trace_(trace) {}

  // The mark is written before the base acts, so it records when a transition was asked for, and
  // marks that the base sets off come after it.
  void Show(Action done) override { Note("+"), OverlayUIScreenBase::Show(done); }
  void SuspendToBackground(Action done) override { Note("<"), OverlayUIScreenBase::SuspendToBackground(done); }
  void ResumeToForeground(Action done) override { Note(">"), OverlayUIScreenBase::ResumeToForeground(done); }
  void ClearFromQueue() override { Note("x"), OverlayUIScreenBase::ClearFromQueue(); }
  // Unlike the others this mark comes at the end of a hide, which is why a screen brought forward
  // can be noted before the one that is leaving.
  void OnHideCompleted() override { Note("-"), OverlayUIScreenBase::OnHideCompleted(); }

 private:
  // The name is a std::string, so the inner sum joins text. The space goes in front of each mark
  // but the first.
  void Note(const char* mark) { trace_ += (trace_.empty() ? "" : " ") + (mark + node().name()); }

  std::string& trace_;
};

class OverlayTest : public TouchTest {
 protected:
  // By rising priority. S stays visible when suspended and N has no animation.
  OverlayTest() {
    for (const std::string name : {"S", "N", "A", "B", "C", "D"}) {
      // S and N each differ from the other screens in one option, so a case that uses A to D tests
      // the plain behaviour.
      manager_.Add<TracedScreen>(name, trace_, OverlayOptions{.animated = name != "N", .stays_visible = name == "S"});
    }
    manager_.InitializeAllOverlays();
  }

  OverlayUIScreenBase& Named(std::string_view name) { return *manager_.node().Find(name)->Get<OverlayUIScreenBase>(); }

  // Steps such as "show:A"; "." lets every transition end, and "~" is a moment.
  void Play(std::string_view script) {
    // Steps run in order without a pause unless the script asks for one, so "show:A show:B" asks
    // for B while A is still appearing.
    for (std::string_view step : Split(script, ' ')) {
      const auto parts = Split(step, ':');
      const std::string_view verb = parts[0];
      // Null for words without a colon, such as "next" or "clear", whose branches do not use it.
      OverlayUIScreenBase* screen = parts.size() > 1 ? &Named(parts[1]) : nullptr;
      if (verb == ".")
        RunFor(1);
      else if (verb == "~")
        RunFor(0.05);
      else if (verb == "show")
        manager_.TryShowOverlayUIOrAddOnQueue(screen);
      else if (verb == "again")
        manager_.TryShowOverlayUIOrAddOnQueue(screen, false);
      else if (verb == "queue")
        manager_.TryEnqueueOverlayUI(screen);
      else if (verb == "force")
        manager_.TryEnqueueOverlayUI(screen, true, true);
      else if (verb == "next")
        manager_.TryDequeueFirstOverlayOnQueueToForeground();
      else if (verb == "hide")
        screen->Hide();
      else if (verb == "drop")
        manager_.TryHideOverlayUIOrRemoveFromQueue(screen, {}, true);
      else if (verb == "timer")
        screen->SetAutoHideAfterTimer(0.75f);
      else if (verb == "clear")
        manager_.ClearQueueAndTryHideCurrentOverlayUI();
      else
        FAIL() << step;
    }
  }

  // The front, the queue and what is drawn.
  std::string State() {
    // Reads as front|queue|drawn. "A|S|SA" means that A is in front, S waits, and both are drawn.
    // The queue is listed from its first screen, the drawn ones in the order of the manager's
    // children.
    std::string state = manager_.HasAnyOverlayUIVisible() ? manager_.OverlayOnForeground()->node().name() : "";
    state += "|";
    for (const OverlayUIScreenBase* screen : manager_.OverlaysQueue()) state += screen->node().name();
    state += "|";
    for (const Node* screen : manager_.node().children()) {
      if (Named(screen->name()).root().active_self()) state += screen->name();
    }
    return state;
  }

  std::string trace_;
  OverlayUIManager& manager_ = root().AddChild().Add<OverlayUIManager>();
};

// One row of the table: the name of the test, the script to play, and the trace and state expected
// once everything has settled.
struct QueueCase {
  const char* name;
  const char* script;
  const char* trace;
  const char* state;
};

// In the first row D is in front and outranks the rest, so A, C and B wait and are sorted into
// CBA, and the second request for C adds nothing. In "ForcedGoesToTheBack" D is put behind A
// despite its higher rank. In "ClearBringsNothingForward" the waiting B and A are dropped before C
// hides, so no screen takes its place.
constexpr QueueCase kQueueCases[] = {
    {"LowerWaitsByPriority", "show:D show:A show:C show:B show:C", "+D", "D|CBA|D"},
    {"NextComesBeforeTheHideEnds", "show:B show:A . hide:B", "+B +A -B", "A||A"},
    {"HigherSuspendsAndTheLowerResumes", "show:A . show:B . hide:B", "+A <A +B >A -B", "A||A"},
    {"ShowBringsTheQueuesFirst", "show:A queue:D queue:B . show:C", "+A <A +D", "D|CBA|D"},
    {"ForcedGoesToTheBack", "show:B queue:A force:D", "+B", "B|AD|B"},
    {"DequeueSuspendsAnyFront", "show:D . queue:A next", "+D <D +A", "A|D|A"},
    {"SameScreenTwice", "show:A again:A . hide:A", "+A +A -A", "A||A"},
    {"ClearBringsNothingForward", "show:A . show:C show:B . clear", "+A <A +C xB xA -C", "||"},
    {"StayVisibleRemainsDrawn", "show:S . show:A", "+S <S +A", "A|S|SA"},
    {"StayVisibleGoesWhenDropped", "show:S . show:A . drop:S", "+S <S +A xS", "A||A"},
    {"WithoutAnimation", "show:N show:A . drop:A ~ hide:N", "+N <N +A >N -A -N", "||"},
    {"HidingScreenIsNotQueuedAgain", "show:A . hide:A ~ show:B . hide:B", "+A +B -A -B", "||"},
    {"UnshownScreenIsNotSuspended", "show:A . show:B ~ show:C . hide:C . hide:B", "+A <A +C +B -C >A -B", "A||A"},
    {"DismissedBeforeItWasShown", "show:A . show:B drop:B", "+A <A -B >A", "A||A"},
    {"DismissedBeforeItResumed", "show:A . show:B . next drop:A . drop:B . show:A", "+A <A +B <B -A >B -B +A", "A||A"},
    {"DroppedScreenIsShownAfresh", "show:A . show:B . drop:A hide:B . show:A", "+A <A +B xA -B +A", "A||A"},
    {"TimerDropsASuspendedScreen", "show:A timer:A show:B . hide:B", "+A <A +B xA -A -B", "||"},
    {"HiddenWhileStillAppearing", "show:A ~ drop:A", "+A -A", "||"},
    {"HiddenTwice", "show:B again:B . hide:B ~ hide:B", "+B +B -B", "B||B"},
    {"ShownDuringAStrayHide", "hide:A ~ show:A", "-A +A", "A||A"},
};

class OverlayQueueTest : public OverlayTest, public testing::WithParamInterface<QueueCase> {};

TEST_P(OverlayQueueTest, Plays) {
  Play(GetParam().script);
  // Lets the last transitions end, so rows need not finish with a pause.
  Play(".");
  EXPECT_EQ(trace_, GetParam().trace);
  EXPECT_EQ(State(), GetParam().state);
  // Whatever the row did, the screen left in front must be opaque, accept input and be the first
  // thing a touch at the centre meets. That catches a fade left half done or another screen lying
  // over it.
  if (const OverlayUIScreenBase* front = manager_.OverlayOnForeground()) {
    const CanvasGroup& group = front->references().canvas_group;
    EXPECT_TRUE(group.alpha() == 1 && group.interactable());
    EXPECT_EQ(HitTest(OnScreen({0, 0})), &front->backdrop());
  }
}

// The prefix is empty, so tests are told apart by the row's name alone. Names must be unique and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(, OverlayQueueTest, testing::ValuesIn(kQueueCases),
                         [](const auto& entry) { return entry.param.name; });

TEST_F(OverlayTest, HidingScreenBlocksTouchesButTakesNoPresses) {
  int paid = 0;
  // A button under the whole overlay, which fails the test if a touch gets past the screen.
  canvas_.AddChild().Stretch().Add<Button>().clicked.Add([] { FAIL() << "the touch fell through"; });
  Button& pay = Named("A").contents().AddChild().SetSize(300, 300).Add<Button>();
  // The first click starts the hide, so the later taps meet a screen on its way out.
  pay.clicked.Add([&] { ++paid, Named("A").Hide(); });
  // Soon enough that the show has not ended either.
  Play("show:A ~ ~ ~");
  // Of the seven taps one pays. The others must be swallowed: neither counted again nor passed on
  // to the button below.
  for (int i = 0; i < 7; ++i) Tap(pay.node());
  EXPECT_EQ(paid, 1);
}

TEST_F(OverlayTest, CloseControlsActOnlyInFrontAndWhenEnabled) {
  Button& close = Named("S").contents().AddChild().Add<Button>();
  Named("S").OptionalCloseUI().Add(close);
  // S is suspended behind A but stays drawn, so its close button could still be clicked.
  Play("show:S . show:A .");
  close.Click();
  Play("hide:A .");
  Named("S").OptionalCloseUI().SetCloseButtonEnabled(false);
  // S is in front again by now, and the disabled control alone holds it back.
  close.Click();
  EXPECT_FALSE(Named("S").IsHiding());
  Named("S").OptionalCloseUI().SetCloseButtonEnabled(true);
  // In front and enabled, the same click closes it.
  close.Click();
  EXPECT_TRUE(Named("S").IsHiding());
}

TEST_F(OverlayTest, AnswersAndErrors) {
  using enum OverlayOperationResult::ResultType;
  int callbacks = 0;
  // With nothing to hide the callback is not called, as the count at the end shows.
  EXPECT_EQ(manager_.TryHideCurrentOverlayUI([&] { ++callbacks; }).result, IgnoredNoOverlayToHide);
  EXPECT_EQ(manager_.TryShowOverlayUIOrAddOnQueue<OverlayExampleOne>().result, FailedNotOnAvailableUI);
  EXPECT_EQ(log_.TakeErrors("cannot find overlay UI with type OverlayExampleOne,"), 1);

  Play("queue:B");
  // Nothing is in front but B waits, so asking for A brings B forward and the result names B. A
  // joins the queue, which the next request for it reports.
  EXPECT_EQ(manager_.TryShowOverlayUIOrAddOnQueue(&Named("A")).overlay_ui, &Named("B"));
  EXPECT_EQ(log_.TakeErrors("check queue A isn't first"), 1);
  EXPECT_EQ(Named("B").references().canvas.order(), 101);
  EXPECT_EQ(manager_.TryShowOverlayUIOrAddOnQueue(&Named("A")).result, IgnoredAlreadyOnQueue);
  // Taking a waiting screen off the queue needs no animation, yet it still calls the callback.
  EXPECT_EQ(manager_.TryHideOverlayUIOrRemoveFromQueue(&Named("A"), [&] { ++callbacks; }).result, RemovedFromQueue);
  EXPECT_EQ(manager_.TryHideOverlayUIOrRemoveFromQueue(&Named("A")).result, IgnoredNotOnQueue);
  EXPECT_EQ(callbacks, 1);
}

TEST_F(OverlayTest, ExamplesWorkByTouch) {
  auto& one = manager_.Add<OverlayExampleOne>("1");
  auto& two = manager_.Add<OverlayExampleTwo>("2");
  Node& tester = root().AddChild().Add<OverlayExampleTester>().node();
  const auto tap = [&](Node& within, const char* name) {
    // A frame passes before the tap, and the transitions end after it, so each State() is read at
    // rest.
    Step(), Tap(*within.Find(name)), Play(".");
    return State();
  };
  // Each line goes on from the state the one before left, so their order matters. Here 2 is in
  // front with 1 waiting; closing 2 on the next tap brings 1 forward.
  EXPECT_EQ(tap(tester, "ShowOrderedSequence"), "2|1|2");
  EXPECT_TRUE(log_.Contains("[UI Overlay] operation result: ShowOrHideStarted, hasOverlayUI: true, name: 2"));
  EXPECT_EQ(tap(two.node(), "Close"), "1||1");
  EXPECT_EQ(tap(tester, "HideCurrentOverlayAndShowOne"), "1||1");
  EXPECT_EQ(tap(one.node(), "CloseThenOpenTwo"), "2||2");
  EXPECT_EQ(tap(tester, "AddOverlayOneOnQueue"), "2|1|2");
  EXPECT_EQ(tap(tester, "ClearQueueAndHide"), "||");
}

}  // namespace
}  // namespace brim
