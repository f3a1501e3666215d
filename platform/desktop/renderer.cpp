/*
 * Turns a draw list into GL calls. Load frees the buffers of meshes that nobody owns any more,
 * then sends the atlas's new bitmaps and the list's vertices and instances to the GPU. Drawing
 * relies on what Load left there, so Load must come before DrawPart; a mesh is uploaded when it is
 * first drawn. DrawBatches takes the batches in list order, cuts each into runs when given a part,
 * and has DrawBatch set the GL state for each run.
 */
#include "platform/desktop/renderer.h"

#include <cstddef>
#include <optional>

#include <GLES3/gl3.h>

#include "platform/desktop/shaders.h"
#include "platform/draw/atlas.h"

namespace brim {
namespace {

constexpr Color kBackground = Color::Hex(0x2b1d55);
constexpr GLuint kFirstInstanceInput = 3;
// An instance reaches the shader as consecutive Vec4 inputs, so MeshInstance must stay a whole
// number of them; the division would drop a remainder.
constexpr GLuint kInstanceInputs = sizeof(MeshInstance) / sizeof(Vec4);

// GL takes offsets into the bound buffer in place of pointers.
// NOLINTNEXTLINE(performance-no-int-to-ptr)
const void* AsOffset(std::size_t bytes) { return reinterpret_cast<const void*>(bytes); }

// Writes into the bound vertex array and ties the input to the buffer then bound to
// GL_ARRAY_BUFFER, so both must be bound first. Types other than GL_FLOAT are normalised: a colour
// byte of 255 arrives as 1.0.
template <class Vertex>
void SetInput(GLuint location, int count, std::size_t offset, GLenum type = GL_FLOAT) {
  glEnableVertexAttribArray(location);
  glVertexAttribPointer(location, count, type, type != GL_FLOAT, sizeof(Vertex), AsOffset(offset));
}

template <class T>
void Upload(GLenum target, GLuint buffer, const std::vector<T>& items, GLenum usage) {
  glBindBuffer(target, buffer);
  glBufferData(target, items.size() * sizeof(T), items.data(), usage);
}

void SetEnabled(GLenum feature, bool enabled) { enabled ? glEnable(feature) : glDisable(feature); }

// Every triangle wound so that the side its normals point to is its front.
std::vector<std::uint32_t> WoundByNormals(const MeshData& mesh) {
  std::vector<std::uint32_t> indices = mesh.indices;
  for (std::size_t at = 0; at + 2 < indices.size(); at += 3) {
    const MeshVertex &a = mesh.vertices[indices[at]], &b = mesh.vertices[indices[at + 1]],
                     &c = mesh.vertices[indices[at + 2]];
    // With a = (0,0,0), b = (1,0,0), c = (0,1,0) and normals along +z, the cross product is
    // (0,0,1) and the sum positive, so the triangle becomes b, a, c. One without area gives 0 and
    // stays as it is.
    if (glm::dot(glm::cross(b.position - a.position, c.position - a.position), a.normal + b.normal + c.normal) > 0) {
      std::swap(indices[at], indices[at + 1]);
    }
  }
  return indices;
}

}  // namespace

Renderer::Renderer() : flat_program_(BuildFlatProgram()), mesh_program_(BuildMeshProgram()) {
  glGenBuffers(1, &instance_buffer_);
  glGenVertexArrays(1, &quads_.layout);
  glGenBuffers(2, quads_.buffers);
  glBindVertexArray(quads_.layout);
  glBindBuffer(GL_ARRAY_BUFFER, quads_.buffers[0]);
  SetInput<FlatVertex>(0, 3, offsetof(FlatVertex, position));
  SetInput<FlatVertex>(1, 3, offsetof(FlatVertex, uv));
  SetInput<FlatVertex>(2, 4, offsetof(FlatVertex, color), GL_UNSIGNED_BYTE);
  SetInput<FlatVertex>(3, 4, offsetof(FlatVertex, kind));
  SetInput<FlatVertex>(4, 4, offsetof(FlatVertex, core));

  glGenTextures(1, &texture_);
  // Stays bound from here on: UploadAtlas and the draw calls use it without binding it again.
  glBindTexture(GL_TEXTURE_2D, texture_);
  for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER}) {
    glTexParameteri(GL_TEXTURE_2D, filter, GL_LINEAR);
  }
  for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
    glTexParameteri(GL_TEXTURE_2D, axis, GL_CLAMP_TO_EDGE);
  }
  // For premultiplied colour, which both programs write.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDepthFunc(GL_LEQUAL);
}

void Renderer::Draw(const DrawList& list, Atlas& atlas) {
  Load(list, atlas);
  DrawBatches(list, nullptr, {});
}

void Renderer::Load(const DrawList& list, Atlas& atlas) {
  ForgetDeadMeshes();
  UploadAtlas(atlas);
  UploadList(list);
}

// The viewport is moved so that the part's corner falls on the target's. Moved by whole pixels, each pixel and each of
// its samples is covered exactly as in the whole picture, and the target's edges clip what lies beyond the part.
// The scissor spares the work outside the part. Some drivers let multisampled drawing in a scissor touch samples just
// beyond its edge, and those then hold nothing of use: resolve the part before another part that reaches them is.
void Renderer::DrawPart(const DrawList& list, const PixelRect& part, std::span<const PixelRect> thing_bounds) {
  glEnable(GL_SCISSOR_TEST);
  glScissor(part.min.x, part.min.y, part.max.x - part.min.x, part.max.y - part.min.y);
  DrawBatches(list, &part, thing_bounds);
  glDisable(GL_SCISSOR_TEST);
}

void Renderer::DrawBatches(const DrawList& list, const PixelRect* part, std::span<const PixelRect> thing_bounds) {
  glClearColor(kBackground.r, kBackground.g, kBackground.b, 1);
  // Clearing obeys the scissor, so DrawPart wipes its own part alone.
  glClear(GL_COLOR_BUFFER_BIT);

  // Empty at the start of each pass, so the first batch that uses depth always clears it,
  // whichever view it has.
  std::optional<std::size_t> depth_view;
  std::size_t first_thing = 0;
  for (const Batch& whole_batch : list.batches()) {
    // The bounds are numbered through the whole list, not by batch: after a batch of 3 things, the
    // next one's first thing is thing_bounds[3]. The count must therefore grow by the whole batch,
    // even where nothing is drawn.
    const std::size_t batch_things = first_thing;
    first_thing += whole_batch.count;
    // Each run of things in a row that reach the part is a call of its own.
    for (std::size_t at = 0; at < whole_batch.count;) {
      Batch batch = whole_batch;
      if (part) {
        const auto reaches = [&](std::size_t thing) { return thing_bounds[batch_things + thing].Meets(*part); };
        while (at < whole_batch.count && !reaches(at)) ++at;
        std::size_t end = at;
        while (end < whole_batch.count && reaches(end)) ++end;
        if (at == end) break;
        // If the batch starts at 10 and its four things reach the part as yes, yes, no, yes, the
        // runs are first 10, count 2 and first 13, count 1.
        batch.first += at;
        batch.count = end - at;
        at = end;
      } else {
        at = whole_batch.count;
      }
      DrawBatch(list, batch, depth_view);
    }
  }
}

void Renderer::DrawBatch(const DrawList& list, const Batch& batch, std::optional<std::size_t>& depth_view) {
  const bool uses_depth = batch.kind != Batch::Kind::Quads;
  // Depth is cleared when the view changes, not for each batch, so neighbouring batches of one
  // view hide each other. Going back to an earlier view clears it again.
  if (uses_depth && depth_view != batch.view) {
    depth_view = batch.view;
    BeginDepthView(list.views()[batch.view]);
  }
  const bool opaque = batch.kind == Batch::Kind::OpaqueMeshes;
  SetEnabled(GL_DEPTH_TEST, uses_depth);
  SetEnabled(GL_BLEND, !opaque);
  SetEnabled(GL_CULL_FACE, batch.mesh != nullptr);
  // Blended things are tested against depth but leave none, so they do not hide what is drawn
  // behind them later.
  glDepthMask(opaque);
  batch.mesh ? DrawMeshes(batch) : DrawQuads(batch);
}

void Renderer::UploadAtlas(Atlas& atlas) {
  // New storage holds nothing defined until bitmaps are copied into it.
  if (texture_side_ != atlas.side()) {
    texture_side_ = atlas.side();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture_side_, texture_side_, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  }
  for (const auto& [corner, bitmap] : atlas.uploads()) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, bitmap->size.x, bitmap->size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                    bitmap->bytes.data());
  }
  atlas.uploads().clear();
}

void Renderer::UploadList(const DrawList& list) {
  Upload(GL_ARRAY_BUFFER, quads_.buffers[0], list.vertices(), GL_STREAM_DRAW);
  Upload(GL_ARRAY_BUFFER, instance_buffer_, list.instances(), GL_STREAM_DRAW);
  // A quad has 4 vertices and 6 indices, so 8 vertices need 12. The index pattern never depends on
  // the list, so the buffer is rebuilt only when it is too short.
  if (std::ssize(list.vertices()) / 4 * 6 <= quads_.index_count) return;

  std::vector<std::uint32_t> indices;
  // Going by capacity rather than size makes the index buffer grow only about as often as the
  // vector does. Indices past the real vertices do no harm, as no batch draws them.
  for (std::uint32_t first = 0; first < list.vertices().capacity(); first += 4) {
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
  }
  // The index buffer's binding belongs to the vertex array; without this line it would replace
  // that of whichever array is bound.
  glBindVertexArray(quads_.layout);
  Upload(GL_ELEMENT_ARRAY_BUFFER, quads_.buffers[1], indices, GL_STATIC_DRAW);
  quads_.index_count = static_cast<int>(indices.size());
}

const Renderer::Geometry& Renderer::GeometryOf(const Mesh& mesh) {
  // The key holds the mesh weakly, so it does not keep it alive, and compares by owner, so an
  // expired key keeps its place in the map and a new mesh is not taken for an old one. A new entry
  // has layout 0, which marks it as not yet uploaded.
  Geometry& geometry = meshes_[mesh];
  if (geometry.layout) return geometry;

  glGenVertexArrays(1, &geometry.layout);
  glGenBuffers(2, geometry.buffers);
  glBindVertexArray(geometry.layout);
  Upload(GL_ARRAY_BUFFER, geometry.buffers[0], mesh->vertices, GL_STATIC_DRAW);
  Upload(GL_ELEMENT_ARRAY_BUFFER, geometry.buffers[1], WoundByNormals(*mesh), GL_STATIC_DRAW);
  geometry.index_count = static_cast<int>(mesh->indices.size());
  SetInput<MeshVertex>(0, 3, offsetof(MeshVertex, position));
  SetInput<MeshVertex>(1, 3, offsetof(MeshVertex, normal));
  SetInput<MeshVertex>(2, 4, offsetof(MeshVertex, color));
  // Instance inputs step once per instance. Their offsets are set in DrawMeshes, since they differ
  // by batch.
  for (GLuint input = 0; input < kInstanceInputs; ++input) glVertexAttribDivisor(kFirstInstanceInput + input, 1);
  return geometry;
}

void Renderer::ForgetDeadMeshes() {
  std::erase_if(meshes_, [](const auto& entry) {
    if (!entry.first.expired()) return false;
    glDeleteVertexArrays(1, &entry.second.layout);
    glDeleteBuffers(2, entry.second.buffers);
    return true;
  });
}

void Renderer::BeginDepthView(const Mat4& view_projection) {
  // glClear leaves depth alone while its mask is off, as a blended batch before this may have left
  // it. DrawBatch sets the mask for its own batch afterwards.
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
  // The matrix's third row gives the direction in which depth grows, so its opposite points to the
  // viewer: (0, 0, 0.1) gives (0, 0, -1).
  const Vec3 to_viewer = -Normalized(Vec3(glm::transpose(view_projection)[2]));
  glUseProgram(mesh_program_);
  glUniformMatrix4fv(glGetUniformLocation(mesh_program_, "view_projection"), 1, GL_FALSE, &view_projection[0].x);
  glUniform3fv(glGetUniformLocation(mesh_program_, "to_viewer"), 1, &to_viewer.x);
}

void Renderer::DrawQuads(const Batch& batch) {
  glUseProgram(flat_program_);
  glBindVertexArray(quads_.layout);
  // With first 2 and count 3, this draws 18 indices from byte 48.
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.count * 6), GL_UNSIGNED_INT,
                 AsOffset(batch.first * 6 * sizeof(std::uint32_t)));
}

void Renderer::DrawMeshes(const Batch& batch) {
  const Geometry& geometry = GeometryOf(batch.mesh);
  glUseProgram(mesh_program_);
  glBindVertexArray(geometry.layout);
  glBindBuffer(GL_ARRAY_BUFFER, instance_buffer_);
  for (GLuint input = 0; input < kInstanceInputs; ++input) {
    // OpenGL ES 3.0 draws instances from 0 only, so the inputs are shifted to the batch's first
    // instance instead.
    SetInput<MeshInstance>(kFirstInstanceInput + input, 4, batch.first * sizeof(MeshInstance) + input * sizeof(Vec4));
  }
  glDrawElementsInstanced(GL_TRIANGLES, geometry.index_count, GL_UNSIGNED_INT, nullptr,
                          static_cast<GLsizei>(batch.count));
}

}  // namespace brim
