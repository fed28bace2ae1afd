/*
 * Synthesises the clips and writes each one out as a WAV file. ExportSounds prepares the folder,
 * then encodes and saves clip after clip, stopping at the first failure; files written before it
 * stay. EncodeWav works out the full size first and fills the buffer front to back through
 * WavWriter, so the order of its calls is the file layout.
 */
#include "app/sound_export.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <ostream>
#include <string_view>
#include <system_error>

#include "content/sound_synth.h"
#include "platform/core/files.h"

namespace Ostrel::Kv::App {
namespace {

constexpr uint32_t kBitsPerSample = 16;
constexpr uint32_t kBytesPerSample = kBitsPerSample / 8;
// 12 bytes of RIFF and WAVE, 24 of the format chunk with its tag and size, and 8 for the data
// chunk's tag and size.
constexpr uint32_t kHeaderBytes = 44;

// Fills a buffer sized up front; WAV fields are little-endian whatever the host is.
class WavWriter {
 public:
  explicit WavWriter(size_t size) : bytes_(size) {}
  // Writes the lowest byte first: Put(16, 4) gives 16, 0, 0, 0. All writes together must add up to
  // the size given to the constructor.
  void Put(uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) bytes_[at_++] = static_cast<char>((value >> (8 * i)) & 0xFF);
  }
  void Tag(std::string_view tag) {
    for (const char c : tag) bytes_[at_++] = c;
  }
  // Moves the buffer out, so it has to be the last call.
  std::vector<char> Take() { return std::move(bytes_); }

 private:
  std::vector<char> bytes_;
  size_t at_ = 0;
};

}  // namespace

std::vector<char> EncodeWav(const Platform::AudioClip& clip) {
  const auto channels = static_cast<uint32_t>(clip.Channels());
  const auto rate = static_cast<uint32_t>(clip.SampleRate());
  const auto dataBytes = static_cast<uint32_t>(clip.Samples().size() * kBytesPerSample);
  WavWriter out(kHeaderBytes + dataBytes);
  out.Tag("RIFF");
  // The RIFF size leaves out its own tag and size field: 100 samples make 200 data bytes, a size
  // of 236 and a file of 244.
  out.Put(kHeaderBytes - 8 + dataBytes, 4);
  out.Tag("WAVE");
  out.Tag("fmt ");
  out.Put(16, 4);  // size of the PCM format block
  out.Put(1, 2);   // integer PCM
  out.Put(channels, 2);
  out.Put(rate, 4);
  out.Put(rate * channels * kBytesPerSample, 4);  // bytes per second
  out.Put(channels * kBytesPerSample, 2);         // bytes per frame
  out.Put(kBitsPerSample, 2);
  out.Tag("data");
  out.Put(dataBytes, 4);
  for (float x : clip.Samples()) {
    // Scaling by 32767 keeps both ends symmetric: -1 becomes -32767, and 0.5 gives 16383.5, which
    // rounds to 16384 in the default rounding mode.
    const long v = std::lrint(std::clamp(x, -1.0f, 1.0f) * 32767.0f);
    out.Put(static_cast<uint32_t>(static_cast<int16_t>(v)) & 0xFFFF, 2);
  }
  return out.Take();
}

int ExportSounds(const std::string& dir, std::ostream& out, std::ostream& err) {
  const std::error_code ec = Platform::Files::MakeFolders(dir);
  if (ec || !Platform::Files::IsFolder(dir)) {
    err << "rearguard: cannot write sounds to '" << dir
        << "': " << (ec ? ec.message() : "not a folder") << "\n";
    return 1;
  }
  for (const Platform::AudioClip& clip : SoundSynth::Synthesise()) {
    const std::string file = Platform::Files::Join(dir, clip.Name() + ".wav");
    const std::vector<char> bytes = EncodeWav(clip);
    std::ofstream stream(file, std::ios::binary | std::ios::trunc);
    stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffered bytes, so the test below also catches a write that fails only
    // then, besides a failed open.
    stream.close();
    if (!stream) {
      err << "rearguard: cannot write '" << file << "'\n";
      return 1;
    }
    out << "wrote " << file << "\n";
  }
  return 0;
}

}  // namespace Ostrel::Kv::App
