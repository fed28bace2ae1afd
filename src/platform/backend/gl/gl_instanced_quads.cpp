/*
 * Draws many copies of one quad from a single instance buffer. The constructor records the corners
 * and the per-instance slots in a vertex array, Upload replaces the whole buffer, and Draw points
 * the slots at a slice of it.
 */
#include "platform/backend/gl/gl_instanced_quads.h"

#include <algorithm>
#include <array>

namespace Ostrel::Platform {
namespace {
constexpr std::array<float, 8> kCorners = {-1, -1, 1, -1, -1, 1, 1, 1};  // a triangle strip
}  // namespace

GlInstancedQuads::GlInstancedQuads(std::size_t instanceBytes,
                                   std::initializer_list<Attribute> attributes)
    : stride_(instanceBytes), attributes_(attributes) {
  glGenVertexArrays(1, &vertexArray_);
  glGenBuffers(1, &corners_);
  glGenBuffers(1, &instances_);
  glBindVertexArray(vertexArray_);
  glBindBuffer(GL_ARRAY_BUFFER, corners_);
  glBufferData(GL_ARRAY_BUFFER, sizeof(kCorners), kCorners.data(), GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
  for (const Attribute& a : attributes_) {
    glEnableVertexAttribArray(a.slot);
    // The slot steps once per instance, not once per corner. Its pointer is left to Draw, as it
    // depends on the first instance.
    glVertexAttribDivisor(a.slot, 1);
  }
  glBindVertexArray(0);
}

GlInstancedQuads::~GlInstancedQuads() {
  glDeleteVertexArrays(1, &vertexArray_);
  glDeleteBuffers(1, &corners_);
  glDeleteBuffers(1, &instances_);
}

void GlInstancedQuads::Upload(const void* instances, std::size_t count) {
  const std::size_t bytes = count * stride_;
  glBindBuffer(GL_ARRAY_BUFFER, instances_);
  // At least doubles when it grows: from 1000 bytes, a need of 1200 gives 2000 and a need of 5000
  // gives 5000.
  if (bytes > capacity_) capacity_ = std::max(bytes, capacity_ * 2);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity_), nullptr, GL_STREAM_DRAW);
  glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), instances);
}

void GlInstancedQuads::Draw(std::size_t first, std::size_t count) {
  if (count == 0) return;
  glBindVertexArray(vertexArray_);
  glBindBuffer(GL_ARRAY_BUFFER, instances_);
  // GLES 3.0 has no base instance, so the attributes are pointed at the first one instead.
  for (const Attribute& a : attributes_)
    glVertexAttribPointer(a.slot, a.floats, GL_FLOAT, GL_FALSE, static_cast<GLsizei>(stride_),
                          reinterpret_cast<const void*>(first * stride_ + a.offset));
  glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(count));
  glBindVertexArray(0);
}

}  // namespace Ostrel::Platform
