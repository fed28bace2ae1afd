// The squad's four timed stat buffs, shared by every soldier: soldiers read the current values
// through one reference, so a buff acts on the whole squad at once, newcomers included.
#pragma once

#include <string>

#include "foundation/constant.h"
#include "squad/stat_buff.h"

namespace Ostrel::Kv {

class StatBuffs {
 public:
  // events may be null: nothing listens.
  explicit StatBuffs(BuffEvents* events);

  // Gains or refreshes the buff of a stat type and publishes it with its notice; false (and no
  // effect) for every other type.
  bool AddBuff(BuffType type);
  // The notice shown on gaining a stat buff, e.g. "Attack +20%"; empty for other types.
  static std::string Notice(BuffType type);
  void Update(float dt);

  float FireRate() const { return fireRate.Value; }  // fraction: 0.5 = half as many shots again
  float Damage() const { return damage.Value; }      // attack bonus in percent
  float Crit() const { return crit.Value; }          // crit chance bonus in percentage points
  float PeneRate() const { return peneRate.Value; }  // percent; nothing consumes it yet

  StatBuff fireRate;
  StatBuff damage;
  StatBuff crit;
  StatBuff peneRate;
  BuffEvents* events;
};

}  // namespace Ostrel::Kv
