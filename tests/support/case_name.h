// Readable names for value-parameterised test cases (gtest allows only letters, digits and
// underscores): numbers as "9p5" / "Minus1", gate kinds by name.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "foundation/constant.h"

namespace Ostrel::Kv::Testing {

// Up to two decimals: 9.5 -> "9p5", -1 -> "Minus1", 0.25 -> "0p25", 0.05 -> "0p05".
inline std::string CaseNumber(float value) {
  const long hundredths = std::lround(std::fabs(value) * 100.0f);
  std::string out = value < 0.0f ? "Minus" : "";
  out += std::to_string(hundredths / 100);
  const long fraction = hundredths % 100;
  if (fraction % 10 != 0) {
    out += (fraction < 10 ? "p0" : "p") + std::to_string(fraction);
  } else if (fraction != 0) {
    out += "p" + std::to_string(fraction / 10);
  }
  return out;
}

inline std::string CaseName(BuffType type) {
  static const char* const kNames[] = {"Multifly", "Plus",   "Divide", "Minus",
                                       "FireRate", "Damage", "Crit",   "PeneRate",
                                       "Turret",   "Spike",  "Wall",   "Mine"};
  return kNames[static_cast<int>(type)];
}

// Names each case as gtest prints it: a case type's PrintTo writes its test name, so the test
// list and a failure's "where GetParam() = ..." say the same, never the case's raw bytes.
struct NameAsPrinted {
  template <class Case>
  std::string operator()(const testing::TestParamInfo<Case>& info) const {
    return testing::PrintToString(info.param);
  }
};

}  // namespace Ostrel::Kv::Testing
