// A blue mailbox on a post, with a letter in its mouth and its flag up; grey and empty once it is shut. In the state
// "Run" it draws the letter in, spits it out, and shows the next.
#pragma once

namespace brim {

class Animator;
class Image;
class MeshRenderer;
class Node;
class ParticleSystem;

// The two parts of "Run": until the letter is out, and from then on.
inline constexpr float kMailboxSendSeconds = 0.35f;
inline constexpr float kMailboxRefillSeconds = 0.5f;

struct MailboxModel {
  void ShowActive(bool is_active) const;

  MeshRenderer& main_renderer;
  Image& glow_renderer;
  Node& letter;
  Node& flag;
  Node& collect_parent;
  Animator& animator;
  ParticleSystem& dollar_explode_particle;
};

MailboxModel BuildMailboxModel(Node& mailbox);

}  // namespace brim
