// The frame that every other part stands on: the container, the bus, routines, timers, pools and singletons.
#include "core/common/singleton.h"
#include "core/pools/pool_service.h"
#include "core/routines/coroutine_service.h"
#include "core/routines/timer.h"
#include "tests/support/services_test.h"

namespace brim {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Each character makes a class of its own, with its own Instance and its own place in the
// container, so two services that share this body are still told apart by type.
template <char Name>
struct NamedService : Service<NamedService<Name>> {
  // Keeps a reference into the caller's string, which therefore has to outlive the service.
  explicit NamedService(std::string* trace) : trace(*trace) {}
  void Bind() override { trace += {'b', Name}; }
  void Init() override { trace += {'i', Name}; }
  std::string& trace;
};

using ContainerTest = EngineTest;

TEST_F(ContainerTest, BindsAllBeforeAnyInitKeepsTheFirstOfAClassAndEndsWithTheEngine) {
  std::string trace, other;
  EXPECT_FALSE(NamedService<'A'>::Instance());
  DependencyContainer::Add<NamedService<'B'>>(&trace);
  DependencyContainer::Add<NamedService<'A'>>(&trace);
  // Dropped, as its class is already there. Had it replaced the first B, that one's letters would
  // have gone to other and trace would read "bAiA".
  DependencyContainer::Add<NamedService<'B'>>(&other);
  DependencyContainer::BindAll();
  DependencyContainer::InitAll();
  EXPECT_EQ(trace, "bBbAiBiA");
  Restart();
  EXPECT_FALSE(NamedService<'A'>::Instance());
}

struct Ping {};
struct Pong {};

struct Listener : Component {
  void OnPing(const Ping&) { ++pings; }
  int pings = 0;
};

using EventBusTest = ServicesTest;

TEST_F(EventBusTest, CallsInOrderNestsAndHearsLateSubscribersFromTheNextPublish) {
  std::string trace;
  Subscriptions all;
  all += events::Subscribe<Pong>([&](auto) { trace += 'p'; });
  all += events::Subscribe<Ping>([&](auto) { trace += 'a', events::Publish(Pong{}); });
  all += events::Subscribe<Ping>([&](auto) {
    // In the first publish the trace is "ap" here, since the nested Publish of Pong ran to its end
    // inside the handler before this one. In the second it is "apcap", so just one late subscriber
    // is added, and its 'd' shows up only in the second round.
    if (trace == "ap") all += events::Subscribe<Ping>([&](auto) { trace += 'd'; });
  });
  all += events::Subscribe<Ping>([&](auto) { trace += 'c'; });
  events::Publish(Ping{});
  events::Publish(Ping{});
  EXPECT_EQ(trace, "apcapcd");
}

TEST_F(EventBusTest, AHandlerRemovedDuringAPublishStillHearsItUnlessItsObjectIsGone) {
  auto& leaving = root().AddChild().Add<Listener>();
  auto& dying = root().AddChild().Add<Listener>();
  // Declared empty ahead of the handler that captures it by reference, and filled after that
  // handler has subscribed. The handler thus comes first in the order, and both listeners still
  // have their turn ahead of them when it acts.
  Subscription of_leaving;
  const Subscription first = events::Subscribe<Ping>([&](auto) {
    EventService::Unsubscribe(of_leaving);
    // The handler runs in both publishes, and the check keeps the second from destroying the node
    // again.
    if (!dying.IsDestroyed()) dying.node().Destroy();
  });
  of_leaving = events::Subscribe(&leaving, &Listener::OnPing);
  dying.Keep(events::Subscribe(&dying, &Listener::OnPing));
  events::Publish(Ping{});
  events::Publish(Ping{});
  EXPECT_EQ(leaving.pings, 1);
  EXPECT_EQ(dying.pings, 0);
}

TEST_F(EventBusTest, AFailingHandlerEndsThePublish) {
  const Subscription failing = events::Subscribe<Ping>([](auto) { throw std::runtime_error("no"); });
  // Subscribed behind the failing handler, so the exception leaves Publish before its turn comes.
  const EventRecorder<Ping> later;
  EXPECT_THROW(events::Publish(Ping{}), std::runtime_error);
  EXPECT_THAT(later.heard, IsEmpty());
}

// Writes s(tarted), a digit for each step, c(ompleted), x (cancelled) and d(estroyed).
class Probe : public ACoroutine {
 public:
  // The callbacks are added once but fire on each run, so the trace of a probe that is run twice
  // holds both runs in a row.
  explicit Probe(int waits = 2) : waits_(waits) {
    OnStarted.Add([this](auto&) { trace += 's'; });
    OnCompleted.Add([this](auto&) { trace += 'c'; });
    OnCanceled.Add([this](auto&) { trace += 'x'; });
  }

  std::string trace;
  Action in_first_step;
  std::shared_ptr<ACoroutine> job;

 private:
  // The part up to the first wait runs inside the call to Run, so a probe without a job and with 0
  // waits is over when Run returns, with "scd" as its trace. The outer digits come after the job
  // has ended, as the job is awaited first.
  Routine Execute() override {
    Invoke(in_first_step);
    if (job) co_await RunInside(job);
    for (int step = 1; step <= waits_; ++step) {
      co_await NextFrame();
      trace += std::to_string(step);
    }
  }
  void OnDestroy() override { trace += 'd'; }

  int waits_;
};

// The interface marks the routine as one that CancelEndGameCoroutines ends, even if it was started
// with RunUncancellable.
struct LevelProbe : Probe, IGameEndCancelable {};

class CoroutineTest : public ServicesTest {
 protected:
  // Bound once when the fixture is built. A test that restarts the services would have to fetch
  // the instance again.
  CoroutineService& routines_ = *CoroutineService::Instance();
};

TEST_F(CoroutineTest, RunsAcrossASceneLoadAndIsReleasedAfterItsCallbacks) {
  EXPECT_EQ(routines_.Run<Probe>(0)->trace, "scd");
  EXPECT_THAT(routines_.GetContainer(), IsEmpty());

  const auto probe = routines_.Run<Probe>();
  // A weak pointer leaves no owner in the test, so it shows when the service lets go: the probe is
  // still alive after one frame and freed once its two waits are over.
  const std::weak_ptr<Probe> forgotten = routines_.Run<Probe>();
  engine_->scene().Register("Next", [](Node&) {});
  engine_->scene().Load("Next");
  Step();
  EXPECT_FALSE(forgotten.expired());
  Step(2);
  EXPECT_EQ(probe->trace, "s12cd");
  EXPECT_TRUE(forgotten.expired());
}

TEST_F(CoroutineTest, EachKindOfCancelEndsOnlyItsOwn) {
  const auto plain = routines_.Run<Probe>();
  const auto firm = routines_.RunUncancellable<Probe>();
  const auto of_level = routines_.RunUncancellable<LevelProbe>();
  routines_.CancelEndGameCoroutines();
  EXPECT_THAT(routines_.GetContainer(), ElementsAre(plain, firm));
  routines_.CancelAll();
  EXPECT_THAT(routines_.GetContainer(), ElementsAre(firm));
  routines_.CancelAll(/*force=*/true);
  // Frames that pass after the cancels must add nothing: a wait left pending would write a digit
  // here.
  Step(3);
  for (const std::string& trace : {plain->trace, firm->trace, of_level->trace}) EXPECT_EQ(trace, "sxd");
}

TEST_F(CoroutineTest, ACancelDuringTheFirstStepStopsItAtItsFirstWait) {
  for (const int waits : {0, 2}) {
    const auto probe = std::make_shared<Probe>(waits);
    // Captured by reference, because a copy of the shared pointer would make the probe own itself
    // and never be freed. The cancel comes from inside the routine's own first step. With 0 waits
    // there is no wait left to stop at, yet the run still ends as cancelled, without a 'c'.
    probe->in_first_step = [&] { routines_.Cancel(probe); };
    routines_.Run(probe);
    Step(3);
    EXPECT_EQ(probe->trace, "sxd");
  }
}

TEST_F(CoroutineTest, AJobEndsWithItsOuterRoutineWhichCanRunAgain) {
  const auto outer = std::make_shared<Probe>(1);
  const auto job = std::make_shared<Probe>();
  outer->job = job;
  routines_.Run(outer);
  Step();
  routines_.Cancel(outer);
  Step(3);
  // The job got through one wait before its outer routine was cancelled. It is released without an
  // 'x', since only the outer one was cancelled by name.
  EXPECT_EQ(job->trace, "s1d");

  routines_.Run(outer);
  // The job needs two of these frames and the outer routine then one more for its own step.
  Step(4);
  EXPECT_EQ(job->trace,
            "s1d"
            "s12cd");
  EXPECT_EQ(outer->trace,
            "sxd"
            "s1cd");
}

TEST_F(CoroutineTest, AFailedRoutineStaysUntilItIsCancelled) {
  const auto probe = std::make_shared<Probe>();
  probe->in_first_step = [] { throw std::runtime_error("broken step"); };
  routines_.Run(probe);
  Step(3);
  // The exception does not leave Run. It is logged once, not again in each later frame, and the
  // probe writes neither 'c' nor 'd' until CancelAll.
  EXPECT_EQ(log_.TakeErrors("broken step"), 1);
  routines_.CancelAll();
  EXPECT_EQ(probe->trace, "sxd");
}

TEST_F(CoroutineTest, TimersCountTheirLoopsOnRealTime) {
  struct Case {
    float duration;
    int loops;
    float speed;
    int loop_ends;
    int completions;
  };
  // Stops game time, so only real time can move the timers.
  Clock::Instance().SetSpeed(0);
  // Each case runs for one second. Three loops of 0.29 s end at 0.29, 0.58 and 0.87: the first two
  // count as loop ends and the last as the completion. With -1 the timer never completes, so all
  // three are loop ends. 1.5 s at speed 2 takes 0.75 s and fits, and a negative speed never gets
  // to the end.
  for (const Case& c : {Case{0, 1, 1, 0, 1},
                        {0.29f, 0, 1, 0, 1},
                        {0.29f, 3, 1, 2, 1},
                        {0.29f, -1, 1, 3, 0},
                        {1.5f, 1, 1, 0, 0},
                        {1.5f, 1, 2, 0, 1},
                        {0.29f, 1, -4, 0, 0}}) {
    SCOPED_TRACE(testing::Message() << c.duration << " s, " << c.loops << " loops, speed " << c.speed);
    int loop_ends = 0, completions = 0;
    const auto timer = std::make_shared<DefaultTimer>(c.duration);
    timer->SetLoop(c.loops).SetSpeed(c.speed);
    timer->OnTimerLoopCompleted.Add([&] { ++loop_ends; });
    timer->OnTimerCompleted.Add([&] { ++completions; });
    // The end is reported through completion alone, so an update never carries a time of 0 or
    // less, even for a duration of 0.
    timer->OnTimerUpdated.Add([](float left) { EXPECT_GT(left, 0); });
    routines_.Run(timer);
    RunFor(1);
    // Ends the timers that are still running, so that they do not run on into the next case.
    routines_.CancelAll();
    EXPECT_EQ(loop_ends, c.loop_ends);
    EXPECT_EQ(completions, c.completions);
    EXPECT_FALSE(timer->IsPlaying());
  }
}

TEST_F(CoroutineTest, APausedTimerKeepsItsTime) {
  const auto timer = routines_.Run<DefaultTimer>(2.0f);
  RunFor(0.5);
  timer->Pause();
  RunFor(5);
  timer->Resume();
  RunFor(0.5);
  // 2 s less the two halves that ran; the five seconds in the pause do not count.
  EXPECT_NEAR(timer->GetLeftDuration(), 1, 0.001);
}

// Writes '?' when the order is wrong: a node must be active before OnSpawn and already inactive by
// OnRecycle.
struct Token : Component, IPoolableCallback {
  void OnSpawn() override { trace += node().active_in_hierarchy() ? 's' : '?'; }
  void OnRecycle() override { trace += node().active_self() ? '?' : 'r'; }
  std::string trace;
};

class PoolTest : public EngineTest {
 protected:
  // pool_ is built before this body runs, so the template is in place only from here on, in time
  // for the first object that a test takes.
  PoolTest() { RegisterPoolTemplate<Token>(EPoolId::Coin); }
  Token& Take() { return *pool_.Get().Get<Token>(); }

  // The 3 is the cap on idle objects.
  PoolContainer pool_{{EPoolId::Coin, true, 3}};
};

TEST_F(PoolTest, ReusesObjectsAndExpiresWhatPointedAtThem) {
  Token& token = Take();
  const Ref<Token> held = token;
  pool_.Recycle();
  EXPECT_EQ(token.node().parent()->name(), "[Pool] Coin");
  EXPECT_EQ(&Take(), &token);
  EXPECT_EQ(token.trace, "srs");
  // The object lives on and is in use again, but a Ref from its earlier use must not reach it in
  // its new one. The plain reference still does.
  EXPECT_FALSE(held);
}

TEST_F(PoolTest, KeepsAtMostItsCapAndAnIdleObjectReturnedAgainStaysIdle) {
  std::vector<Token*> tokens;
  for (int i = 0; i < 5; ++i) tokens.push_back(&Take());
  for (Token* token : tokens) pool_.Add(token->node());
  // The first three returned fill the pool and the last two are destroyed, though they too hear
  // OnRecycle first.
  EXPECT_TRUE(tokens[3]->IsDestroyed() && tokens[4]->IsDestroyed());
  EXPECT_EQ(tokens[4]->trace, "sr");

  // The pool is full, but an object that is already idle is neither destroyed nor counted twice.
  // It does hear OnRecycle again.
  pool_.Add(tokens[0]->node());
  EXPECT_FALSE(tokens[0]->IsDestroyed());
  EXPECT_EQ(tokens[0]->trace, "srr");
  pool_.WarmUp(10);
  EXPECT_EQ(pool_.idle_count(), 3);
}

TEST_F(PoolTest, ForgetsObjectsThatWereDestroyedBehindItsBack) {
  pool_.WarmUp(2);
  Take().node().Destroy();
  pool_.parent().DestroyChildren();
  // Both warmed objects are dead by now, one while in use and one while idle, so the pool has to
  // skip the idle one and make another.
  EXPECT_FALSE(Take().IsDestroyed());
  Step();
  pool_.Recycle();
  EXPECT_EQ(pool_.active_count(), 0);
  EXPECT_EQ(pool_.idle_count(), 1);
  pool_.Clear();
  EXPECT_THAT(pool_.parent().children(), IsEmpty());
}

struct Kept : Singleton<Kept> {
  Kept() : Singleton(/*is_persistant=*/true) {}
};
// Unlike ThemeManager, which Instance() creates on demand, this one has to be placed by a scene:
// until then Instance() is null.
struct Placed : FunctioningSingletonMB<Placed> {};

using SingletonTest = EngineTest;

TEST_F(SingletonTest, OnlyPersistentOnesSurviveALoadAndLaterCopiesDestroyThemselves) {
  EXPECT_FALSE(ThemeManager::IsValid());
  EXPECT_EQ(ThemeManager::Instance()->node().name(), "ThemeManager");
  EXPECT_EQ(ThemeManager::Instance(), root().GetInChildren<ThemeManager>());
  EXPECT_FALSE(Placed::Instance());

  Scene& scene = engine_->scene();
  scene.Register("Both", [](Node& root) { root.AddChild().Add<Kept>(), root.AddChild().Add<Placed>(); });
  scene.Load("Both");
  Step();
  const Ref<Kept> kept = Kept::Existing();
  const Ref<Placed> placed = Placed::Instance();
  scene.Load("Both");
  Step();
  EXPECT_TRUE(kept && kept == Kept::Instance());
  EXPECT_TRUE(placed && placed == Placed::Instance());
  // The second load built another pair under the new root. Those copies destroyed themselves, and
  // the first pair lives on outside the root.
  EXPECT_THAT(root().children(), IsEmpty());
  EXPECT_FALSE(ThemeManager::IsValid());
}

}  // namespace
}  // namespace brim
