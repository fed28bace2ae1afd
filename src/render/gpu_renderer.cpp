/*
 * Each setter edits the kept property block and then has Apply send the whole block. With no
 * renderer wrapped the change is only stored, and it reaches a renderer with the first setter call
 * after Refresh.
 */
#include "render/gpu_renderer.h"

#include <stdexcept>

#include "foundation/constant.h"
#include "platform/core/fail.h"

namespace Ostrel::Kv {

namespace {

// Fails for a null node as well as for one without a Renderer, so the node constructor never wraps
// null.
Platform::Renderer* RendererOn(Platform::Node* node) {
  Platform::Renderer* r = node ? node->GetComponent<Platform::Renderer>() : nullptr;
  if (!r)
    Platform::Fail(std::logic_error("GPURenderer: node '" +
                                    (node ? node->Path() : std::string("null")) +
                                    "' has no Renderer; add one to the template"));
  return r;
}

}  // namespace

GPURenderer::GPURenderer(Platform::Node* node) : renderer(RendererOn(node)) {}

// Unlike the node constructor this accepts null; the setters then touch only the block.
GPURenderer::GPURenderer(Platform::Renderer* r) : renderer(r) {}

void GPURenderer::SetColor(const Platform::Color& color) {
  static const int colorId = Platform::PropertyId(ShaderParam::Color);
  propertyBlock.SetColor(colorId, color);
  Apply();
}

void GPURenderer::SetFloat(std::string_view name, float value) {
  SetFloat(Platform::PropertyId(name), value);
}

void GPURenderer::SetFloat(int propertyId, float value) {
  propertyBlock.SetFloat(propertyId, value);
  Apply();
}

void GPURenderer::SetActive(bool value) {
  if (renderer) renderer->GetNode()->SetActive(value);
}

void GPURenderer::Apply() {
  if (renderer) renderer->SetPropertyBlock(propertyBlock);
}

}  // namespace Ostrel::Kv
