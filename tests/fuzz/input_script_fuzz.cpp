// libFuzzer target: any bytes given to the input-script parser either give events or are refused
// with an InputScriptError naming the line. A crash, a sanitizer report or any other exception
// is a finding.
#include <cstddef>
#include <cstdint>
#include <string>

#include "app/input_script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace Ostrel::Kv::App;
  const SceneIndexOf sceneIndexOf = [](const std::string& name) {
    return name == "home" ? 0 : name == "game" ? 1 : -1;
  };
  try {
    ParseInputScript(std::string(reinterpret_cast<const char*>(data), size), "fuzz.jsonl",
                     sceneIndexOf);
  } catch (const InputScriptError&) {
  }
  return 0;
}
