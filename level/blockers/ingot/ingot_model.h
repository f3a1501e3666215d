// Three gold bars on a velvet tray. In the state "Run" they leap up and vanish in a glitter.
#pragma once

namespace brim {

class Animator;
class Node;

inline constexpr float kIngotRunSeconds = 0.5f;

Animator& BuildIngotModel(Node& ingot);

}  // namespace brim
