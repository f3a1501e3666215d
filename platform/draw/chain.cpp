/*
 * Places copies of one generated link along a smoothed path. SetPath samples a spline, walks it at
 * an even pitch and stores a matrix for each link in the node's space; Paint applies the node's
 * world matrix, so the chain follows its node without a new path.
 */
#include "platform/draw/chain.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/draw/painter.h"
#include "platform/draw/shapes.h"

namespace brim {
namespace {

// Links overlap, so each takes up only this much of its length.
constexpr float kLinkPitch = 0.68f;
constexpr int kSamplesPerSpan = 12;

// One unit long on z, lying flat.
Mesh LinkMesh() {
  // 0.37 and 0.13 add up to a reach of 0.5 from the centre, hence one unit along z, where the
  // scale is 1.
  return GeneratedMesh("chain link", [](MeshBuilder& m) {
    m.SetSides(12).Torus(0.37f, 0.13f, kWhite, {.scale = {0.72f, 0.9f, 1}});
  });
}

// A Catmull-Rom spline, which passes through every point.
std::vector<Vec3> Smoothed(const std::vector<Vec3>& points) {
  const int last = static_cast<int>(points.size()) - 1;
  std::vector<Vec3> samples{points.front()};
  for (int span = 0; span < last; ++span) {
    // The end points stand in for the neighbours that the first and last span lack.
    const Vec3 a = points[std::max(span - 1, 0)], b = points[span], c = points[span + 1];
    const Vec3 d = points[std::min(span + 2, last)];
    for (int i = 1; i <= kSamplesPerSpan; ++i) {
      const float t = static_cast<float>(i) / kSamplesPerSpan;
      samples.push_back(b +
                        0.5f * t * (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a))));
    }
  }
  return samples;
}

}  // namespace

Chain::Chain(float link_length, Material material)
    : link_length_(link_length), material_(material), link_(LinkMesh()) {}

void Chain::SetPath(const std::vector<Vec3>& points, Vec3 normal) {
  links_.clear();
  if (points.size() < 2) return;
  const std::vector<Vec3> path = Smoothed(points);
  const float pitch = link_length_ * kLinkPitch;
  float to_next_link = pitch / 2;
  for (std::size_t i = 1; i < path.size(); ++i) {
    const float length = glm::distance(path[i - 1], path[i]);
    // A segment without length places no link, so nothing is divided by zero.
    for (; to_next_link < length; to_next_link += pitch) {
      const Quat turn = LookRotation(path[i] - path[i - 1], normal) * AngleAxis(links_.size() % 2 * 90.0f, kForward);
      const Mat4 place = glm::translate(Mat4(1), Lerp(path[i - 1], path[i], to_next_link / length));
      links_.push_back(glm::scale(place * glm::mat4_cast(turn), Vec3(link_length_)));
    }
    // The rest of the pitch carries over. With a pitch of 0.68 and segments of 0.5, links fall
    // 0.34 into the first, nowhere in the second and 0.02 into the third.
    to_next_link -= length;
  }
}

void Chain::Paint(Painter& painter) const {
  for (const Mat4& link : links_) painter.DrawMesh(link_, node().WorldMatrix() * link, material_);
}

}  // namespace brim
