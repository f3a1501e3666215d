/*
 * Gathers one picture as batches over shared arrays of quad corners and mesh instances. Quads and
 * blended meshes go straight in and join the last batch where they can, while opaque meshes wait
 * in piles until EndView puts them at the front of their view. Things are therefore added between
 * BeginView and EndView.
 */
#include "platform/draw/draw_list.h"

#include <algorithm>
#include <cstring>

namespace brim {
namespace {

template <class T>
bool SameBytes(const std::vector<T>& a, const std::vector<T>& b) {
  // An empty vector's data may be null, which memcmp must not be given.
  return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
}

}  // namespace

void DrawList::Clear() {
  views_.clear();
  batches_.clear();
  vertices_.clear();
  instances_.clear();
}

void DrawList::BeginView(const Mat4& view_projection) {
  views_.push_back(view_projection);
  view_start_ = batches_.size();
}

// Things arrive from far to near. Opaque ones are drawn the other way round, so that what is hidden is not shaded.
void DrawList::EndView() {
  for (Pile& pile : piles_) {
    if (!pile.mesh) break;
    // Going in at the view's start puts piles begun later in front of earlier ones. The batch's
    // first index is read before its instances are appended below.
    batches_.insert(batches_.begin() + view_start_, {Batch::Kind::OpaqueMeshes, views_.size() - 1, std::move(pile.mesh),
                                                     instances_.size(), pile.instances.size()});
    instances_.insert(instances_.end(), pile.instances.rbegin(), pile.instances.rend());
    pile.instances.clear();
  }
}

FlatVertex* DrawList::AddQuad(bool depth_tested) {
  const std::size_t first = vertices_.size();
  Extend(depth_tested ? Batch::Kind::DepthTestedQuads : Batch::Kind::Quads, {}, first / 4);
  vertices_.resize(first + 4);
  // Good until the next AddQuad, whose resize may move the vertices.
  return &vertices_[first];
}

void DrawList::AddMesh(const Mesh& mesh, const MeshInstance& instance) {
  if (instance.color.a < 1) {
    Extend(Batch::Kind::BlendedMeshes, mesh, instances_.size());
    instances_.push_back(instance);
    return;
  }
  // Finds the mesh's own pile, or else the first unused one, since those lie at the back.
  auto pile = std::ranges::find_if(piles_, [&](const Pile& other) { return other.mesh == mesh || !other.mesh; });
  if (pile == piles_.end()) pile = piles_.emplace(pile);
  if (!pile->mesh) pile->mesh = mesh;
  pile->instances.push_back(instance);
}

void DrawList::Extend(Batch::Kind kind, const Mesh& mesh, std::size_t position) {
  // The first test keeps a batch from reaching back into the view before.
  if (batches_.size() == view_start_ || batches_.back().kind != kind || batches_.back().mesh != mesh) {
    batches_.push_back({kind, views_.size() - 1, mesh, position, 0});
  }
  ++batches_.back().count;
}

bool DrawList::LooksLike(const DrawList& other) const {
  return batches_ == other.batches_ && views_ == other.views_ && SameBytes(instances_, other.instances_) &&
         SameBytes(vertices_, other.vertices_);
}

}  // namespace brim
