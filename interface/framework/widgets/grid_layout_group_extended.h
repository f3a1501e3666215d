// A grid whose short last line is aligned by itself: centred under a centred grid, for example.
#pragma once

#include "platform/ui/grid_layout.h"

namespace brim {

class GridLayoutGroupExtended : public GridLayout {
 public:
  explicit GridLayoutGroupExtended(GridOptions options = {}) {
    options.align_last_line = true;
    SetOptions(options);
  }
};

}  // namespace brim
