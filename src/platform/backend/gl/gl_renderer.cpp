/*
 * Draws one frame of a scene: the sky, then opaque meshes, shadows, translucent meshes, particles,
 * labels and the UI. Meshes, baked clips and posed buffers are registered by name beforehand;
 * AddMesh comes first, as the other two look the mesh up. Render gathers the scene's objects, lets
 * helpers turn them into instances and quads, uploads those and draws them in groups. Pool and
 * clip textures are only marked as changed when registered and go to the GPU at the next Render.
 * Everything here needs the GL context current.
 */
#include "platform/backend/gl/gl_renderer.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <ctime>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/backend/gl/gl_shaders.h"
#include "platform/backend/gl/gl_texture.h"
#include "platform/core/node.h"
#include "platform/core/time.h"
#include "platform/render/camera.h"

namespace Ostrel::Platform {
namespace {

// A soft evening sky; distant road fades into it.
constexpr glm::vec3 kSky{0.56f, 0.68f, 0.78f};
// Start and end of the fog in world units. The effect shaders mix linearly between them: at
// distance 125 the fog is (125 - 60) / 130 = 0.5, and from 190 on it is full.
constexpr glm::vec2 kFogRange{60.0f, 190.0f};
const glm::vec3 kLightDirection = glm::normalize(glm::vec3(0.35f, 1.0f, -0.55f));
constexpr glm::vec3 kLightColor{0.75f, 0.72f, 0.66f};
constexpr glm::vec3 kAmbient{0.42f, 0.45f, 0.5f};

// How a shared material looks; everything not listed is a plain lit surface.
struct MaterialStyle {
  // An alpha below 1 moves the material to the translucent pass of DrawGroups.
  glm::vec4 tint{1.0f};
  float emissive = 0.0f;
  float rim = 0.0f;
};

// Looks are chosen by material name alone, so renaming a material changes how it is drawn. No
// material gives the plain style.
MaterialStyle StyleOf(const Material* material) {
  const std::string_view name = material ? std::string_view(material->Name()) : "";
  if (name == "Glow") return {glm::vec4(1.0f), 1.0f, 0.0f};
  if (name == "Heal") return {{0.35f, 1.0f, 0.45f, 0.65f}, 1.0f, 0.0f};
  if (name == "Buff") return {{1.0f, 0.8f, 0.25f, 0.65f}, 1.0f, 0.0f};
  if (name == "TurretGlow") return {glm::vec4(1.0f), 0.0f, 0.8f};
  return {};
}

// Records the buffer bound to GL_ARRAY_BUFFER into the bound vertex array, so both must be bound
// before the call. Divisor 0 steps per vertex, 1 per instance.
void FloatAttribute(GLuint slot, GLint size, GLsizei stride, std::size_t offset,
                    GLuint divisor = 0) {
  glEnableVertexAttribArray(slot);
  glVertexAttribPointer(slot, size, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offset));
  glVertexAttribDivisor(slot, divisor);
}

// Points a mesh's per-instance attributes at the group's slice of the instance buffer.
void InstanceAttributes(std::size_t first) {
  constexpr auto stride = static_cast<GLsizei>(sizeof(InstanceData));
  const std::size_t base = first * sizeof(InstanceData);
  // A mat4 fills four attribute slots, one per column of 16 bytes: column 2 starts 32 bytes into
  // the matrix.
  for (GLuint column = 0; column < 4; ++column)
    FloatAttribute(Shaders::kModel + column, 4, stride,
                   base + offsetof(InstanceData, model) + column * sizeof(glm::vec4), 1);
  FloatAttribute(Shaders::kInstanceColor, 4, stride, base + offsetof(InstanceData, color), 1);
  FloatAttribute(Shaders::kInstanceParams, 4, stride, base + offsetof(InstanceData, params), 1);
}

// The first main camera in the list wins. With none, Render shows only the sky and the UI.
const Camera* MainCamera(const std::vector<Camera*>& cameras) {
  for (const Camera* c : cameras)
    if (c->IsMain()) return c;
  return nullptr;
}

}  // namespace

GlRenderer::GlRenderer()
    : unitProgram_(Shaders::kUnitVertex, Shaders::kUnitFragment),
      quadProgram_(Shaders::kQuadVertex, Shaders::kQuadFragment) {
  // Uniform values stay with the program, so the sampler units are set once here and not per draw.
  glUseProgram(unitProgram_.Id());
  glUniform1i(unitProgram_.Uniform("u_posTex"), BakedAnimationTextures::kPositionUnit);
  glUniform1i(unitProgram_.Uniform("u_normTex"), BakedAnimationTextures::kNormalUnit);
  glUniform1i(unitProgram_.Uniform("u_poolTex"), MeshPoolTexture::kUnit);
  glUseProgram(0);
  // Gets only per-instance attributes: pooled vertices are fetched from a texture in the shader,
  // not from a vertex buffer.
  glGenVertexArrays(1, &pooledArray_);
  glGenBuffers(1, &instanceBuffer_);
  glGenBuffers(1, &quadBuffer_);
  glGenVertexArrays(1, &quadArray_);
  glBindVertexArray(quadArray_);
  // The vertex array remembers this buffer by name. Grow later replaces only the buffer's storage,
  // so the pointers set here stay valid for good.
  glBindBuffer(GL_ARRAY_BUFFER, quadBuffer_);
  constexpr auto stride = static_cast<GLsizei>(sizeof(QuadVertex));
  FloatAttribute(Shaders::kPosition, 3, stride, offsetof(QuadVertex, position));
  FloatAttribute(Shaders::kQuadUv, 2, stride, offsetof(QuadVertex, uv));
  FloatAttribute(Shaders::kQuadColor, 4, stride, offsetof(QuadVertex, color));
  FloatAttribute(Shaders::kQuadLocal, 2, stride, offsetof(QuadVertex, local));
  FloatAttribute(Shaders::kQuadRadial, 1, stride, offsetof(QuadVertex, radialFill));
  glBindVertexArray(0);

  atlasTexture_ = NewClampedTexture(GL_LINEAR);
}

GlRenderer::~GlRenderer() {
  for (auto& [name, buffers] : posed_) FreePosed(buffers);
  for (auto& [name, mesh] : meshes_) FreeMesh(mesh);
  glDeleteTextures(1, &atlasTexture_);
  glDeleteVertexArrays(1, &quadArray_);
  glDeleteVertexArrays(1, &pooledArray_);
  glDeleteBuffers(1, &quadBuffer_);
  glDeleteBuffers(1, &instanceBuffer_);
}

void GlRenderer::FreeMesh(GpuMesh& mesh) {
  glDeleteVertexArrays(1, &mesh.vertexArray);
  glDeleteBuffers(1, &mesh.vertices);
  glDeleteBuffers(1, &mesh.indices);
}

void GlRenderer::FreePosed(std::vector<PosedBuffer>& buffers) {
  for (PosedBuffer& b : buffers) {
    glDeleteVertexArrays(1, &b.vertexArray);
    glDeleteBuffers(1, &b.vertices);
  }
  buffers.clear();
}

// Where a mesh's vertices come from; the per-instance attributes are set per draw.
void GlRenderer::VertexAttributes() {
  constexpr auto stride = static_cast<GLsizei>(sizeof(MeshVertex));
  FloatAttribute(Shaders::kPosition, 3, stride, offsetof(MeshVertex, position));
  FloatAttribute(Shaders::kNormal, 3, stride, offsetof(MeshVertex, normal));
  FloatAttribute(Shaders::kColor, 4, stride, offsetof(MeshVertex, color));
}

// Replacing a mesh also drops its posed buffers and its baked clip: both were made for the old
// vertex count, and the posed ones refer to the old index buffer. ReservePosedBodies and
// AddBakedClip have to be called again afterwards.
void GlRenderer::AddMesh(const std::string& name, const MeshData& data) {
  if (auto old = meshes_.find(name); old != meshes_.end()) {
    FreeMesh(old->second);
    meshes_.erase(old);
  }
  if (auto old = posed_.find(name); old != posed_.end()) {
    FreePosed(old->second);
    posed_.erase(old);
  }
  DropBakedBodyOf(name);
  GpuMesh mesh;
  mesh.indexCount = static_cast<GLsizei>(data.indices.size());
  mesh.vertexCount = static_cast<GLsizei>(data.vertices.size());
  glGenVertexArrays(1, &mesh.vertexArray);
  glGenBuffers(1, &mesh.vertices);
  glGenBuffers(1, &mesh.indices);
  glBindVertexArray(mesh.vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, mesh.vertices);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(MeshVertex)),
               data.vertices.data(), GL_STATIC_DRAW);
  VertexAttributes();
  // The index buffer binding belongs to the bound vertex array, so this must come while
  // mesh.vertexArray is bound.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indices);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER,
               static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint32_t)),
               data.indices.data(), GL_STATIC_DRAW);
  glBindVertexArray(0);
  meshes_.emplace(name, mesh);
  missingMeshes_.erase(name);
  pool_.Add(name, data);
  // Only marked here, so loading many meshes costs one pool upload at the next Render.
  poolChanged_ = true;
}

// Drops the whole body the mesh belongs to, not the mesh alone, because the members' clips are
// stacked in one pair of textures. The other members then play no clip until they are added again.
void GlRenderer::DropBakedBodyOf(const std::string& mesh) {
  for (auto it = bakedBodies_.begin(); it != bakedBodies_.end(); ++it) {
    const std::vector<std::string>& members = it->second.members;
    if (std::find(members.begin(), members.end(), mesh) == members.end()) continue;
    for (const std::string& m : members) world_.RemoveBakedClip(m);
    // The textures are filed under the body's first member, as UploadChangedTextures does.
    baked_.Remove(members.front());
    bakedBodies_.erase(it);
    // The erase ends the iterator, and looking further is pointless, as a mesh is in one body at
    // most.
    return;
  }
}

// Returns "" when the clip was taken, else the reason it was not. Clips given the same `body` are
// stacked into one texture, each below the last; with no body name the mesh forms a body of its
// own.
std::string GlRenderer::AddBakedClip(const std::string& name, const BakedClipData& clip,
                                     const std::string& body) {
  const auto mesh = meshes_.find(name);
  if (mesh == meshes_.end()) return "there is no mesh named " + name;
  GLint maxSize = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
  // Checked before anything is dropped, so a faulty clip leaves the mesh's present one playing.
  std::string problem = CheckBakedClipData(clip, mesh->second.vertexCount, maxSize);
  if (!problem.empty()) return problem;
  DropBakedBodyOf(name);  // a mesh plays one clip
  const std::string& key = body.empty() ? name : body;
  if (const auto joined = bakedBodies_.find(key); joined != bakedBodies_.end()) {
    const BakedClipData& rows = joined->second.rows;
    // Rows can only be stacked when they are equally wide, and the sum of all frames is the
    // texture's height, which the device limits.
    if (clip.width != rows.width || clip.vertexCount != rows.vertexCount ||
        rows.timing.frames + clip.timing.frames > maxSize)
      return "its texture does not stack with the other clips of " + key;
  }
  BakedBody& b = bakedBodies_[key];
  // A new body starts with 0 frames; the lines below add the rows of this clip as they do for
  // later ones.
  if (b.members.empty()) b.rows = {clip.width, clip.vertexCount, {clip.timing.length, 0}, {}, {}};
  // The clip's first row is the number of rows before it: clips of 30 and 20 frames start at rows
  // 0 and 30 of a texture 50 high.
  const int firstRow = b.rows.timing.frames;
  b.rows.timing.frames += clip.timing.frames;
  b.rows.positions.insert(b.rows.positions.end(), clip.positions.begin(), clip.positions.end());
  b.rows.normals.insert(b.rows.normals.end(), clip.normals.begin(), clip.normals.end());
  b.members.push_back(name);
  b.uploaded = false;
  world_.SetBakedClip(name, clip.timing, firstRow, b.members.front());
  return "";
}

// Called by Render before the world is collected, so the spans given to world_ match the pool
// texture that the draws will read.
void GlRenderer::UploadChangedTextures() {
  if (poolChanged_) {
    poolTexture_.Upload(pool_);
    world_.SetPooledMeshes(pool_.Spans());
    poolChanged_ = false;
  }
  for (auto& [key, body] : bakedBodies_) {
    if (body.uploaded) continue;
    // Sends the body's full stack again. That is why `rows` is kept in memory after the upload: a
    // later clip is appended to it.
    baked_.Add(body.members.front(), body.rows);
    body.uploaded = true;
  }
}

// Makes `count` vertex buffers for bodies posed on the CPU, replacing those reserved earlier. An
// unknown mesh is ignored, so call it after AddMesh.
void GlRenderer::ReservePosedBodies(const std::string& name, int count) {
  const auto mesh = meshes_.find(name);
  if (mesh == meshes_.end()) return;
  std::vector<PosedBuffer>& buffers = posed_[name];
  FreePosed(buffers);
  const auto bytes = static_cast<GLsizeiptr>(mesh->second.vertexCount * sizeof(MeshVertex));
  for (int i = 0; i < count; ++i) {
    PosedBuffer& b = buffers.emplace_back();
    glGenVertexArrays(1, &b.vertexArray);
    glGenBuffers(1, &b.vertices);
    glBindVertexArray(b.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, b.vertices);
    // Room only; PosedVertexArray fills it in each frame the buffer is used.
    glBufferData(GL_ARRAY_BUFFER, bytes, nullptr, GL_DYNAMIC_DRAW);
    VertexAttributes();
    // Posing moves vertices but keeps the triangles, so all bodies share the mesh's own index
    // buffer.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh->second.indices);
  }
  glBindVertexArray(0);
}

// Writes the pose into a reserved buffer not yet used this frame and returns its vertex array.
// With 3 buffers and 4 posed bodies, the fourth gets the mesh's own array and appears unposed.
GLuint GlRenderer::PosedVertexArray(const std::string& name, const GpuMesh& mesh,
                                    const PosedMesh& pose) {
  const std::vector<MeshVertex>& vertices = pose.Vertices();
  const auto slots = posed_.find(name);
  PosedBuffer* free = nullptr;
  if (slots != posed_.end())
    for (PosedBuffer& b : slots->second)
      if (b.frame != frame_) {
        free = &b;
        break;
      }
  if (!free || vertices.size() != static_cast<std::size_t>(mesh.vertexCount)) {
    // insert tells whether the name is new, so the message appears once per mesh and not every
    // frame.
    if (posedReported_.insert(name).second)
      std::fprintf(stderr,
                   free ? "rearguard: a posed %s has another vertex count than its mesh; it is "
                          "drawn unposed\n"
                        : "rearguard: more posed %s bodies than reserved buffers; the others are "
                          "drawn unposed (reserve more with ReservePosedBodies)\n",
                   name.c_str());
    return mesh.vertexArray;
  }
  // Takes the buffer for this frame. Render raises frame_, which frees all of them at once without
  // a reset loop.
  free->frame = frame_;
  glBindBuffer(GL_ARRAY_BUFFER, free->vertices);
  glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vertices.size() * sizeof(MeshVertex)),
                  vertices.data());
  return free->vertexArray;
}

bool GlRenderer::LoadFont(const std::string& ttfPath) {
  FontAtlas font;
  font.Load(ttfPath);
  return UseFont(std::move(font));
}

bool GlRenderer::UseFont(FontAtlas font) {
  font_ = std::move(font);
  if (!font_.Loaded()) return false;
  atlas_.SetFont(font_);
  return true;
}

// Makes the buffer hold at least `bytes`, doubling or more when it must grow. It stays bound,
// which the callers' glBufferSubData relies on, and its old contents are gone, so everything
// needed has to be written again.
void GlRenderer::Grow(GLenum target, GLuint buffer, std::size_t bytes, std::size_t& capacity) {
  glBindBuffer(target, buffer);
  if (bytes > capacity) capacity = std::max(bytes, capacity * 2);
  // Orphaning the old storage lets the driver keep drawing last frame's data meanwhile.
  glBufferData(target, static_cast<GLsizeiptr>(capacity), nullptr, GL_STREAM_DRAW);
}

namespace {

// Counts only time this thread spent running, so waits for the driver or other processes do not
// inflate prepareSeconds.
double ThreadCpuSeconds() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) + 1e-9 * static_cast<double>(ts.tv_nsec);
}

}  // namespace

// The viewport is given in pixels from the framebuffer's bottom-left. Preparation comes in two
// timed parts, and the drawing after it uses only what they collected.
void GlRenderer::Render(const Scene& scene, int width, int height, int x, int y) {
  stats_ = {};
  ++frame_;
  glViewport(x, y, width, height);
  // glClear leaves the depth buffer untouched while depth writes are off, so they are turned on
  // first.
  glDepthMask(GL_TRUE);
  glClearColor(kSky.r, kSky.g, kSky.b, 1.0f);
  // The viewport does not limit a clear: with an offset picture the sky also fills the area beside
  // it.
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glDisable(GL_CULL_FACE);
  UploadChangedTextures();

  const double gatherStart = ThreadCpuSeconds();
  objects_.Gather(scene);
  // Runs between Gather and Collect, so the poses are up to date when draw groups are made from
  // them.
  if (posing_) posing_(objects_.posed);
  const Camera* camera = MainCamera(objects_.cameras);
  stats_.prepareSeconds += ThreadCpuSeconds() - gatherStart;
  quads_.Clear();
  glm::mat4 viewProjection(1.0f);
  const double prepareStart = ThreadCpuSeconds();
  if (camera) {
    viewProjection = camera->ProjectionMatrix() * camera->ViewMatrix();
    // The effects move on whether or not they are seen.
    particles_.Update(objects_, Time::DeltaTime());
    stats_.particles = particles_.Count();
    labels_.Build(objects_, *camera, atlas_, font_, quads_);
  }
  // Labels and UI share one vertex buffer. Quads before this index are in world space and use the
  // camera's matrix; those from it on are in pixels.
  const std::size_t worldQuads = quads_.QuadCount();
  ui_.Build(objects_, atlas_, font_, quads_);
  // Under a plain opaque rectangle over the whole view, such as a loading screen, every pixel
  // of the world would be painted over: it is neither collected nor drawn.
  const bool worldShown =
      camera && !quads_.HidesRect(worldQuads, {0.0f, 0.0f},
                                  {static_cast<float>(width), static_cast<float>(height)}, atlas_);
  if (worldShown) {
    world_.Collect(objects_);
    shadows_.Build(objects_);
  }
  stats_.prepareSeconds += ThreadCpuSeconds() - prepareStart;
  if (worldShown) {
    DrawWorld(*camera, viewProjection);
    stats_.particleDrawCalls = particles_.Draw(*camera, viewProjection, kFogRange);
  }
  // Comes after both the labels and the UI are built, since building them can put new sprites or
  // letters into the atlas.
  UploadQuads();

  glEnable(GL_BLEND);
  // Alpha has its own factors so the framebuffer stays opaque: 0.5 over 1 gives 0.5 + 1 * 0.5 = 1,
  // where the colour factors would give 0.75.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  if (worldShown) DrawQuads(0, worldQuads, viewProjection);
  // The UI ignores depth and is layered by draw order alone, so this comes after the labels.
  glDisable(GL_DEPTH_TEST);
  // One unit is one pixel, with the origin at the bottom-left of the viewport.
  const glm::mat4 pixels =
      glm::ortho(0.0f, static_cast<float>(width), 0.0f, static_cast<float>(height), -1.0f, 1.0f);
  stats_.uiDrawCalls = DrawQuads(worldQuads, quads_.QuadCount() - worldQuads, pixels);
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  glBindVertexArray(0);
}

// Opaque groups come first and fill the depth buffer. Shadows follow, and translucent groups are
// blended last, over whatever is behind them.
void GlRenderer::DrawWorld(const Camera& camera, const glm::mat4& viewProjection) {
  const std::vector<InstanceData>& instances = world_.Instances();
  const std::size_t bytes = instances.size() * sizeof(InstanceData);
  Grow(GL_ARRAY_BUFFER, instanceBuffer_, bytes, instanceCapacity_);
  glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), instances.data());

  const GLuint p = unitProgram_.Id();
  glUseProgram(p);
  glUniformMatrix4fv(unitProgram_.Uniform("u_viewProjection"), 1, GL_FALSE,
                     glm::value_ptr(viewProjection));
  glUniform3fv(unitProgram_.Uniform("u_eye"), 1, glm::value_ptr(camera.GetNode()->Position()));
  glUniform3fv(unitProgram_.Uniform("u_lightDirection"), 1, glm::value_ptr(kLightDirection));
  glUniform3fv(unitProgram_.Uniform("u_lightColor"), 1, glm::value_ptr(kLightColor));
  glUniform3fv(unitProgram_.Uniform("u_ambient"), 1, glm::value_ptr(kAmbient));
  glUniform3fv(unitProgram_.Uniform("u_fogColor"), 1, glm::value_ptr(kSky));
  glUniform2fv(unitProgram_.Uniform("u_fogRange"), 1, glm::value_ptr(kFogRange));

  poolTexture_.Bind();
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_BLEND);
  DrawGroups(false);
  stats_.shadowDrawCalls = shadows_.Draw(viewProjection, camera.GetNode()->Position(), kFogRange);
  stats_.shadows = shadows_.Count();
  // The shadow pass may leave another program in use, and DrawGroups sets its uniforms on the
  // current one.
  glUseProgram(p);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  // Translucent surfaces are still tested against depth but do not write it, so one does not cut
  // holes into another drawn later.
  glDepthMask(GL_FALSE);
  DrawGroups(true);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
}

// Draws one of the two passes; each group belongs to exactly one. A tint alpha of 0.65, as for
// "Heal", is drawn when `translucent` is true, and an alpha of 1 when it is false.
void GlRenderer::DrawGroups(bool translucent) {
  for (const DrawGroup& group : world_.Groups()) {
    const MaterialStyle style = StyleOf(group.material);
    if ((style.tint.a < 1.0f) != translucent) continue;
    const auto mesh = meshes_.find(*group.mesh);
    if (mesh == meshes_.end()) {
      // Reported once per name, though the group is skipped every frame.
      if (missingMeshes_.insert(*group.mesh).second)
        std::fprintf(stderr, "rearguard: no mesh named %s; those objects are not drawn\n",
                     group.mesh->c_str());
      continue;
    }
    glUniform4fv(unitProgram_.Uniform("u_tint"), 1, glm::value_ptr(style.tint));
    glUniform1f(unitProgram_.Uniform("u_emissive"), style.emissive);
    glUniform1f(unitProgram_.Uniform("u_rim"), style.rim);
    if (group.pooledVertices > 0)
      SubmitPooledGroup(group);
    else
      SubmitGroup(group, mesh->second);
    ++stats_.meshDrawCalls;
    stats_.instances += static_cast<int>(group.count);
  }
}

void GlRenderer::SubmitGroup(const DrawGroup& group, const GpuMesh& mesh) {
  // Falls back to the plain vertices when the group asks for a clip but no textures are found.
  const bool baked = group.baked && baked_.Bind(*group.mesh);
  glUniform1i(unitProgram_.Uniform("u_baked"), baked ? 1 : 0);
  glUniform1i(unitProgram_.Uniform("u_pooled"), 0);
  glBindVertexArray(group.posed ? PosedVertexArray(*group.mesh, mesh, *group.posed)
                                : mesh.vertexArray);
  // Must follow PosedVertexArray, which binds its own vertex buffer: the attribute pointers set
  // next record whichever buffer is bound.
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  InstanceAttributes(group.first);
  glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr,
                          static_cast<GLsizei>(group.count));
  // 36 indices and 10 instances count as 120 triangles.
  stats_.triangles += mesh.indexCount / 3 * static_cast<int>(group.count);
}

// Draws instances of different meshes in one call. Each instance is run with the group's
// pooledVertices, whatever the size of its own mesh.
void GlRenderer::SubmitPooledGroup(const DrawGroup& group) {
  // Changing the pool's layout stops the build here, as a reminder that the shader has the same
  // numbers written in.
  static_assert(MeshPool::kRowTexels == 1024 && MeshPool::kTexelsPerVertex == 3,
                "the unit shader reads the pool with this layout");
  glUniform1i(unitProgram_.Uniform("u_baked"), 0);
  glUniform1i(unitProgram_.Uniform("u_pooled"), 1);
  glBindVertexArray(pooledArray_);
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  InstanceAttributes(group.first);
  glDrawArraysInstanced(GL_TRIANGLES, 0, group.pooledVertices, static_cast<GLsizei>(group.count));
  // Each instance shows only its own mesh's triangles.
  const std::vector<InstanceData>& instances = world_.Instances();
  // params.z carries the vertex count of the instance's own mesh: 120 vertices add 40 triangles,
  // even if the group runs 300 per instance.
  for (std::size_t i = group.first; i < group.first + group.count; ++i)
    stats_.triangles += static_cast<int>(instances[i].params.z) / 3;
}

void GlRenderer::UploadQuads() {
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, atlasTexture_);
  if (atlas_.Dirty()) {
    // Only the changed rows: a sprite shown for the first time sends its own rows, not the
    // whole texture, unless the texture must grow, which takes every row kept.
    RowSpan rows = atlas_.DirtyRows();
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    if (const int height = atlas_.TextureHeight(); height != atlasHeight_) {
      // New storage starts without the old texels, so every stored row is sent again below, not
      // just the changed ones.
      glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, UiAtlas::kSize, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                   nullptr);
      atlasHeight_ = height;
      rows = {0, atlas_.StoredRows()};
    }
    glTexSubImage2D(
        GL_TEXTURE_2D, 0, 0, rows.first, UiAtlas::kSize, rows.count, GL_RGBA, GL_UNSIGNED_BYTE,
        atlas_.Pixels().data() + static_cast<std::size_t>(rows.first) * UiAtlas::kSize * 4);
    // Clears the changed rows, so the next frame sends nothing unless the atlas changes again.
    atlas_.MarkUploaded();
  }
  const std::vector<QuadVertex>& vertices = quads_.Vertices();
  const std::size_t bytes = vertices.size() * sizeof(QuadVertex);
  Grow(GL_ARRAY_BUFFER, quadBuffer_, bytes, quadCapacity_);
  glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), vertices.data());
}

// Draws a range of quads under the given matrix and returns the number of draw calls made, 0 or 1.
// Blending and depth state are the caller's to set.
int GlRenderer::DrawQuads(std::size_t first, std::size_t count, const glm::mat4& projection) {
  if (count == 0) return 0;
  glUseProgram(quadProgram_.Id());
  glUniformMatrix4fv(quadProgram_.Uniform("u_projection"), 1, GL_FALSE, glm::value_ptr(projection));
  glUniform1i(quadProgram_.Uniform("u_atlas"), 0);
  const AtlasSampling sampling = atlas_.Sampling();
  const glm::vec2 rows(sampling.spriteShift, sampling.scale);
  glUniform2fv(quadProgram_.Uniform("u_atlasRows"), 1, glm::value_ptr(rows));
  glBindVertexArray(quadArray_);
  // Each quad is two triangles of separate vertices, six in all: first 3 and count 2 draw vertices
  // 18..29.
  glDrawArrays(GL_TRIANGLES, static_cast<GLint>(first * 6), static_cast<GLsizei>(count * 6));
  ++stats_.quadDrawCalls;
  stats_.quads += static_cast<int>(count);
  stats_.triangles += static_cast<int>(count) * 2;
  return 1;
}

}  // namespace Ostrel::Platform
