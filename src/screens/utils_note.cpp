/*
 * Picks one loading tip at random; the returned view points at a string literal, so it stays valid
 * for the whole program.
 */
#include "screens/utils_note.h"

#include <array>

#include "foundation/utils_random.h"

namespace Ostrel::Kv::Utils {

std::string_view GetNoteMsg() {
  static constexpr std::array<std::string_view, 4> kNotes = {
      "The more units there are, the slower they move horizontally.",
      "Landing on a mine can kill both enemies and your units.",
      "Use the 'Wall Phasing' item to help your units pass through walls.",
      "Use the 'Mine Walker' item to become immune to mines.",
  };
  // The upper limit follows the array's size, so a tip added there joins the draw.
  return kNotes[static_cast<std::size_t>(GetRandom().Next(0, static_cast<int>(kNotes.size())))];
}

}  // namespace Ostrel::Kv::Utils
