/*
 * Adds numeric options to a CLI11 app, with the range check and the assignment built from one
 * parse function. The integer overloads go through AddWhole to ParseWhole, while the double
 * overload hands ParseNumber straight to AddParsed. Both parsers return nullopt for anything but a
 * complete number within the bounds, and that is what turns into the error message.
 */
#include "app/ranged_option.h"

#include <CLI/CLI.hpp>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <sstream>

namespace Ostrel::Kv::App {
namespace {

template <class T>
std::string Bound(T value) {
  std::ostringstream text;
  text.precision(15);  // 1000000000, not 1e+09
  text << value;
  return text.str();
}

// The check and the assignment share one parse; the check runs first, so the callback always
// sees a valid value.
template <class T, class Parse>
CLI::Option* AddParsed(CLI::App& app, const std::string& name, T& target, const std::string& what,
                       const std::string& help, Parse parse) {
  // The callback holds target by reference, so target must outlive the app's parsing; the parse
  // function and the message text are copied.
  return app
      .add_option_function<std::string>(
          name,
          [&target, parse](const std::string& text) { target = static_cast<T>(*parse(text)); },
          help)
      ->check(CLI::Validator(
          [what, parse](std::string& text) {
            // CLI11 takes an empty string from a validator as success and any other text as the
            // error.
            return parse(text) ? std::string() : "expected " + what + ", got '" + text + "'";
          },
          ""))
      ->type_name("N");
}

template <class T>
CLI::Option* AddWhole(CLI::App& app, const std::string& name, T& target, T lo, T hi,
                      const std::string& help) {
  const std::string what = "a whole number from " + Bound(lo) + " to " + Bound(hi);
  // Bounds and value are compared as int64_t, which holds every int and uint32_t, before AddParsed
  // casts to T. For a uint32_t option with hi 4294967295, the input 4294967296 is therefore
  // refused instead of wrapping to 0.
  return AddParsed(app, name, target, what, help, [lo, hi](const std::string& text) {
    return ParseWhole(text, static_cast<int64_t>(lo), static_cast<int64_t>(hi));
  });
}

}  // namespace

std::optional<int64_t> ParseWhole(std::string_view text, int64_t lo, int64_t hi) {
  int64_t value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // from_chars skips no spaces and accepts no plus sign. It stops at the first character it cannot
  // use, so "12x" leaves ptr at the x and is refused; a number too large for int64_t sets ec.
  if (text.empty() || ec != std::errc() || ptr != end || value < lo || value > hi)
    return std::nullopt;
  return value;
}

// strtod rather than from_chars: floating-point from_chars is missing from older C++ libraries.
std::optional<double> ParseNumber(const std::string& text, double lo, double hi) {
  // strtod would skip leading white space by itself, so that is refused here. The cast matters
  // because isspace is undefined for negative char values.
  if (text.empty() || std::isspace(static_cast<unsigned char>(text.front()))) return std::nullopt;
  char* end = nullptr;
  const double value = std::strtod(text.c_str(), &end);
  // The isfinite test is needed for "nan", since NaN makes both range comparisons false and would
  // pass them. It also stops "inf" when a bound is infinite. Trailing text such as the s in "1.5s"
  // leaves end short of the string's end.
  if (end != text.c_str() + text.size() || !std::isfinite(value) || value < lo || value > hi)
    return std::nullopt;
  return value;
}

CLI::Option* AddRangedOption(CLI::App& app, const std::string& name, int64_t& target, int64_t lo,
                             int64_t hi, const std::string& help) {
  return AddWhole(app, name, target, lo, hi, help);
}

CLI::Option* AddRangedOption(CLI::App& app, const std::string& name, int& target, int lo, int hi,
                             const std::string& help) {
  return AddWhole(app, name, target, lo, hi, help);
}

CLI::Option* AddRangedOption(CLI::App& app, const std::string& name, uint32_t& target, uint32_t lo,
                             uint32_t hi, const std::string& help) {
  return AddWhole(app, name, target, lo, hi, help);
}

CLI::Option* AddRangedOption(CLI::App& app, const std::string& name, double& target, double lo,
                             double hi, const std::string& help) {
  const std::string what = "a number from " + Bound(lo) + " to " + Bound(hi);
  return AddParsed(app, name, target, what, help,
                   [lo, hi](const std::string& text) { return ParseNumber(text, lo, hi); })
      ->type_name("S");
}

}  // namespace Ostrel::Kv::App
