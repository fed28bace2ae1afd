/*
 * Reads one WAV file per known clip name and registers the result. ReadHeader walks the chunks and
 * leaves the stream at the first sample; ReadClip then either keeps just the length or goes on to
 * read the samples from that position. The reason for a failure travels back through the why
 * string to LoadSounds, which prints it and registers an empty clip instead.
 */
#include "app/sound_loader.h"

#include <cstdint>
#include <fstream>
#include <optional>
#include <ostream>
#include <vector>

#include "content/sound_synth.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/files.h"

namespace Ostrel::Kv::App {
namespace {

struct WavFormat {
  int sampleRate = 0;
  int channels = 0;
  uint32_t dataBytes = 0;  // the stream stands at the first sample
};

// Builds the value from the last byte down, whatever the host's byte order: the bytes 0x44, 0xAC
// give 0xAC44, which is 44100. Four bytes at most fit the result.
uint32_t Little(const unsigned char* p, int bytes) {
  uint32_t value = 0;
  for (int i = bytes - 1; i >= 0; --i) value = (value << 8) | p[i];
  return value;
}

// Reads the chunks of a 16-bit PCM WAV file up to its sample data; nullopt with why otherwise.
std::optional<WavFormat> ReadHeader(std::istream& in, std::string& why) {
  unsigned char riff[12];
  if (!in.read(reinterpret_cast<char*>(riff), 12) ||
      std::string(reinterpret_cast<char*>(riff), 4) != "RIFF" ||
      std::string(reinterpret_cast<char*>(riff) + 8, 4) != "WAVE") {
    why = "not a WAV file";
    return std::nullopt;
  }
  WavFormat format;
  bool haveFormat = false;
  unsigned char chunk[8];
  // Running out of chunks and each break below end in the same message after the loop.
  while (in.read(reinterpret_cast<char*>(chunk), 8)) {
    const std::string tag(reinterpret_cast<char*>(chunk), 4);
    const uint32_t size = Little(chunk + 4, 4);
    if (tag == "fmt ") {
      unsigned char fmt[16];
      if (size < 16 || !in.read(reinterpret_cast<char*>(fmt), 16)) break;
      // The format code is at offset 0 and the bits per sample at offset 14; code 1 is integer
      // PCM.
      if (Little(fmt, 2) != 1 || Little(fmt + 14, 2) != 16) {
        why = "not 16-bit integer PCM";
        return std::nullopt;
      }
      format.channels = static_cast<int>(Little(fmt + 2, 2));
      format.sampleRate = static_cast<int>(Little(fmt + 4, 4));
      haveFormat = true;
      // 16 bytes of the chunk are already read. RIFF pads chunks to an even length, so a size of
      // 17 skips 2 more bytes: the one left and the pad byte.
      in.ignore(size - 16 + (size & 1));
    } else if (tag == "data" && haveFormat) {
      format.dataBytes = size;
      // Only mono and stereo pass, so frameBytes in ReadClip is 2 or 4 and never a zero divisor.
      if (format.channels != 1 && format.channels != 2) break;
      // A rate too large for int turns negative in the cast above and is refused here too.
      if (format.sampleRate <= 0) break;
      return format;
    } else {
      // Unknown chunks are skipped, and so is a data chunk that comes before the format, as its
      // samples could not be interpreted yet.
      in.ignore(size + (size & 1));
    }
  }
  why = "no PCM format and data";
  return std::nullopt;
}

std::optional<Platform::AudioClip> ReadClip(const std::string& file, const std::string& name,
                                            bool withSamples, std::string& why) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    why = "missing";
    return std::nullopt;
  }
  const std::optional<WavFormat> format = ReadHeader(in, why);
  if (!format) return std::nullopt;
  const size_t frameBytes = 2 * static_cast<size_t>(format->channels);
  // The division drops an incomplete last frame: 10 bytes of stereo give 2 frames, and 8 bytes are
  // read.
  const size_t frames = format->dataBytes / frameBytes;
  // The length comes from the header alone; whether the samples are all there is checked only when
  // they are read.
  if (!withSamples)
    return Platform::AudioClip::LengthOnly(name, format->sampleRate, format->channels, frames);
  std::vector<unsigned char> bytes(frames * frameBytes);
  if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) {
    why = "cut short";
    return std::nullopt;
  }
  std::vector<int16_t> samples(bytes.size() / 2);
  // The cast restores the sign: 0xFFFF becomes -1.
  for (size_t i = 0; i < samples.size(); ++i)
    samples[i] = static_cast<int16_t>(Little(&bytes[2 * i], 2));
  return Platform::AudioClip::FromInt16(name, format->sampleRate, format->channels, samples);
}

}  // namespace

void LoadSounds(const std::string& dir, bool withSamples, std::ostream& err) {
  for (std::string_view clipName : SoundSynth::kClipNames) {
    const std::string name(clipName);
    const std::string file = Platform::Files::Join(dir, name + ".wav");
    std::string why;
    std::optional<Platform::AudioClip> clip = ReadClip(file, name, withSamples, why);
    if (!clip) {
      err << "rearguard: " << file << ": " << why << "; that sound stays silent\n";
      // Scenes look clips up by name, so the name is registered even without a usable file; zero
      // frames make it silent.
      clip = Platform::AudioClip::LengthOnly(name, SoundSynth::kSampleRate, 1, 0);
    }
    Platform::AudioClips::Register(std::move(*clip));
  }
}

}  // namespace Ostrel::Kv::App
