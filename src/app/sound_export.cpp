#include "app/sound_export.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <ostream>
#include <system_error>

#include "content/sound_synth.h"
#include "platform/core/files.h"

namespace Ostrel::Kv::App {
namespace {

constexpr uint32_t kBitsPerSample = 16;
constexpr uint32_t kBytesPerSample = kBitsPerSample / 8;
constexpr uint32_t kHeaderBytes = 44;

// WAV fields are little-endian whatever the host is.
void Put(std::vector<char>& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}
void PutTag(std::vector<char>& out, const char (&tag)[5]) {
  out.insert(out.end(), tag, tag + 4);
}

}  // namespace

std::vector<char> EncodeWav(const Platform::AudioClip& clip) {
  const auto channels = static_cast<uint32_t>(clip.Channels());
  const auto rate = static_cast<uint32_t>(clip.SampleRate());
  const auto dataBytes = static_cast<uint32_t>(clip.Samples().size() * kBytesPerSample);
  std::vector<char> out;
  out.reserve(kHeaderBytes + dataBytes);
  PutTag(out, "RIFF");
  Put(out, kHeaderBytes - 8 + dataBytes, 4);
  PutTag(out, "WAVE");
  PutTag(out, "fmt ");
  Put(out, 16, 4);  // size of the PCM format block
  Put(out, 1, 2);   // integer PCM
  Put(out, channels, 2);
  Put(out, rate, 4);
  Put(out, rate * channels * kBytesPerSample, 4);  // bytes per second
  Put(out, channels * kBytesPerSample, 2);         // bytes per frame
  Put(out, kBitsPerSample, 2);
  PutTag(out, "data");
  Put(out, dataBytes, 4);
  for (float x : clip.Samples()) {
    const long v = std::lrint(std::clamp(x, -1.0f, 1.0f) * 32767.0f);
    Put(out, static_cast<uint32_t>(static_cast<int16_t>(v)) & 0xFFFF, 2);
  }
  return out;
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
