/*
 * Converts baked clips to and from a checked byte image, and keeps the text list of their names.
 * Writing runs CheckBakedClip, EncodeBakedClip and WriteWhole in that order; reading looks at the
 * header alone first, compares the size it implies with the real one, and only then loads the rest
 * for DecodeBakedClip. CheckSizes serves both directions, so the writer and the reader hold a clip
 * to the same size limits. Failures come back as false with a message, which the file functions
 * prefix with the path.
 */
#include "content/bake/baked_clip_file.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <fstream>
#include <set>
#include <string_view>
#include <system_error>

#include "platform/core/files.h"

namespace Ostrel::Kv::Bake {

namespace {

constexpr std::uint8_t kMagic[4] = {'K', 'V', 'A', 'T'};
// The hash is the header's last field, so all the fields before it can be hashed as one run of 28
// bytes.
constexpr std::size_t kHashOffset = 28;
constexpr std::uint32_t kLoopFlag = 1;

// Shifting instead of copying memory fixes the byte order on any host: 0x01020304 is stored as 04
// 03 02 01.
void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

// Does no bounds check; the caller must know that four bytes exist from at on.
std::uint32_t GetU32(std::span<const std::uint8_t> bytes, std::size_t at) {
  std::uint32_t v = 0;
  for (int i = 0; i < 4; ++i) v |= std::uint32_t{bytes[at + i]} << (8 * i);
  return v;
}

// FNV-1a over the header fields before the hash and the payload: any flipped byte shows.
std::uint32_t HashFile(std::span<const std::uint8_t> bytes) {
  std::uint32_t h = 2166136261u;
  auto mix = [&h](std::span<const std::uint8_t> part) {
    for (std::uint8_t b : part) h = (h ^ b) * 16777619u;
  };
  // The hash's own four bytes are skipped, so the encoder can hash while they still hold 0 and the
  // decoder gets the same result. The image must be at least a header long.
  mix(bytes.first(kHashOffset));
  mix(bytes.subspan(kBakedClipHeaderBytes));
  return h;
}

std::uint64_t FileBytesFor(std::uint32_t width, std::uint32_t frames) {
  // 3ull makes the whole product 64-bit before it can overflow. For 1024 x 32 texels it gives 32 +
  // 3 x 1024 x 32 x 8 = 786464 bytes.
  return kBakedClipHeaderBytes + 3ull * width * frames * 4 * sizeof(std::uint16_t);
}

// Returns the first problem found, or an empty string. The order matters: once width is within the
// limit and vertexCount within width, bit_ceil cannot leave its range.
std::string CheckSizes(std::uint32_t width, std::uint32_t frames, std::uint32_t vertexCount,
                       float length) {
  if (vertexCount == 0) return "vertex count is 0";
  if (width > kMaxBakedTextureSize || frames > kMaxBakedTextureSize)
    return "texture " + std::to_string(width) + " x " + std::to_string(frames) +
           " is larger than " + std::to_string(kMaxBakedTextureSize);
  if (vertexCount > width)
    return std::to_string(vertexCount) + " vertices do not fit " + std::to_string(width) +
           " columns";
  if (width != std::bit_ceil(vertexCount))
    return "width " + std::to_string(width) + " is not the power of two for " +
           std::to_string(vertexCount) + " vertices";
  // This also refuses 0 frames, as 0 has no bit set.
  if (!std::has_single_bit(frames))
    return "frame count " + std::to_string(frames) + " is not a power of two";
  if (!std::isfinite(length) || length <= 0.0f) return "clip length is not a positive number";
  return "";
}

// Copies `count` little-endian u16 values starting at byte `at`.
void GetTexels(std::span<const std::uint8_t> bytes, std::size_t at, std::size_t count,
               std::vector<std::uint16_t>& out) {
  out.resize(count);
  // The low byte comes first: bytes 00 3C give 0x3C00, which is 1.0 as a half float.
  for (std::size_t i = 0; i < count; ++i)
    out[i] = static_cast<std::uint16_t>(bytes[at + 2 * i] | (bytes[at + 2 * i + 1] << 8));
}

// The fields are meaningful only after ParseHeader returns true; fileBytes is the exact size the
// whole file must have.
struct Header {
  std::uint32_t width = 0;
  std::uint32_t frames = 0;
  std::uint32_t vertexCount = 0;
  float length = 0.0f;
  bool loop = false;
  std::uint64_t fileBytes = 0;
};

// Checks everything the header says on its own; the payload is not looked at.
bool ParseHeader(std::span<const std::uint8_t> bytes, Header& out, std::string& error) {
  // Comes first because every read below uses a fixed offset inside these 32 bytes.
  if (bytes.size() < kBakedClipHeaderBytes) {
    error = "truncated: " + std::to_string(bytes.size()) + " bytes, shorter than the header";
    return false;
  }
  if (std::memcmp(bytes.data(), kMagic, sizeof kMagic) != 0) {
    error = "not a baked clip (bad magic)";
    return false;
  }
  const std::uint32_t version = GetU32(bytes, 4);
  // Tested before the other fields are read, since another version may arrange them differently.
  if (version != kBakedClipVersion) {
    error = "version " + std::to_string(version) + ", this build reads " +
            std::to_string(kBakedClipVersion) + ": re-run anim-baker";
    return false;
  }
  out.width = GetU32(bytes, 8);
  out.frames = GetU32(bytes, 12);
  out.vertexCount = GetU32(bytes, 16);
  // The bits are taken over unchanged, so they may form a NaN or an infinity; CheckSizes refuses
  // both.
  out.length = std::bit_cast<float>(GetU32(bytes, 20));
  const std::uint32_t flags = GetU32(bytes, 24);
  const std::string sizes = CheckSizes(out.width, out.frames, out.vertexCount, out.length);
  if (!sizes.empty()) {
    error = "corrupt header: " + sizes;
    return false;
  }
  if ((flags & ~kLoopFlag) != 0) {
    error = "corrupt header: unknown flags";
    return false;
  }
  out.loop = (flags & kLoopFlag) != 0;
  out.fileBytes = FileBytesFor(out.width, out.frames);
  return true;
}

// Meant for sizes already known to differ; equal ones would be reported as trailing data.
std::string SizeMismatch(std::uint64_t size, std::uint64_t expected) {
  return (size < expected ? "truncated: " : "trailing data: ") + std::to_string(size) +
         " bytes, expected " + std::to_string(expected);
}

// Writes `bytes` to a temporary file and renames it over `path`, so a reader sees the old file or
// the whole new one, never a part.
bool WriteWhole(const std::string& path, std::string_view bytes, std::string& error) {
  const std::string temp = path + ".tmp";
  bool written = false;
  {
    std::ofstream file(temp, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so a write error that appears only then, such as a full disk, is
    // still seen by fail() below. It also has to happen before the rename.
    file.close();
    written = !file.fail();
  }
  std::error_code ec;
  if (written) ec = Platform::Files::Rename(temp, path);
  if (!written || ec) {
    error = path + ": cannot write" + (ec ? ": " + ec.message() : "");
    // Clears the temporary file whether the write or the rename failed.
    Platform::Files::RemoveAll(temp);
    return false;
  }
  return true;
}

}  // namespace

std::string CheckBakedClip(const BakedClip& clip) {
  std::string sizes = CheckSizes(clip.width, clip.frames, clip.vertexCount, clip.length);
  if (!sizes.empty()) return sizes;
  // Four halves a texel: 1024 x 32 texels need 131072 values in each of the three textures.
  const std::size_t halves = clip.TexelCount() * 4;
  if (clip.posTex.size() != halves || clip.normTex.size() != halves ||
      clip.tangentTex.size() != halves)
    return "texture data does not hold width x frames RGBA texels";
  return "";
}

std::vector<std::uint8_t> EncodeBakedClip(const BakedClip& clip) {
  std::vector<std::uint8_t> out;
  out.reserve(FileBytesFor(clip.width, clip.frames));
  out.insert(out.end(), std::begin(kMagic), std::end(kMagic));
  PutU32(out, kBakedClipVersion);
  PutU32(out, clip.width);
  PutU32(out, clip.frames);
  PutU32(out, clip.vertexCount);
  PutU32(out, std::bit_cast<std::uint32_t>(clip.length));
  PutU32(out, clip.loop ? kLoopFlag : 0u);
  // Holds the place of the hash so that the payload starts at byte 32; the real value needs the
  // payload and is patched in at the end.
  PutU32(out, 0);
  // The order has to match the offsets DecodeBakedClip reads from, because nothing in the file
  // labels the textures.
  for (const auto* tex : {&clip.posTex, &clip.normTex, &clip.tangentTex}) {
    for (std::uint16_t half : *tex) {
      out.push_back(static_cast<std::uint8_t>(half));
      out.push_back(static_cast<std::uint8_t>(half >> 8));
    }
  }
  const std::uint32_t hash = HashFile(out);
  for (int i = 0; i < 4; ++i) out[kHashOffset + i] = static_cast<std::uint8_t>(hash >> (8 * i));
  return out;
}

// Every check comes before the first write to out, so a refused image leaves out as it was.
bool DecodeBakedClip(std::span<const std::uint8_t> bytes, BakedClip& out, std::string& error) {
  Header header;
  if (!ParseHeader(bytes, header, error)) return false;
  // With the size exact, the hash and the texel copies below stay inside bytes.
  if (bytes.size() != header.fileBytes) {
    error = SizeMismatch(bytes.size(), header.fileBytes);
    return false;
  }
  if (GetU32(bytes, kHashOffset) != HashFile(bytes)) {
    error = "corrupt: checksum mismatch";
    return false;
  }
  out.width = header.width;
  out.frames = header.frames;
  out.vertexCount = header.vertexCount;
  out.length = header.length;
  out.loop = header.loop;
  const std::size_t halves = out.TexelCount() * 4;
  GetTexels(bytes, kBakedClipHeaderBytes, halves, out.posTex);
  // halves counts two-byte values, hence the factors 2 and 4. For 4 x 2 texels halves is 32, so
  // the textures start at bytes 32, 96 and 160 and the file ends at 224.
  GetTexels(bytes, kBakedClipHeaderBytes + 2 * halves, halves, out.normTex);
  GetTexels(bytes, kBakedClipHeaderBytes + 4 * halves, halves, out.tangentTex);
  return true;
}

bool WriteBakedClip(const std::string& path, const BakedClip& clip, std::string& error) {
  // Checked before encoding, so an inconsistent clip never reaches the disk.
  const std::string problem = CheckBakedClip(clip);
  if (!problem.empty()) {
    error = path + ": " + problem;
    return false;
  }
  const std::vector<std::uint8_t> bytes = EncodeBakedClip(clip);
  return WriteWhole(path, {reinterpret_cast<const char*>(bytes.data()), bytes.size()}, error);
}

bool ReadBakedClip(const std::string& path, BakedClip& out, std::string& error) {
  // Opening at the end lets tellg report the file size.
  std::ifstream file(path, std::ios::binary | std::ios::ate);
  if (!file) {
    error = path + ": cannot open";
    return false;
  }
  // A failed tellg returns -1, which becomes size 0 and is then reported as truncated.
  const auto size = static_cast<std::uint64_t>(std::max<std::streamoff>(file.tellg(), 0));
  // A file shorter than the header is read only as far as it goes, so ParseHeader can name its
  // size instead of the read failing.
  std::vector<std::uint8_t> bytes(std::min<std::uint64_t>(size, kBakedClipHeaderBytes));
  file.seekg(0);
  file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // The header says how big the file must be; checking that before reading the rest keeps a
  // damaged header from making us allocate for data that is not there.
  Header header;
  if (!file) {
    error = path + ": read failed";
    return false;
  }
  if (!ParseHeader(bytes, header, error)) {
    error = path + ": " + error;
    return false;
  }
  if (size != header.fileBytes) {
    error = path + ": " + SizeMismatch(size, header.fileBytes);
    return false;
  }
  // Growing the vector keeps the header bytes already read, and the stream stands just after them,
  // so the next read fills in the payload.
  bytes.resize(size);
  file.read(reinterpret_cast<char*>(bytes.data() + kBakedClipHeaderBytes),
            static_cast<std::streamsize>(size - kBakedClipHeaderBytes));
  if (!file) {
    error = path + ": read failed";
    return false;
  }
  if (!DecodeBakedClip(bytes, out, error)) {
    error = path + ": " + error;
    return false;
  }
  return true;
}

bool IsValidBakedClipName(const std::string& name) {
  if (name.empty() || name.front() == '.') return false;
  // Explicit ranges instead of isalnum make the answer independent of the locale. Path separators
  // fall outside them.
  for (char c : name) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                    c == '_' || c == '-' || c == '.';
    if (!ok) return false;
  }
  return true;
}

std::string BakedClipPath(const std::string& dir, const std::string& name) {
  return Platform::Files::Join(dir, name + kBakedClipExtension);
}

// The text is built completely before anything is written, so a bad name leaves an existing
// manifest alone. Names must be distinct, because ReadBakedManifest refuses a repeat.
bool WriteBakedManifest(const std::string& dir, const std::vector<std::string>& names,
                        std::string& error) {
  const std::string path = Platform::Files::Join(dir, kBakedManifestName);
  std::string text;
  for (const std::string& name : names) {
    if (!IsValidBakedClipName(name)) {
      error = path + ": \"" + name + "\" is not a valid clip name";
      return false;
    }
    text += name + "\n";
  }
  return WriteWhole(path, text, error);
}

// Replaces the contents of names once the file is open. After a bad line, names holds the entries
// before it, so use it only on success.
bool ReadBakedManifest(const std::string& dir, std::vector<std::string>& names,
                       std::string& error) {
  const std::string path = Platform::Files::Join(dir, kBakedManifestName);
  std::ifstream file(path);
  if (!file) {
    error = path + ": cannot open";
    return false;
  }
  names.clear();
  std::set<std::string> seen;
  std::string line;
  for (int lineNo = 1; std::getline(file, line); ++lineNo) {
    // getline may leave the carriage return of a CRLF line ending, which would make the name
    // invalid.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // Blank lines are skipped but still counted, so lineNo matches what an editor shows.
    if (line.empty()) continue;
    // insert reports false in second when the name is already in the set, which is how a repeat is
    // caught.
    if (!IsValidBakedClipName(line) || !seen.insert(line).second) {
      error = path + ":" + std::to_string(lineNo) + ": bad or repeated clip name \"" + line + "\"";
      return false;
    }
    names.push_back(line);
  }
  return true;
}

}  // namespace Ostrel::Kv::Bake
