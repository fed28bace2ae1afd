// The one door to the C library's transcendental functions. IEEE fixes the results of + - * /
// and sqrt, but not of sin, exp or pow: each libm rounds them its own way (Android's is not
// glibc's). Everything that feeds a seeded run, a baked texture or a drawn asset calls these,
// never std:: directly, so matching another platform's results is a change to this file only.
#pragma once

#include <cmath>

namespace Ostrel::Platform::Libm {

inline float Sin(float x) {
  return std::sin(x);
}
inline float Cos(float x) {
  return std::cos(x);
}
inline float Tan(float x) {
  return std::tan(x);
}
inline float Asin(float x) {
  return std::asin(x);
}
inline float Acos(float x) {
  return std::acos(x);
}
inline float Atan2(float y, float x) {
  return std::atan2(y, x);
}
inline float Exp(float x) {
  return std::exp(x);
}
inline float Pow(float base, float exponent) {
  return std::pow(base, exponent);
}
inline float Tanh(float x) {
  return std::tanh(x);
}
inline float Cbrt(float x) {
  return std::cbrt(x);
}
inline float Hypot(float x, float y) {
  return std::hypot(x, y);
}

}  // namespace Ostrel::Platform::Libm
