/*
 * Binds a settings entry's two keys to PoolCapacity's fields, with kMaxPoolAmount as capacity's
 * limit.
 */
#include "foundation/pool_capacity.h"

#include "foundation/pool_object.h"

namespace Ostrel::Kv {

void PoolCapacity::Describe(Platform::FieldList<PoolCapacity>& f) {
  f.Field("pool", &PoolCapacity::pool).Count("capacity", &PoolCapacity::capacity, kMaxPoolAmount);
}

}  // namespace Ostrel::Kv
