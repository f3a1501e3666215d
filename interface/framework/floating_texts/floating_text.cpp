/*
 * Plays pooled texts in three kinds: combo texts in the middle of the screen, screen texts over a
 * canvas point, and texts standing in the world. Each Play sets text and place, then hands over to
 * Float, which starts the tweens and books the return to the pool. The canvas layer, the ceiling
 * and the latest combo text are shared through Engine::Global and held as Refs, so each is tested
 * before use.
 */
#include "interface/framework/floating_texts/floating_text.h"

#include <algorithm>
#include <optional>

#include "core/camera/camera_manager.h"
#include "core/camera/face_to_camera.h"
#include "core/pools/pool_service.h"
#include "core/routines/coroutine_service.h"
#include "interface/framework/kit/basics.h"
#include "platform/draw/camera.h"
#include "platform/draw/canvas.h"

namespace brim {
namespace {

constexpr int kCanvasOrder = theme::kSceneInterfaceOrder + 20;

constexpr float kEntranceSeconds = 0.5f;
constexpr float kRiseSeconds = 1.5f;
constexpr float kFadeDelay = 1;
constexpr float kFadeSeconds = 0.5f;
// Must outlast the rise and the fade, which both end 1.5 seconds after the entrance starts, or the
// text would vanish into the pool halfway.
constexpr float kLifeSeconds = 3;
// An earned-coins text pops up where the collected coins set off for the goals: it waits until they have left that
// spot, so that it does not show among them.
constexpr float kEarnedCoinDelay = 0.6f;

constexpr float kComboRise = 200;
constexpr float kScreenRise = 250;
constexpr float kWorldRise = 2;
constexpr float kSideMargin = 24;
constexpr float kCeilingMargin = 12;
// A combo text that a newer one of the same chain replaces leaves quickly, so the two never overlap.
constexpr float kReplacedFadeSeconds = 0.12f;

constexpr TextStyle kComboStyle = theme::kBanner.Sized(112);
constexpr TextStyle kScreenStyle = theme::kHeading.Sized(64);
constexpr TextStyle kEarnedCoinStyle = theme::kHeading.Sized(84);
constexpr TextStyle kWorldStyle = theme::kHeading.Sized(0.6f);

struct ComboColors {
  Color top, bottom;
};

constexpr ComboColors kComboColors[] = {
    {Color::Hex(0xfffbd0), theme::kGold},         {Color::Hex(0xeaffc2), Color::Hex(0x5fe03c)},
    {Color::Hex(0xdcfbff), Color::Hex(0x35c4ff)}, {Color::Hex(0xffe0fa), Color::Hex(0xff66d4)},
    {Color::Hex(0xffe98a), Color::Hex(0xff6a2e)},
};

struct TextLayer {
  Ref<Node> node;
};

struct TextCeiling {
  Ref<Node> node;
};

// The combo text shown last, while it is out of its pool.
struct LatestCombo {
  Ref<ComboFloatingTextComponent> text;
};

// The highest point of `parent` at which a text this tall may start and still end its rise below the ceiling.
std::optional<float> HighestStart(const Node& parent, float text_height, float rise) {
  const Node* ceiling = Engine::Global<TextCeiling>().node.get();
  if (!ceiling || !ceiling->active_in_hierarchy()) return std::nullopt;
  const Vec3 lower_edge = ceiling->ToWorld({0, ceiling->LocalRect().min.y, 0});
  return parent.ToLocal(lower_edge).y - kCeilingMargin - text_height / 2 - rise;
}

class KillFloatingTextCoroutine final : public ACoroutine {
 public:
  KillFloatingTextCoroutine(AFloatingTextComponent& text, float duration) : text_(text), duration_(duration) {}

 private:
  Routine Execute() override {
    co_await Seconds(duration_);
    if (text_) PoolService::Instance()->Add(text_->GetPoolId(), *text_);
  }

  // Reads as none once the text has been pooled, even if it has been taken out again.
  Ref<AFloatingTextComponent> text_;
  float duration_;
};

// The id must belong to a pool registered with ScreenFloatingTextComponent, which also goes for
// the one passed to ShowFloatingTextOverBoard.
ScreenFloatingTextComponent& TakeScreenText(EPoolId pool_id) {
  return PoolService::Instance()->Spawn<ScreenFloatingTextComponent>(pool_id, FloatingTextsParent());
}

}  // namespace

void ShowFloatingText(std::string_view text, Vec2 canvas_point, Color color) {
  TakeScreenText(EPoolId::ScreenFloatingText).Play(text, canvas_point, color);
}

void ShowFloatingTextOverBoard(std::string_view text, Vec3 world_position, Color color, EPoolId pool_id) {
  const Camera& camera = *CameraManager::Instance()->GetMainCamera();
  TakeScreenText(pool_id).Play(text, camera.WorldToCanvas(world_position), color);
}

Node& FloatingTextsParent() {
  Ref<Node>& layer = Engine::Global<TextLayer>().node;
  // The Ref is empty at first and again once its node is gone, so a new scene gets a layer of its
  // own.
  if (!layer) {
    layer = Scene::Instance().root().AddChild("FloatingTexts");
    // Takes no rays, so a text passing over a button does not swallow the press.
    layer->Add<Canvas>(kCanvasOrder).SetTakesRays(false);
  }
  return *layer;
}

void SetFloatingTextCeiling(Node& node) { Engine::Global<TextCeiling>().node = node; }

void RegisterFloatingTextTemplates() {
  using enum EPoolId;
  RegisterPoolTemplate<ComboFloatingTextComponent>(ComboFloatingText);
  RegisterPoolTemplate<WorldFloatingTextComponent>(WorldFloatingText);
  // The first id names the pool; the second goes to the constructor, so that the text knows which
  // pool to return to. The two must match.
  RegisterPoolTemplate<ScreenFloatingTextComponent>(ScreenFloatingText, ScreenFloatingText, kScreenStyle);
  RegisterPoolTemplate<ScreenFloatingTextComponent>(EarnedCoinFloatingText, EarnedCoinFloatingText, kEarnedCoinStyle,
                                                    kEarnedCoinDelay);
}

AFloatingTextComponent::AFloatingTextComponent(EPoolId pool_id, const TextStyle& style)
    : pool_id_(pool_id), main_text_(node().Add<Text>()) {
  kit::ApplyStyle(main_text_, style);
}

void AFloatingTextComponent::Kill(float duration) {
  if (CoroutineService* routines = CoroutineService::Instance())
    routines->Run<KillFloatingTextCoroutine>(*this, duration);
}

void AFloatingTextComponent::Float(const Tween& entrance, float height, float delay) {
  // Every Insert is placed from the start of the sequence: entrance and rise run together and the
  // fade ends with the rise. An earned-coins text, with a delay of 0.6, fades from 1.6 to 2.1 and
  // is pooled at 3.6. The target height is worked out from the present position, so the node must
  // be placed before this call.
  tween::Sequence(*this)
      .SetId(*this)
      .Insert(delay, entrance)
      .Insert(delay, tween::MoveLocalY(node(), node().position().y + height, kRiseSeconds))
      .Insert(delay + kFadeDelay, tween::Fade(main_text_, 0, kFadeSeconds));
  Kill(delay + kLifeSeconds);
}

void AFloatingTextComponent::PopUp(Node& parent, Vec2 position, float height, float delay) {
  node().SetParent(parent);
  // Scale 0 also keeps the text out of sight while a delay runs.
  node().SetPosition(Vec3(position, 0)).SetScale(0);
  Float(tween::Scale(node(), 1, kEntranceSeconds).SetEase(Ease::OutBack), height, delay);
}

ComboFloatingTextComponent::ComboFloatingTextComponent()
    : AFloatingTextComponent(EPoolId::ComboFloatingText, kComboStyle) {}

void ComboFloatingTextComponent::Play(std::string_view text, int combo_counter) {
  // Combos 1 to 5 take entries 0 to 4 and 6 starts over at 0; anything below 1 uses the first
  // entry too.
  const auto& [top, bottom] = kComboColors[std::max(combo_counter - 1, 0) % std::ssize(kComboColors)];
  // White also undoes the transparency that an earlier fade left on a reused text.
  main_text().SetText(text).SetColor(kWhite).SetGradient(top, bottom);
  Ref<ComboFloatingTextComponent>& latest = Engine::Global<LatestCombo>().text;
  // A text played again before it was pooled is itself the latest, and must not fade itself out.
  if (latest && latest.get() != this) latest->FadeAway();
  latest = *this;
  PopUp(FloatingTextsParent(), Vec2(0), kComboRise);
}

void ComboFloatingTextComponent::FadeAway() {
  // A separate id, so the kill ends only an earlier fade of this sort and the rise goes on.
  const TweenId id(*this, "Replaced");
  tween::Kill(id);
  tween::Fade(main_text(), 0, kReplacedFadeSeconds).SetId(id);
}

void ComboFloatingTextComponent::OnRecycle() {
  // A fade still running would otherwise go on to hide the text after it is taken out of the pool
  // again.
  tween::Kill(TweenId(*this, "Replaced"));
  AFloatingTextComponent::OnRecycle();
}

void ScreenFloatingTextComponent::Play(std::string_view text, Vec2 canvas_point, Color color) {
  main_text().SetText(text).SetColor(color);
  Node& parent = FloatingTextsParent();
  // Measured only after the text is set, since both limits below depend on it.
  const Vec2 size = main_text().PreferredSize();
  // On a canvas 1080 wide a text of 400 may lie up to (1080 - 400) / 2 - 24 = 316 from the middle.
  // One too wide for the canvas gets 0 and is centred.
  const float reach = std::max(0.0f, (parent.Size().x - size.x) / 2 - kSideMargin);
  float y = canvas_point.y;
  // The ceiling can only lower the start, never raise it.
  if (const std::optional<float> highest = HighestStart(parent, size.y, kScreenRise)) y = std::min(y, *highest);
  PopUp(parent, {std::clamp(canvas_point.x, -reach, reach), y}, kScreenRise, delay_);
}

WorldFloatingTextComponent::WorldFloatingTextComponent()
    : AFloatingTextComponent(EPoolId::WorldFloatingText, kWorldStyle) {
  main_text().SetOnTop();
  node().Add<FaceToCamera>();
}

void WorldFloatingTextComponent::Play(std::string_view text, Vec3 world_position) {
  // Starts transparent because its entrance is a fade, not a growth from scale 0.
  main_text().SetText(text).SetAlpha(0);
  // Without a parent, local and world height are the same, so Float's local rise goes straight up
  // in the world.
  node().Detach();
  node().SetWorldPosition(world_position);
  Float(tween::Fade(main_text(), 1, kEntranceSeconds), kWorldRise);
}

}  // namespace brim
