#include "foundation/pool_object.h"

#include "platform/core/scene.h"

namespace Ostrel::Kv {

Platform::Node* PoolObject::CreateObject() const {
  return sourceTemplate->GetScene()->Instantiate(*sourceTemplate, forceParent ? root : nullptr);
}

void PoolObject::Describe(Platform::FieldList<PoolObject>& f) {
  f.Field("root", &PoolObject::root)
      .Field("sourceTemplate", &PoolObject::sourceTemplate)
      .Field("amount", &PoolObject::amount)
      .Field("forceParent", &PoolObject::forceParent)
      .Field("forceActive", &PoolObject::forceActive)
      .Field("capacity", &PoolObject::capacity);
}

}  // namespace Ostrel::Kv
