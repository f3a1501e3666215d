/*
 * Holds the GLSL for flat quads and for lit meshes, and compiles and links each pair of stages
 * into a program. The input locations written here must match those the renderer sets. A failed
 * link throws, so a returned program is always linked.
 */
#include "platform/desktop/shaders.h"

#include <stdexcept>
#include <string>

#include <GLES3/gl3.h>

namespace brim {
namespace {

// Put before each stage's source, as #version must come first and fragment shaders have no default
// float precision.
constexpr const char* kPreamble = "#version 300 es\nprecision highp float;\n";

// Positions arrive in clip space already. Flat outputs come from a triangle's last vertex, so a
// quad's corners should agree on style and shape.
constexpr const char* kFlatVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 uv_shine;
layout(location = 2) in vec4 color;
layout(location = 3) in vec4 style;
layout(location = 4) in vec4 shape;
out vec3 v_uv_shine;
out vec4 v_color;
flat out vec4 v_style;
flat out vec4 v_shape;

void main() {
  gl_Position = vec4(position, 1.0);
  v_uv_shine = uv_shine;
  v_color = color;
  v_style = style;
  v_shape = shape;
})";

// Kind 0 tints the texel, kind 1 finds an edge in the atlas's alpha, and kind 2 a rounded box
// around uv's origin. For a core of (10, 5), edge 3, ring 2 and sharpness 1, uv (12, 0) lies 1
// within the edge and is inside; (14, 0) is 1 beyond it, and (10, 0) is 1 past the ring's inner
// side, so both are outside. Shine moves the colour at most 0.55 of the way to white, which is the
// alpha here as colour is premultiplied.
constexpr const char* kFlatFragment = R"(
uniform highp sampler2D atlas;
in vec3 v_uv_shine;
in vec4 v_color;
flat in vec4 v_style;  // kind, outside, inside, sharpness
flat in vec4 v_shape;  // core, edge, ring
out vec4 result;

void main() {
  vec2 uv = v_uv_shine.xy;
  vec4 texel = texture(atlas, uv);
  vec2 corner = abs(uv) - v_shape.xy;
  float box = length(max(corner, 0.0)) + min(max(corner.x, corner.y), 0.0) - v_shape.z;
  float beyond_edge = v_style.x > 1.5 ? max(box, -box - v_shape.w) : v_shape.z - texel.a;
  float cover = mix(v_style.y, v_style.z, clamp(0.5 - beyond_edge * v_style.w, 0.0, 1.0));
  result = v_color * (v_style.x > 0.5 ? vec4(cover) : texel);
  result.rgb += (result.a - result.rgb) * clamp(1.0 - abs(v_uv_shine.z), 0.0, 0.55);
})";

// Lit at the vertices, which software renderers can afford. Shade deepens a colour instead of greying it.
constexpr const char* kMeshVertex = R"(
uniform mat4 view_projection;
uniform vec3 to_viewer;
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 tint;
layout(location = 3) in mat3x4 rows;
layout(location = 6) in vec4 color;
layout(location = 7) in vec4 glow_gloss;
out vec4 v_color;

const vec3 kToLight = vec3(-0.36, 0.84, -0.41);
const vec3 kToSheen = vec3(-0.62, 0.42, 0.66);
const vec3 kShade = vec3(0.56, 0.52, 0.66);

void main() {
  gl_Position = view_projection * vec4(vec4(position, 1.0) * rows, 1.0);

  // The cofactors turn normals rightly under any squash.
  vec3 x = rows[0].xyz, y = rows[1].xyz, z = rows[2].xyz;
  vec3 n = normalize(normal * mat3(cross(y, z), cross(z, x), cross(x, y)) + vec3(0.0, 1e-12, 0.0));

  vec4 base = color * tint;
  float light = dot(n, kToLight) / kToLight.y;
  vec3 lit = mix(base.rgb * kShade * (0.75 + 0.25 * base.rgb), base.rgb, clamp(0.3 + 0.7 * light, 0.0, 1.0));
  float key = pow(max(dot(n, normalize(kToLight + to_viewer)), 0.0), 24.0);
  float sheen = pow(max(dot(n, normalize(kToSheen + to_viewer)), 0.0), 24.0);
  float slope = smoothstep(0.0, 0.08, 1.0 - n.y);
  lit += (1.0 - lit) * min((0.7 * key + sheen) * slope * glow_gloss.w, 1.0);

  lit = min(glow_gloss.w < 0.0 ? base.rgb : lit, 1.0);
  lit += (1.0 - lit) * glow_gloss.rgb;
  v_color = vec4(lit * base.a, base.a);
})";

// The vertex stage has already lit and premultiplied the colour.
constexpr const char* kMeshFragment = R"(
in vec4 v_color;
out vec4 result;

void main() { result = v_color; })";

GLuint Build(const char* vertex, const char* fragment) {
  const GLuint program = glCreateProgram();
  char log[512] = "";
  for (const auto& [stage, body] : {std::pair(GL_VERTEX_SHADER, vertex), std::pair(GL_FRAGMENT_SHADER, fragment)}) {
    const GLuint shader = glCreateShader(stage);
    const char* source[] = {kPreamble, body};
    glShaderSource(shader, 2, source, nullptr);
    glCompileShader(shader);
    // Keeps the first stage's message that is not empty. A stage that does not compile shows up as
    // a failed link below.
    if (!log[0]) glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    glAttachShader(program, shader);
    // Only marks the shader, which lives on while the program has it attached.
    glDeleteShader(shader);
  }
  glLinkProgram(program);
  GLint linked = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (!linked) throw std::runtime_error(std::string("the graphics driver rejects a shader: ") + log);
  return program;
}

}  // namespace

unsigned BuildFlatProgram() { return Build(kFlatVertex, kFlatFragment); }
unsigned BuildMeshProgram() { return Build(kMeshVertex, kMeshFragment); }

}  // namespace brim
