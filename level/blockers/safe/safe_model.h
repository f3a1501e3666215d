// An iron safe with its door facing up: a six-spoked dial, and a window that shows what is still owed. It is one unit
// wide with its margin, to be scaled to the square it covers.
#pragma once

namespace brim {

class Node;
class Text;

struct SafeModel {
  // The body and all that is on it, and the plinth.
  Node& top_parent;
  Node& bottom_parent;
  // The dial.
  Node& animation_parent;
  // Where coins fly to.
  Node& collection_parent;
  Text& counter_text;
};

SafeModel BuildSafeModel(Node& safe);

}  // namespace brim
