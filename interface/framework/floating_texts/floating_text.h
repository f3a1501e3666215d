// Short-lived pooled texts that pop up, rise and fade, and then give themselves back.
//
//   ShowFloatingText("NOT READY!", button.WorldPosition());
//   ShowFloatingTextOverBoard("LOW BALANCE", locker.WorldPosition(), kRed);
#pragma once

#include <string_view>

#include "core/pools/poolable.h"
#include "interface/framework/kit/theme.h"
#include "platform/tween/tween.h"

namespace brim {

class Text;

// A screen text over a point of the canvas, in any scene.
void ShowFloatingText(std::string_view text, Vec2 canvas_point, Color color = kWhite);
// A screen text over a point of the level's world.
void ShowFloatingTextOverBoard(std::string_view text, Vec3 world_position, Color color = kWhite,
                               EPoolId pool_id = EPoolId::ScreenFloatingText);

// Where the texts rise: a canvas of the current scene, between its interface and its pop-ups, made when first asked
// for.
Node& FloatingTextsParent();

void RegisterFloatingTextTemplates();

// While this node lives, screen texts end their rise below its lower edge: the level's display sets it, so that an
// earned-coins text from the board's far row does not land on the moves and goals.
void SetFloatingTextCeiling(Node& node);

class AFloatingTextComponent : public Component, public IPoolableCallback {
 public:
  EPoolId GetPoolId() const { return pool_id_; }
  Text& main_text() const { return main_text_; }

  // Gives the text back after `duration` seconds, unless it has gone back by then.
  void Kill(float duration);

  void OnSpawn() override {}
  void OnRecycle() override { OnPooled(); }

  Signal<> OnPooled;

 protected:
  AFloatingTextComponent(EPoolId pool_id, const TextStyle& style);

  // After `delay` seconds, plays `entrance`, rises by `height` meanwhile, fades and ends in the pool.
  void Float(const Tween& entrance, float height, float delay = 0);
  // The same, growing from nothing at a point of `parent`.
  void PopUp(Node& parent, Vec2 position, float height, float delay = 0);

 private:
  EPoolId pool_id_;
  Text& main_text_;
};

class ComboFloatingTextComponent final : public AFloatingTextComponent {
 public:
  ComboFloatingTextComponent();

  // Rises from the middle of the screen. `combo_counter`, from 1 on, picks the colours. The combo text shown before,
  // while it still rises, fades away where it is.
  void Play(std::string_view text, int combo_counter);

  void OnRecycle() override;

 private:
  void FadeAway();
};

class ScreenFloatingTextComponent final : public AFloatingTextComponent {
 public:
  // Each text of the pool shows `delay` seconds after it is played.
  ScreenFloatingTextComponent(EPoolId pool_id, const TextStyle& style, float delay = 0)
      : AFloatingTextComponent(pool_id, style), delay_(delay) {}

  // Moves in from the screen's sides as far as it must to be read whole.
  void Play(std::string_view text, Vec2 canvas_point, Color color);

 private:
  float delay_;
};

// Stands in the level's world and faces the camera.
class WorldFloatingTextComponent final : public AFloatingTextComponent {
 public:
  WorldFloatingTextComponent();

  void Play(std::string_view text, Vec3 world_position);
};

}  // namespace brim
