// The looks of coins and of what a stack adds to them. A coin is centred on its node, so that it flips about its
// middle.
#pragma once

#include "platform/draw/mesh.h"

namespace brim {

class Text;

// White with shading of its own, to be tinted by the kind's colour. A covered coin is only its edge.
Mesh CoinMesh(bool is_covered);

// The numeral lying on a coin's face.
Text& BuildCoinText(Node& coin);
// Sizes it for that many digits and outlines it in a dark shade of the coin.
void StyleCoinText(Text& text, int digits, Color coin_color);

// The soft shadow on the ground under a stack.
Node& BuildStackShadow(Node& stack);

// A sleeve in all colours that hides one coin of the magic stack, when placed this far above the coin's middle.
inline constexpr float kRainbowPieceRise = 0.1f;
void BuildRainbowCoinPiece(Node& piece);

}  // namespace brim
