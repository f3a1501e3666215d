/*
 * Checks the scene tree and the small value types around it: lifecycle hooks, scene loading, weak
 * references, poses, rectangles, rotations, signals and shared values. For the lifecycle tests a
 * Witness component writes its node's name and the hook to a trace owned by the test, which is
 * compared and emptied between phases. Hooks run either inside the call that causes them or in a
 * later Step, so the place of each Step matters.
 */
#include "platform/base/shared_value.h"
#include "platform/tween/tween.h"
#include "tests/support/engine_test.h"

namespace brim {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Trace = std::vector<std::string>;
using SceneTest = EngineTest;

class Witness : public Component {
 public:
  explicit Witness(Trace& trace) : trace_(trace) {}
  // Runs inside OnCreate, after the note, so that a test can change the node in the middle of its
  // creation.
  Action on_create;

 private:
  void Note(const char* what) { trace_.push_back(node().name() + ' ' + what); }
  void OnCreate() override {
    Note("create");
    Invoke(on_create);
  }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  void OnFocusChanged(bool) override { Note("focus"); }
  void OnPauseChanged(bool) override { Note("pause"); }
  void OnQuit() override { Note("quit"); }

  // Held by reference: the vector must outlive the component, whose later hooks still write to it.
  Trace& trace_;
};

void ExpectNear(Vec3 actual, Vec3 expected) {
  EXPECT_LT(glm::distance(actual, expected), 1e-3f) << actual.x << ' ' << actual.y << ' ' << actual.z;
}

TEST_F(SceneTest, HooksFollowActivationAndFireInsideTheCall) {
  Trace trace;
  Node& parent = root().AddChild("parent").SetActive(false);
  Node& child = parent.AddChild("a");
  // The parent is inactive, so creation itself is put off until the node first becomes active in
  // the hierarchy.
  const Ref<Witness> witness = child.Add<Witness>(trace);
  Step();
  EXPECT_THAT(trace, IsEmpty());
  EXPECT_TRUE(child.active_self() && !child.active_in_hierarchy());

  // Creation happens once, but enable and disable follow each switch. The start hook waits for the
  // next step and comes once, however often the node was toggled before it.
  parent.SetActive(true).SetActive(false).SetActive(true);
  EXPECT_THAT(std::exchange(trace, {}), ElementsAre("a create", "a enable", "a disable", "a enable"));
  Step(2);
  parent.Destroy();
  EXPECT_THAT(trace, ElementsAre("a start", "a disable", "a destroy"));
  EXPECT_FALSE(witness);
  EXPECT_FALSE(Ref<Node>(child));
  // An expired reference throws when dereferenced, so a stale use cannot reach the destroyed
  // component.
  EXPECT_THROW(witness->node(), std::logic_error);
  Step();
}

TEST_F(SceneTest, ALoadWaitsAFrameCreatesAllBeforeAnyStartsAndSparesKeptNodes) {
  Trace trace;
  Ref<Node> kept;
  Scene::Instance().Register("First", [&](Node& scene) {
    kept = scene.AddChild("a");
    // The callback is assigned after Add has returned, which works only because nodes in a scene
    // being built are not created at once as they are in a live tree.
    kept->Add<Witness>(trace).on_create = [&] { kept->KeepAcrossLoads(); };
    scene.AddChild("b").Add<Witness>(trace);
    Node& copy = scene.AddChild("c");
    // Destroying itself during creation skips enable, disable and start: the trace holds only "c
    // create" and "c destroy".
    copy.Add<Witness>(trace).on_create = [&copy] { copy.Destroy(); };
  });
  Scene::Instance().Register("Second", [](Node&) {});

  Scene::Instance().Load("First");
  EXPECT_THAT(trace, IsEmpty());
  Step();
  EXPECT_THAT(std::exchange(trace, {}), ElementsAre("a create", "a enable", "b create", "b enable", "c create",
                                                    "c destroy", "a start", "b start"));

  Scene::Instance().Load("Second");
  Step();
  engine_->Quit();
  // A second quit must stay silent, so the trace holds one focus, pause and quit.
  engine_->Quit();
  EXPECT_THAT(trace, ElementsAre("b disable", "b destroy", "a focus", "a pause", "a quit"));
}

TEST_F(SceneTest, PoolingExpiresRefsToPartsButNotToOtherPooledNodes) {
  Node& stack = root().AddChild();
  const Ref<Node> shadow = stack.AddChild();
  const Ref<Node> coin = stack.AddChild();
  coin->MarkPooled();
  // The nodes stay in the tree; only references to them lapse. The shadow is a plain part of the
  // stack and loses its reference, while the coin is pooled in its own right and keeps it.
  stack.ExpireRefsToParts();
  EXPECT_FALSE(shadow);
  EXPECT_TRUE(coin);
  EXPECT_TRUE(Ref<Node>(stack));
}

TEST_F(SceneTest, ReparentingKeepsTheWorldOrTheLocalPose) {
  Node& parent = root().AddChild().SetPosition({1, 2, 3}).SetEuler({0, 90, 0}).SetScale(2);
  Node& node = root().AddChild().SetPosition({5, 0, 0});
  node.SetParent(parent, Pose::KeepWorld);
  ExpectNear(node.WorldPosition(), {5, 0, 0});
  ExpectNear(node.WorldScale(), Vec3(1));
  ExpectNear(node.Forward(), kForward);

  node.SetPosition({0, 0, 1});
  // The parent's scale makes (0, 0, 1) into (0, 0, 2), its quarter turn makes that (2, 0, 0), and
  // its position (1, 2, 3) is added. Without a pose argument the next SetParent keeps the local
  // position instead.
  ExpectNear(node.WorldPosition(), {3, 2, 3});
  node.SetParent(root());
  ExpectNear(node.WorldPosition(), {0, 0, 1});
  // A node cannot go under its own child, which would close the tree into a loop.
  EXPECT_THROW(parent.SetParent(parent.AddChild()), std::logic_error);
}

TEST_F(SceneTest, RectanglesFollowTheirParentsSize) {
  Node& panel = root().AddChild().SetSize(400, 200);
  Node& inner = panel.AddChild().Stretch({.left = 10, .top = 20, .right = 30, .bottom = 40});
  Node& corner = inner.AddChild().SetPivot(anchor::kTopRight).Place(anchor::kTopRight, {-5, -5}, {50, 50});
  // The panel spans -200 to 200 by -100 to 100; the insets give -200 + 10, -100 + 40, 200 - 30 and
  // 100 - 20.
  EXPECT_EQ(inner.WorldRect(), (Rect{{-190, -60}, {170, 80}}));
  panel.SetSize(600, 200);
  // The wider panel moves the inner right edge to 300 - 30 = 270 with the top still at 80. Five
  // units in from there is (265, 75), and the 50 by 50 corner extends left and down from it.
  EXPECT_EQ(corner.WorldRect(), (Rect{{215, 25}, {265, 75}}));
  ExpectNear(corner.SetWorldPosition({7, 8, 0}).WorldPosition(), {7, 8, 0});
}

TEST(MathTest, EulerAnglesRoundTripAndRoundingGoesToEven) {
  // A pitch of 90 makes yaw and roll turn about the same axis, so the split between them is
  // ambiguous; the result expected has no roll. Angles above 180 must come back unwrapped.
  for (const Vec3 angles : {Vec3(30, 200, 310), Vec3(90, 45, 0), Vec3(0)})
    ExpectNear(ToEuler(FromEuler(angles)), angles);
  // Looking straight up leaves the usual up direction parallel to the view and of no help in
  // fixing the roll.
  ExpectNear(LookRotation(kUp) * kForward, kUp);
  // Halves go to the even neighbour, and a value too large for an int is held at its maximum.
  EXPECT_THAT((std::array{RoundToInt(0.5), RoundToInt(1.5), RoundToInt(-2.5), RoundToInt(1e30)}),
              ElementsAre(0, 2, -2, std::numeric_limits<int>::max()));
}

TEST(SignalTest, CallbacksMayAddRemoveAndDestroyDuringACall) {
  auto signal = std::make_unique<Signal<int>>();
  std::string heard;
  Subscription second;
  Subscription late;
  const Subscription first = signal->Subscribe([&](int round) {
    heard += 'a';
    if (round == 1) {
      second.Reset();
      late = signal->Subscribe([&](int) { heard += 'd'; });
    }
    if (round == 3) signal.reset();
  });
  second = signal->Subscribe([&](int) { heard += 'b'; });
  signal->Add([&](int) { heard += 'c'; });
  // Round 1 drops b before its turn, and d, added in that round, is first heard in round 2. In
  // round 3 the signal dies under its own call, so c and d stay silent; that round must be the
  // last, as the pointer is then null.
  for (int round = 0; round <= 3; ++round) {
    (*signal)(round);
    heard += ' ';
  }
  EXPECT_EQ(heard, "abc ac acd a ");
  EXPECT_FALSE(first.IsActive());
}

TEST(SharedValueTest, WatchersHearChangesOnly) {
  SharedFlag spinning;
  std::vector<bool> heard;
  const Subscription watch = spinning.changed.Subscribe([&](bool value) { heard.push_back(value); });
  // The flag starts as false, so the first Set changes nothing, and the repeated true is not
  // announced either.
  for (const bool value : {false, true, true, false}) spinning.Set(value);
  EXPECT_THAT(heard, ElementsAre(true, false));
  EXPECT_FALSE(spinning.value());
}

}  // namespace
}  // namespace brim
