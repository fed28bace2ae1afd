// JSON text parsed as nlohmann::json::parse does, with a failure kept instead of thrown, so
// builds without exceptions report it the same way. Only files that read JSON include this.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>

namespace Ostrel::Platform {

struct JsonParseError {
  bool failed = false;
  bool syntax = false;  // a syntax error; else a number beyond double range, and the like
  size_t byte = 0;      // where parsing stopped
  std::string what;     // the JSON library's message
};

namespace Detail {
struct JsonErrorKeeper : nlohmann::detail::json_sax_dom_parser<nlohmann::json> {
  JsonErrorKeeper(nlohmann::json& root, JsonParseError& error)
      : json_sax_dom_parser(root, /*allow_exceptions=*/false), error_(error) {}

  template <class Error>
  bool parse_error(size_t byte, const std::string&, const Error& e) {
    error_ = {true, std::is_same_v<Error, nlohmann::detail::parse_error>, byte, e.what()};
    return false;
  }

  JsonParseError& error_;
};
}  // namespace Detail

inline nlohmann::json ParseJson(const std::string& text, JsonParseError& error) {
  nlohmann::json root;
  error = {};
  Detail::JsonErrorKeeper keeper(root, error);
  nlohmann::json::sax_parse(text, &keeper);
  if (error.failed) return nlohmann::json();
  return root;  // moved: a copy of a deeply nested document would recurse as deep
}

}  // namespace Ostrel::Platform
