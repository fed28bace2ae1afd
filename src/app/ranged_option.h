// Numeric command-line options with an allowed range. A value that is not a plain number, or lies
// outside the range, is refused with a message that names the option and the range:
//   --frames: expected a whole number from 0 to 9223372036854775807, got 'abc'
// Whole numbers are plain decimal digits; other numbers are decimals without a unit.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace CLI {
class App;
class Option;
}  // namespace CLI

namespace Ostrel::Kv::App {

std::optional<int64_t> ParseWhole(std::string_view text, int64_t lo, int64_t hi);
std::optional<double> ParseNumber(const std::string& text, double lo, double hi);

// Each adds the option to app, writing the parsed value to target; help says what it does.
CLI::Option* AddRangedOption(CLI::App& app, const std::string& name, int64_t& target, int64_t lo,
                             int64_t hi, const std::string& help);
CLI::Option* AddRangedOption(CLI::App& app, const std::string& name, int& target, int lo, int hi,
                             const std::string& help);
CLI::Option* AddRangedOption(CLI::App& app, const std::string& name, uint32_t& target, uint32_t lo,
                             uint32_t hi, const std::string& help);
CLI::Option* AddRangedOption(CLI::App& app, const std::string& name, double& target, double lo,
                             double hi, const std::string& help);

}  // namespace Ostrel::Kv::App
