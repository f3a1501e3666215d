// A block of ice, as tall as the stack in it: a shell for each coin under one cap. With every stage of thaw it grows
// clearer and more cracked, and a tag tells the hits that are left.
#pragma once

namespace brim {

class MeshRenderer;
class Node;
class Text;

struct IceModel {
  // Sets the cap on a stack of that height; without one, the cap is the whole block.
  void Enclose(float stack_height) const;
  void ShowStage(int health) const;

  Node& ice_pieces_parent;
  Node& cap;
  MeshRenderer& slab;
  MeshRenderer& cracks;
  Text& tag;
};

IceModel BuildIceModel(Node& ice);

// Its foot is at the node's origin.
MeshRenderer& BuildIceShell(Node& piece);
void ShowIceShellStage(MeshRenderer& shell, int health);

}  // namespace brim
