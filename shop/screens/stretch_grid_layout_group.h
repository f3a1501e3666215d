// A grid whose cells share its width (or height) out between a fixed number of columns (or rows), whatever the screen.
#pragma once

#include <optional>

#include "platform/ui/grid_layout.h"

namespace brim {

class StretchGridLayoutGroup : public GridLayout {
 public:
  // Without an axis it is a plain grid.
  explicit StretchGridLayoutGroup(GridOptions options, std::optional<Axis> stretch_axis = Axis::Horizontal)
      : GridLayout(options), stretch_axis_(stretch_axis) {}

  std::optional<Axis> stretchAxis() const { return stretch_axis_; }
  void SetStretchAxis(std::optional<Axis> axis);

 protected:
  void Arrange() override;

 private:
  std::optional<Axis> stretch_axis_;
};

}  // namespace brim
