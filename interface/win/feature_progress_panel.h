// The win screen's card that shows how many levels remain until the next new feature, and moves its bar one step on.
#pragma once

#include "interface/framework/kit/indicators.h"
#include "interface/framework/ui_panel.h"

namespace brim {

class ParticleImage;
struct FeatureBlueprint;

class UIFeatureProgressPanel : public UIPanel {
 public:
  static constexpr Vec2 kSize{860, 220};

  UIFeatureProgressPanel() : UIPanel(/*starts_open=*/false), parts_(Build(node())) {}

  using UIPanel::Open;
  void Open(const FeatureBlueprint& feature_blueprint);
  void Close(bool with_animation) override;

 private:
  struct Parts {
    Node& object_scale_parent;
    Image& object_image;
    kit::ProgressBar& progress_slider;
    ParticleImage& complete_particle;
  };

  static Parts Build(Node& card);
  void UpdateContent(const FeatureBlueprint& feature);
  void OnStepShown(int next, int target);

  Parts parts_;
};

}  // namespace brim
