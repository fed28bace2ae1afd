/*
 * Clones a pool entry's template and binds the entry's settings to its fields.
 */
#include "foundation/pool_object.h"

#include "platform/core/scene.h"

namespace Ostrel::Kv {

Platform::Node* PoolObject::CreateObject() const {
  // The copy is made by the template's own scene, whichever scene is current.
  return sourceTemplate->GetScene()->CopyNode(*sourceTemplate, forceParent ? root : nullptr);
}

void PoolObject::Describe(Platform::FieldList<PoolObject>& f) {
  // sourceTemplate is required because CreateObject and PoolManager::Init dereference it without a
  // null check.
  f.Field("root", &PoolObject::root)
      .Required("sourceTemplate", &PoolObject::sourceTemplate)
      .Count("amount", &PoolObject::amount, kMaxPoolAmount)
      .Field("forceParent", &PoolObject::forceParent)
      .Field("forceActive", &PoolObject::forceActive)
      .Field("capped", &PoolObject::capped);
}

}  // namespace Ostrel::Kv
