// One entry of the gate table: the kind of gate and its number (the factor, addend, divisor or
// subtrahend of a head-count gate; 1 for every other kind).
#pragma once

#include "foundation/constant.h"

namespace Ostrel::Kv {

struct BuffData {
  BuffType type = BuffType::Plus;
  int amount = 1;

  friend bool operator==(const BuffData&, const BuffData&) = default;
};

}  // namespace Ostrel::Kv
