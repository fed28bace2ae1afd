/*
 * Looks up the value and notice text of a stat type and drives the matching timed buff. AddBuff
 * starts the buff and publishes its gain; the expiry is published by the StatBuff itself, through
 * the same events pointer.
 */
#include "squad/stat_buffs.h"

#include <cmath>

namespace Ostrel::Kv {

namespace {

struct BuffSpec {
  float value;       // what the buff's Value becomes
  const char* head;  // notice text before the number
  float shown;       // the number in the notice
};

// The fire-rate bonus runs as a fraction, the others as percent or percentage points; every
// notice shows the percent figure.
bool SpecOf(BuffType type, BuffSpec& out) {
  switch (type) {
    case BuffType::FireRate:
      // A constant of 50 would run as 0.5 and be shown as 50.
      out = {Constant::FIRE_RATE_BUFF_VALUE / 100.0f, "Fire rate +",
             Constant::FIRE_RATE_BUFF_VALUE};
      return true;
    case BuffType::Damage:
      out = {Constant::DAMAGE_BUFF_VALUE, "Attack +", Constant::DAMAGE_BUFF_VALUE};
      return true;
    case BuffType::Crit:
      out = {Constant::CRIT_BUFF_VALUE, "Crit rate +", Constant::CRIT_BUFF_VALUE};
      return true;
    case BuffType::PeneRate:
      out = {Constant::PENE_RATE_BUFF_VALUE, "Penestration chance +",
             Constant::PENE_RATE_BUFF_VALUE};
      return true;
    default:
      // Leaves out unset, so callers must test the result before reading it.
      return false;
  }
}

}  // namespace

StatBuffs::StatBuffs(BuffEvents* events)
    : fireRate(BuffType::FireRate, events),
      damage(BuffType::Damage, events),
      crit(BuffType::Crit, events),
      peneRate(BuffType::PeneRate, events),
      events(events) {}

std::string StatBuffs::Notice(BuffType type) {
  BuffSpec spec;
  if (!SpecOf(type, spec)) return {};
  // Rounding to a whole number keeps decimals out of the text: 20.0 gives "20", where
  // std::to_string on the float would give "20.000000".
  return spec.head + std::to_string(std::lrint(spec.shown)) + "%";
}

bool StatBuffs::AddBuff(BuffType type) {
  BuffSpec spec;
  if (!SpecOf(type, spec)) return false;
  // The last branch can stand for PeneRate because SpecOf has turned away the other types. A type
  // added to SpecOf needs its own branch here too.
  StatBuff& buff = type == BuffType::FireRate ? fireRate
                   : type == BuffType::Damage ? damage
                   : type == BuffType::Crit   ? crit
                                              : peneRate;
  // Started before publishing, so the hooks see the new value and the full time.
  buff.Add(spec.value, Constant::STAT_BUFF_TIME);
  if (events) {
    if (events->changed) events->changed(&buff, true);
    if (events->notice) events->notice(Notice(type));
  }
  return true;
}

void StatBuffs::Update(float dt) {
  fireRate.Update(dt);
  damage.Update(dt);
  crit.Update(dt);
  peneRate.Update(dt);
}

}  // namespace Ostrel::Kv
