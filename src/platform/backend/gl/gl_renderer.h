// Draws a scene with OpenGL ES 3.0: the world through the main camera (mesh renderers batched
// per mesh and material into instanced draw calls fed from one instance buffer rewritten each
// frame), then the world's sprites and labels, then the canvases, both from one atlas texture.
// Bodies with a baked clip read their vertices from its textures at their "_DT" rows; bodies
// posed by code draw from their own vertex buffers, reserved up front; small static meshes
// read theirs from the mesh pool's texture, so a material draws them all in one call.
// Every GL object is made up front or grown in place; drawing a frame creates none.
// Needs a current GLES 3 context for its whole life.
#pragma once

#include <GLES3/gl3.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/backend/gl/baked_animation_textures.h"
#include "platform/backend/gl/gl_shader.h"
#include "platform/backend/gl/mesh_pool_texture.h"
#include "platform/backend/gl/particle_pass.h"
#include "platform/backend/gl/shadow_pass.h"
#include "platform/core/scene.h"
#include "platform/render/baked_animation.h"
#include "platform/render/camera.h"
#include "platform/render/frame_objects.h"
#include "platform/render/mesh_data.h"
#include "platform/render/mesh_pool.h"
#include "platform/render/posed_mesh.h"
#include "platform/render/quad_batch.h"
#include "platform/render/world_batch.h"
#include "platform/render/world_labels.h"
#include "platform/ui/font_atlas.h"
#include "platform/ui/ui_atlas.h"
#include "platform/ui/ui_pass.h"

namespace Ostrel::Platform {

struct RenderStats {
  int meshDrawCalls = 0;
  int instances = 0;
  int quadDrawCalls = 0;
  int uiDrawCalls = 0;  // of the quad draws, those of the canvases over the world
  int quads = 0;
  int triangles = 0;
  int shadowDrawCalls = 0;
  int shadows = 0;
  int particleDrawCalls = 0;
  int particles = 0;
  // Thread CPU time spent collecting what to draw (instances, shadows, particles, labels, UI
  // quads), without the GL calls that upload and draw it.
  double prepareSeconds = 0.0;

  int DrawCalls() const {
    return meshDrawCalls + shadowDrawCalls + particleDrawCalls + quadDrawCalls;
  }
  // The draws of the 3D world: meshes, shadows, particles, world sprites and labels.
  int WorldDrawCalls() const { return DrawCalls() - uiDrawCalls; }
};

class GlRenderer {
 public:
  // Throws std::runtime_error when the shaders do not build.
  GlRenderer();
  ~GlRenderer();
  GlRenderer(const GlRenderer&) = delete;
  GlRenderer& operator=(const GlRenderer&) = delete;

  // Uploads a mesh under a name renderers use; a second mesh of the same name replaces it
  // (and drops what was added for the old one below, and the clips of its body).
  void AddMesh(const std::string& name, const MeshData& mesh);
  // The baked clip an added mesh plays from its objects' "_DT". Meshes added under one `body`
  // (meshes of one model: the same vertices and triangles) share one pair of textures, their
  // clips stacked row on row, and draw together, as the body's first mesh, one draw call per
  // material instead of one per mesh; without a body a mesh is a body of its own. Returns ""
  // when taken, else why not (no such mesh, other vertex count, inconsistent sizes, a clip
  // that does not stack with its body's); the mesh then stays static.
  std::string AddBakedClip(const std::string& mesh, const BakedClipData& clip,
                           const std::string& body = {});
  // Vertex buffers for up to `count` objects of an added mesh drawn from their own PosedMesh
  // vertices at once; more than that show the mesh as it is (reported once).
  void ReservePosedBodies(const std::string& mesh, int count);
  // The font texts are drawn with; without one, texts are skipped.
  bool LoadFont(const std::string& ttfPath);
  // The same with a font already baked (false, and no font, when it is not loaded).
  bool UseFont(FontAtlas font);

  // Runs in each Render once the scene's objects are gathered, before their meshes are
  // collected, with the frame's posed meshes: code that poses bodies writes their vertices
  // there, only in frames that draw. Its time counts as preparing the frame.
  void SetPosing(std::function<void(const std::vector<PosedMesh*>&)> pose) {
    posing_ = std::move(pose);
  }

  // Draws the frame into the current framebuffer, width x height pixels from (x, y).
  void Render(const Scene& scene, int width, int height, int x = 0, int y = 0);
  const RenderStats& LastFrame() const { return stats_; }

 private:
  struct GpuMesh {
    GLuint vertexArray = 0;
    GLuint vertices = 0;
    GLuint indices = 0;
    GLsizei indexCount = 0;
    GLsizei vertexCount = 0;
  };
  // The stacked clips of one body, kept to upload again when another member joins.
  struct BakedBody {
    std::vector<std::string> members;  // the first is the mesh they all draw as
    BakedClipData rows;
    bool uploaded = false;  // false while its textures miss a member that joined
  };
  struct PosedBuffer {
    GLuint vertexArray = 0;
    GLuint vertices = 0;
    std::uint64_t frame = 0;  // the frame it last drew in
  };

  void DrawWorld(const Camera& camera, const glm::mat4& viewProjection);
  void DrawGroups(bool translucent);
  // Binds where the group's vertices come from and draws it (the style is set).
  void SubmitGroup(const DrawGroup& group, const GpuMesh& mesh);
  void SubmitPooledGroup(const DrawGroup& group);
  // Returns the draw calls made (0 or 1).
  int DrawQuads(std::size_t first, std::size_t count, const glm::mat4& projection);
  void UploadQuads();
  // Meshes and clips join one by one at load time; their textures are sent once before the
  // next frame draws, not again for every member.
  void UploadChangedTextures();
  static void Grow(GLenum target, GLuint buffer, std::size_t bytes, std::size_t& capacity);
  static void VertexAttributes();
  static void FreeMesh(GpuMesh& mesh);
  // Forgets the clips of the body the mesh belongs to, if any.
  void DropBakedBodyOf(const std::string& mesh);
  static void FreePosed(std::vector<PosedBuffer>& buffers);
  // The vertex array that draws the posed object this frame: a free reserved buffer holding its
  // vertices, or the mesh's own when none is free or the vertices do not fit.
  GLuint PosedVertexArray(const std::string& name, const GpuMesh& mesh, const PosedMesh& pose);

  GlProgram unitProgram_;
  GlProgram quadProgram_;
  std::unordered_map<std::string, GpuMesh> meshes_;
  std::unordered_set<std::string> missingMeshes_;
  BakedAnimationTextures baked_;  // by the first mesh of each body
  std::unordered_map<std::string, BakedBody> bakedBodies_;
  std::unordered_map<std::string, std::vector<PosedBuffer>> posed_;
  std::unordered_set<std::string> posedReported_;
  MeshPool pool_;
  MeshPoolTexture poolTexture_;
  bool poolChanged_ = true;  // the texture and the batch have not taken the pool's meshes yet
  GLuint pooledArray_ = 0;   // no vertex buffers: pooled groups read only instance attributes
  std::uint64_t frame_ = 0;
  GLuint instanceBuffer_ = 0;
  std::size_t instanceCapacity_ = 0;
  GLuint quadArray_ = 0;
  GLuint quadBuffer_ = 0;
  std::size_t quadCapacity_ = 0;
  GLuint atlasTexture_ = 0;
  int atlasHeight_ = 0;  // the rows the texture has storage for

  FrameObjects objects_;
  std::function<void(const std::vector<PosedMesh*>&)> posing_;
  FontAtlas font_;
  UiAtlas atlas_;
  WorldBatch world_;
  WorldLabels labels_;
  ShadowPass shadows_;
  ParticlePass particles_;
  UiPass ui_;
  QuadBatch quads_;
  RenderStats stats_;
};

}  // namespace Ostrel::Platform
