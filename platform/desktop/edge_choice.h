// Whether the window's next picture gets smooth edges. Smooth edges add half again to the work of software drawing:
// where it cannot keep up, pictures are drawn rough until it can again, and still pictures are always smooth. Each
// change between the two draws the picture whole.
#pragma once

#include <chrono>

namespace brim {

class EdgeChoice {
 public:
  using Duration = std::chrono::duration<double>;

  // A picture that takes longer than this to draw, smooth, is slow.
  static constexpr Duration kBudget{1.0 / 33};
  // Slow pictures in a row, less quick ones, that turn the edges rough; as many quick ones turn them smooth again.
  static constexpr int kMostStrain = 20;

  explicit EdgeChoice(Duration budget = kBudget) : budget_(budget) {}

  bool Smooth(bool resting) const { return resting || !rough_; }
  // How long a picture took to draw and show, and the drawing alone, smooth or rough. A rough one counts as what it
  // would have cost smooth.
  void Took(Duration total, Duration drawing, bool smooth);
  // As a new window size or focus does: the next pictures are smooth, and are measured afresh.
  void Reset();

 private:
  Duration budget_;
  // Rises with every slow picture and falls with every quick one.
  int strain_ = 0;
  bool rough_ = false;
};

}  // namespace brim
