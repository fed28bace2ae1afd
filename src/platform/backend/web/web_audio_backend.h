// The browser's sound output: one WebAudio context (web/backend/audio.mjs) with a fixed number
// of voice slots. Each clip's samples go to the page once, on its first play; later plays only
// start a buffer source on a free slot at its volume. Browsers keep sound locked until the
// player first touches the page: the page resumes the context on that first tap, and sounds
// asked for before then are dropped by the browser, as on a muted phone. While paused (the page
// hidden) every slot holds still, a loop started meanwhile waits and a one-shot is dropped.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/audio/audio_backend.h"

namespace Ostrel::Platform {

class WebAudioBackend : public DeviceAudioBackend {
 public:
  static constexpr int kSlots = 32;

  // nullptr and a reason when the browser has no WebAudio.
  static std::unique_ptr<WebAudioBackend> Open(std::string& error);

  Voice Play(const AudioClip& clip, const AudioSource* source, float volume, bool loop) override;
  void SetVolume(Voice voice, float volume) override;
  void Stop(Voice voice) override;
  void SetPaused(bool paused) override;
  bool DeviceLost() const override { return false; }  // the page's context stays
  std::string InaudibleReason() const override { return ""; }

 private:
  WebAudioBackend() = default;
  // The page's id of the clip's samples, sent on first use (and again after a re-register).
  uint32_t ClipId(const AudioClip& clip);
  int FreeSlot();
  bool Owns(Voice voice) const;

  std::unordered_map<const AudioClip*, uint64_t> sent_;  // clip -> the AudioClip::Id sent
  std::unordered_map<const AudioClip*, uint32_t> ids_;
  uint32_t nextClipId_ = 1;
  std::array<uint32_t, kSlots> generations_{};
  int nextSlot_ = 0;
  bool paused_ = false;
};

}  // namespace Ostrel::Platform
