/*
 * Setters edit the renderer's own mesh and material and return the renderer for chaining; Paint
 * hands both to the painter with the node's world matrix, so a change shows from the next Paint
 * on.
 */
#include "platform/draw/mesh.h"

#include "platform/draw/painter.h"

namespace brim {

MeshRenderer& MeshRenderer::SetMesh(Mesh mesh) {
  mesh_ = std::move(mesh);
  return *this;
}

MeshRenderer& MeshRenderer::SetMaterial(const Material& material) {
  material_ = material;
  return *this;
}

MeshRenderer& MeshRenderer::SetColor(Color color) {
  material_.base_color = color;
  return *this;
}

MeshRenderer& MeshRenderer::SetAlpha(float alpha) {
  material_.base_color.a = alpha;
  return *this;
}

MeshRenderer& MeshRenderer::SetGlow(Color glow) {
  material_.glow = glow;
  return *this;
}

void MeshRenderer::Paint(Painter& painter) const { painter.DrawMesh(mesh_, node().WorldMatrix(), material_); }

}  // namespace brim
