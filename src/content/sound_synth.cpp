#include "content/sound_synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <random>

#include "platform/core/job.h"
#include "platform/core/libm.h"

namespace Ostrel::Kv::SoundSynth {
namespace {

constexpr float kRate = static_cast<float>(kSampleRate);
constexpr float kPi = 3.14159265f;
constexpr float kTau = 2.0f * kPi;

// ---- building blocks ----

// White noise from its own seeded engine: the sounds never draw from (or disturb) the game's
// random sequence, and mt19937's output is the same on every standard library.
class Noise {
 public:
  explicit Noise(uint32_t seed) : rng_(seed) {}
  float operator()() { return 2.0f * Unit() - 1.0f; }
  float Uniform(float a, float b) { return a + (b - a) * Unit(); }

 private:
  float Unit() { return static_cast<float>(rng_()) / 4294967296.0f; }
  std::mt19937 rng_;
};

class Osc {
 public:
  float Sine(float hz) { return Platform::Libm::Sin(kTau * Advance(hz)); }
  float Saw(float hz) { return 2.0f * Advance(hz) - 1.0f; }
  // Shifted by its mean (2 width - 1), so a narrow pulse adds no DC offset to the clip.
  float Pulse(float hz, float width) {
    return (Advance(hz) < width ? 1.0f : -1.0f) + 1.0f - 2.0f * width;
  }

 private:
  float Advance(float hz) {
    phase_ += hz / kRate;
    phase_ -= std::floor(phase_);
    return phase_;
  }
  float phase_ = 0.0f;
};

// One-pole low-pass; the coefficient uses w / (1 + w) in place of 1 - e^-w, close enough for
// sound design and much cheaper when the cutoff moves every sample.
class Lowpass {
 public:
  float operator()(float x, float cutoff) {
    const float w = kTau * cutoff / kRate;
    y_ += w / (1.0f + w) * (x - y_);
    return y_;
  }

 private:
  float y_ = 0.0f;
};

// State-variable band-pass; damping is 1/Q. Stable while the centre stays below ~7 kHz.
class Bandpass {
 public:
  float operator()(float x, float centre, float damping) {
    const float f = 2.0f * Platform::Libm::Sin(kPi * centre / kRate);
    low_ += f * band_;
    const float high = x - low_ - damping * band_;
    band_ += f * high;
    return band_;
  }

 private:
  float low_ = 0.0f;
  float band_ = 0.0f;
};

float Decay(float t, float tau) {
  return t < 0.0f ? 0.0f : Platform::Libm::Exp(-t / tau);
}
float Attack(float t, float time) {
  return t <= 0.0f ? 0.0f : std::min(1.0f, t / time);
}
// Exponential glide from one frequency to another over the given time, then held.
float Glide(float t, float from, float to, float time) {
  return from * Platform::Libm::Pow(to / from, std::clamp(t / time, 0.0f, 1.0f));
}
// Ends every effect at silence, so the last sample never clicks.
float Tail(float t, float length) {
  return std::clamp((length - t) / 0.01f, 0.0f, 1.0f);
}

// Starts every effect from silence over 1 ms: a first sample away from zero clicks.
float Head(float t) {
  return std::min(1.0f, t / 0.001f);
}

// Blocks DC (a one-pole high-pass near 10 Hz, far below anything a phone speaker plays): a
// decaying low sine or a lopsided wave would otherwise leave the clip off centre.
class DcBlocker {
 public:
  float operator()(float x) {
    y_ = x - x_ + kPole * y_;
    x_ = x;
    return y_;
  }

 private:
  static constexpr float kPole = 1.0f - kTau * 10.0f / kRate;
  float x_ = 0.0f;
  float y_ = 0.0f;
};

// voice(t) gives the sample at t seconds; templates keep the per-sample call inlined.
template <class Voice>
std::vector<float> Render(float seconds, Voice voice) {
  std::vector<float> out(static_cast<size_t>(seconds * kRate));
  DcBlocker centre;
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = static_cast<float>(i) / kRate;
    out[i] = centre(voice(t)) * Head(t) * Tail(t, seconds);
  }
  return out;
}

// Short-term loudness: the RMS of the loudest 100 ms (or of the whole clip when shorter), which
// is what the ear compares between one-shots better than their peaks.
float Loudness(const std::vector<float>& s) {
  const size_t window = std::min(s.size(), static_cast<size_t>(0.1f * kRate));
  if (window == 0) return 0.0f;
  double sum = 0.0;
  for (size_t i = 0; i < window; ++i) sum += s[i] * s[i];
  double loudest = sum;
  for (size_t i = window; i < s.size(); ++i) {
    sum += s[i] * s[i] - s[i - window] * s[i - window];
    loudest = std::max(loudest, sum);
  }
  return static_cast<float>(std::sqrt(std::max(loudest, 0.0) / window));
}

// Scales the clip to the loudness, in dB below full scale, unless that would push its peak
// past kMaxPeak; then the peak decides.
void Level(std::vector<float>& s, float loudnessDb) {
  constexpr float kMaxPeak = 0.95f;
  float peak = 0.0f;
  for (float x : s) peak = std::max(peak, std::abs(x));
  const float loudness = Loudness(s);
  if (peak <= 0.0f || loudness <= 0.0f) return;
  const float gain =
      std::min(Platform::Libm::Pow(10.0f, loudnessDb / 20.0f) / loudness, kMaxPeak / peak);
  for (float& x : s) x *= gain;
}

// ---- effects ----

std::vector<float> GunNormal() {
  Noise noise(11);
  Lowpass body;
  Osc thump;
  return Render(0.16f, [=](float t) mutable {
    const float n = noise();
    const float crack = n * Decay(t, 0.012f);
    const float muzzle = body(n, Glide(t, 5000.0f, 700.0f, 0.05f)) * Decay(t, 0.035f);
    const float kick = thump.Sine(Glide(t, 190.0f, 55.0f, 0.06f)) * Decay(t, 0.03f);
    return Platform::Libm::Tanh(1.6f * (0.5f * crack + 1.4f * muzzle + 0.8f * kick));
  });
}

std::vector<float> GunRocket() {
  Noise noise(23);
  Bandpass whoosh;
  Lowpass rumbleFilter;
  Osc rumble;
  const float length = 0.7f;
  return Render(length, [=](float t) mutable {
    const float n = noise();
    const float air =
        whoosh(n, Glide(t, 350.0f, 2600.0f, length), 0.5f) * Attack(t, 0.04f) * (1.0f - t / length);
    const float pop = n * Decay(t, 0.01f);
    const float roar =
        rumble.Sine(70.0f) * (0.6f + 0.4f * rumbleFilter(n, 30.0f) * 8.0f) * Decay(t, 0.2f);
    return 1.2f * air + 0.35f * pop + 0.5f * roar;
  });
}

std::vector<float> GrenadeThrow() {
  Noise noise(37);
  Bandpass swish;
  Osc pin;
  const float length = 0.42f;
  return Render(length, [=](float t) mutable {
    const float arc = Platform::Libm::Sin(kPi * std::clamp((t - 0.04f) / 0.34f, 0.0f, 1.0f));
    const float air = swish(noise(), 600.0f + 1300.0f * arc, 0.35f) * arc * arc;
    const float click = pin.Sine(3200.0f) * Decay(t, 0.004f);
    return 1.4f * air + 0.4f * click;
  });
}

std::vector<float> ExplosionRocket() {
  Noise noise(41);
  Noise sparks(43);
  Lowpass blast;
  Lowpass rumbleA;
  Lowpass rumbleB;
  Lowpass crackleFilter;
  Osc boom;
  return Render(1.4f, [=](float t) mutable {
    const float n = noise();
    // A bright instant of blast that closes down fast, then a long low rumble (two poles, so
    // it stays dark) over a falling sub-bass thump; sparse crackle of debris on top.
    const float roar =
        blast(n, 150.0f + 2500.0f * Decay(t, 0.04f)) * Attack(t, 0.002f) * Decay(t, 0.3f);
    const float rumble = rumbleB(rumbleA(n, 220.0f), 220.0f) * Attack(t, 0.02f) * Decay(t, 0.45f);
    const float sub = boom.Sine(Glide(t, 70.0f, 30.0f, 0.6f)) * Decay(t, 0.32f);
    const float pops = sparks() > 0.997f - 0.01f * Decay(t, 0.3f) ? sparks() : 0.0f;
    const float crackle = crackleFilter(pops, 2000.0f) * Decay(t, 0.4f);
    return Platform::Libm::Tanh(2.0f * (2.2f * roar + 9.0f * rumble + 1.0f * sub + 0.8f * crackle));
  });
}

// A crate breaking: a dense run of splintering cracks, each fainter than the last, over the
// hollow thud of the boards.
std::vector<float> Box() {
  Noise noise(53);
  Noise timing(59);
  struct Crack {
    float at;
    float centre;
    float gain;
    Bandpass filter;
  };
  std::vector<Crack> cracks;
  for (float at = 0.0f; at < 0.2f; at += timing.Uniform(0.012f, 0.035f))
    cracks.push_back({at, timing.Uniform(700.0f, 2600.0f), 1.0f - 3.5f * at, {}});
  Lowpass dull;
  Osc thud;
  return Render(0.35f, [=](float t) mutable {
    const float n = noise();
    float wood = 0.0f;
    for (Crack& c : cracks) wood += c.gain * c.filter(n, c.centre, 0.3f) * Decay(t - c.at, 0.012f);
    const float crunch = (n - dull(n, 1500.0f)) * Decay(t, 0.03f);
    const float low = thud.Sine(Glide(t, 140.0f, 90.0f, 0.1f)) * Decay(t, 0.06f);
    return 1.6f * wood + 0.35f * crunch + 0.7f * low;
  });
}

// A bell-like tone: a fundamental with soft overtones and a struck envelope.
float Bell(Osc (&partials)[3], float t, float hz, float tau) {
  if (t < 0.0f) return 0.0f;
  const float tone = partials[0].Sine(hz) + 0.35f * partials[1].Sine(2.0f * hz) +
                     0.12f * partials[2].Sine(3.01f * hz);
  return tone * Attack(t, 0.003f) * Decay(t, tau);
}

std::vector<float> Spawn() {
  const float notes[] = {1046.5f, 1318.5f, 1568.0f, 2093.0f};  // C6 E6 G6 C7
  Osc partials[4][3];
  return Render(0.65f, [=](float t) mutable {
    float s = 0.0f;
    for (int i = 0; i < 4; ++i) s += Bell(partials[i], t - 0.07f * i, notes[i], 0.18f);
    return s;
  });
}

std::vector<float> Debuff() {
  Osc tone;
  Osc wobble;
  Lowpass soften;
  const float length = 0.7f;
  return Render(length, [=](float t) mutable {
    const float hz = Glide(t, 520.0f, 120.0f, 0.6f) * (1.0f + 0.04f * wobble.Sine(7.0f));
    const float buzz = soften(tone.Pulse(hz, 0.3f), 1800.0f * Decay(t, 0.5f) + 300.0f);
    return buzz * Attack(t, 0.01f) * (1.0f - 0.6f * t / length);
  });
}

// A struck metal part: a few inharmonic partials that ring out.
float Clank(Osc (&partials)[3], float t, float base, float tau) {
  if (t < 0.0f) return 0.0f;
  return (partials[0].Sine(base) + 0.6f * partials[1].Sine(base * 2.69f) +
          0.4f * partials[2].Sine(base * 5.64f)) *
         Decay(t, tau);
}

std::vector<float> TurretAppear() {
  Osc land[3];
  Osc lock[3];
  Osc servo;
  Lowpass servoFilter;
  Noise noise(61);
  return Render(0.62f, [=](float t) mutable {
    const float impact = Clank(land, t, 420.0f, 0.05f) + noise() * Decay(t, 0.008f);
    const float whirT = t - 0.06f;
    const float whir = whirT > 0.0f && whirT < 0.34f
                           ? servoFilter(servo.Saw(Glide(whirT, 110.0f, 330.0f, 0.34f)), 1200.0f) *
                                 Platform::Libm::Sin(kPi * whirT / 0.34f)
                           : 0.0f;
    const float latch = Clank(lock, t - 0.44f, 880.0f, 0.035f);
    return 0.8f * impact + 0.6f * whir + 0.6f * latch;
  });
}

std::vector<float> SpikeAppear() {
  Noise noise(67);
  Bandpass scrape;
  Osc ring[3];
  return Render(0.42f, [=](float t) mutable {
    const float slide = scrape(noise(), Glide(t, 2000.0f, 6000.0f, 0.09f), 0.3f) *
                        Attack(t, 0.01f) * Decay(t, 0.05f);
    const float shing = t < 0.05f ? 0.0f
                                  : (ring[0].Sine(2800.0f) + 0.7f * ring[1].Sine(4100.0f) +
                                     0.4f * ring[2].Sine(5900.0f)) *
                                        Decay(t - 0.05f, 0.12f);
    return 1.2f * slide + 0.45f * shing;
  });
}

std::vector<float> SpikeAttack() {
  Noise noise(71);
  Bandpass schlick;
  Osc thud;
  Osc ring[3];
  return Render(0.3f, [=](float t) mutable {
    const float n = noise();
    const float stab = n * Decay(t, 0.005f);
    const float flesh = schlick(n, 1200.0f, 0.4f) * Decay(t, 0.03f);
    const float hit = thud.Sine(Glide(t, 130.0f, 70.0f, 0.05f)) * Decay(t, 0.045f);
    const float metal = Clank(ring, t, 1900.0f, 0.06f);
    return 0.5f * stab + 1.3f * flesh + 0.8f * hit + 0.3f * metal;
  });
}

std::vector<float> UserDead() {
  Noise noise(73);
  Noise jitter(79);
  Osc voice;
  Bandpass f1;
  Bandpass f2;
  Lowpass breath;
  Osc body;
  return Render(0.75f, [=](float t) mutable {
    // A falling "ugh": a buzzing throat through two mouth resonances, then the body hits.
    const float hz = Glide(t, 150.0f, 82.0f, 0.4f) * (1.0f + 0.02f * jitter());
    const float throat = voice.Saw(hz) + 0.3f * breath(noise(), 2000.0f);
    const float open = Glide(t, 650.0f, 420.0f, 0.35f);
    const float vowel = f1(throat, open, 0.2f) + 0.6f * f2(throat, open * 1.7f, 0.2f);
    const float grunt = vowel * Attack(t, 0.02f) * (t < 0.38f ? 1.0f : Decay(t - 0.38f, 0.03f));
    // The thud fades in over 3 ms: the oscillator has been running, so a hard start would click.
    const float fall = body.Sine(Glide(t - 0.45f, 95.0f, 50.0f, 0.08f)) * Decay(t - 0.45f, 0.07f) *
                       Attack(t - 0.45f, 0.003f);
    return 1.1f * grunt + 0.7f * fall;
  });
}

std::vector<float> Button() {
  Osc tick;
  Osc overtone;
  Noise noise(83);
  return Render(0.07f, [=](float t) mutable {
    return tick.Sine(1400.0f) * Decay(t, 0.012f) +
           0.3f * overtone.Sine(2800.0f) * Decay(t, 0.006f) + 0.2f * noise() * Decay(t, 0.002f);
  });
}

// ---- music: eight bars of a driving minor loop at 120 beats a minute. The first four bars
// (Am F C G) state the arpeggio; the second four (Am F G E) turn it round, add a lead line and
// end in a drum fill whose E chord leads back into the top, so the 16 s phrase wears well when
// it repeats for minutes. ----

constexpr float kBeat = 0.5f;
constexpr int kBars = 8;
constexpr float kLoop = kBars * 4 * kBeat;
// Every note starts from silence over a few milliseconds: no click at each onset.
constexpr float kOnset = 0.003f;

float Midi(int note) {
  return 440.0f * Platform::Libm::Pow(2.0f, (note - 69) / 12.0f);
}

// Adds a note into the loop; whatever rings past the end wraps to the start, so the loop is
// seamless.
template <class Voice>
void AddNote(std::vector<float>& loop, float start, float length, Voice voice) {
  const size_t n = loop.size();
  const size_t first = static_cast<size_t>(start * kRate);
  const size_t count = static_cast<size_t>(length * kRate);
  for (size_t i = 0; i < count; ++i) {
    const float t = static_cast<float>(i) / kRate;
    loop[(first + i) % n] += voice(t) * Attack(t, kOnset) * Tail(t, length);
  }
}

void AddDrums(std::vector<float>& loop, int bar, uint32_t& drumSeed) {
  const float barStart = bar * 4 * kBeat;
  const auto snare = [&](float at, float gain) {
    AddNote(loop, at, 0.2f,
            [gain, n = Noise(++drumSeed), bp = Bandpass{}, osc = Osc{}](float t) mutable {
              return gain * (0.3f * bp(n(), 1800.0f, 0.8f) * Decay(t, 0.06f) +
                             0.15f * osc.Sine(185.0f) * Decay(t, 0.03f));
            });
  };
  for (int beat = 0; beat < 4; ++beat) {
    const float at = barStart + beat * kBeat;
    if (beat % 2 == 0) {
      AddNote(loop, at, 0.3f, [osc = Osc{}](float t) mutable {
        return 0.55f * osc.Sine(Glide(t, 130.0f, 45.0f, 0.08f)) * Decay(t, 0.09f);
      });
    } else {
      snare(at, 1.0f);
    }
    for (int half = 0; half < 2; ++half) {
      AddNote(loop, at + half * kBeat / 2, 0.05f,
              [n = Noise(++drumSeed), lp = Lowpass{}](float t) mutable {
                const float x = n();
                return 0.06f * (x - lp(x, 6000.0f)) * Decay(t, 0.015f);
              });
    }
  }
  if (bar == kBars - 1)  // the fill: three quieter sixteenths rolling into the loop's top
    for (int s = 1; s < 4; ++s) snare(barStart + 3 * kBeat + s * kBeat / 4, 0.4f + 0.2f * s);
}

std::vector<float> Music() {
  std::vector<float> loop(static_cast<size_t>(kLoop * kRate), 0.0f);
  std::vector<float> arps(loop.size(), 0.0f);
  const int roots[kBars] = {57, 53, 48, 55, 57, 53, 55, 52};  // A3 F3 C3 G3 A3 F3 G3 E3
  const int thirds[kBars] = {3, 4, 4, 4, 3, 4, 4, 4};         // minor on the tonic only
  // The lead of the second half, two half notes a bar, falling to G#4 to lead back to A.
  const int lead[4][2] = {{76, 72}, {77, 72}, {74, 71}, {71, 68}};
  uint32_t drumSeed = 97;  // every drum hit gets its own noise, the same on every build

  for (int bar = 0; bar < kBars; ++bar) {
    const float barStart = bar * 4 * kBeat;
    const bool answer = bar >= kBars / 2;
    const int root = roots[bar];
    const int chord[4] = {root, root + thirds[bar], root + 7, root + 12};

    for (int e = 0; e < 8; ++e) {  // bass eighths, octave jump on the off-beats
      const float hz = Midi(root - 12 + (e % 2 ? 12 : 0));
      AddNote(loop, barStart + e * kBeat / 2, 0.24f,
              [hz, osc = Osc{}, lp = Lowpass{}](float t) mutable {
                return 0.35f * lp(osc.Saw(hz), 300.0f + 1600.0f * Decay(t, 0.05f)) *
                       Decay(t, 0.18f);
              });
    }
    const int rising[8] = {0, 1, 2, 3, 2, 1, 2, 3};
    const int falling[8] = {3, 2, 1, 0, 1, 2, 1, 0};
    for (int s = 0; s < 16; ++s) {  // sixteenth arpeggio an octave up
      const float hz = Midi(chord[(answer ? falling : rising)[s % 8]] + 12);
      AddNote(arps, barStart + s * kBeat / 4, 0.2f,
              [hz, osc = Osc{}, lp = Lowpass{}](float t) mutable {
                return 0.1f * lp(osc.Pulse(hz, 0.25f), 2000.0f) * Decay(t, 0.06f);
              });
    }
    // Soft pad under the bar: the triad, each tone with its octave.
    const float pad[3] = {Midi(chord[0]), Midi(chord[1]), Midi(chord[2])};
    AddNote(loop, barStart, 4 * kBeat, [pad, tones = std::array<Osc, 6>{}](float t) mutable {
      float s = 0.0f;
      for (int i = 0; i < 3; ++i)
        s += tones[i].Sine(pad[i]) + 0.5f * tones[i + 3].Sine(2.0f * pad[i]);
      return 0.04f * s * Attack(t, 0.3f);
    });
    if (answer)
      for (int h = 0; h < 2; ++h) {
        const float hz = Midi(lead[bar - kBars / 2][h]);
        AddNote(loop, barStart + h * 2 * kBeat, 2 * kBeat,
                [hz, osc = Osc{}, second = Osc{}, vibrato = Osc{}](float t) mutable {
                  const float f = hz * (1.0f + 0.004f * vibrato.Sine(5.0f) * Attack(t, 0.3f));
                  return 0.09f * (osc.Sine(f) + 0.3f * second.Sine(2.0f * f)) * Attack(t, 0.03f) *
                         Decay(t, 0.7f);
                });
      }
    AddDrums(loop, bar, drumSeed);
  }

  // Echo of the arpeggio, three sixteenths apart, read around the loop so it wraps too.
  const size_t delay = static_cast<size_t>(3 * kBeat / 4 * kRate);
  const size_t n = loop.size();
  for (size_t i = 0; i < n; ++i) {
    float wet = 0.0f;
    float gain = 1.0f;
    for (size_t tap = 1; tap <= 3; ++tap) {
      gain *= 0.35f;
      wet += gain * arps[(i + n * tap - tap * delay) % n];
    }
    loop[i] += arps[i] + wet;
  }
  // Start at a zero crossing (the gentlest of the first 10 ms), so the first and last samples
  // sit at zero; turning a loop round keeps every sample beside its neighbours, so it stays
  // seamless.
  size_t start = 0;
  float gentlest = std::numeric_limits<float>::max();
  for (size_t i = 1; i < static_cast<size_t>(0.01f * kRate); ++i) {
    const float step = std::abs(loop[i] - loop[i - 1]);
    if ((loop[i - 1] < 0.0f) != (loop[i] < 0.0f) && step < gentlest) {
      gentlest = step;
      start = i;
    }
  }
  std::rotate(loop.begin(), loop.begin() + static_cast<std::ptrdiff_t>(start), loop.end());
  return loop;
}

}  // namespace

std::vector<Platform::AudioClip> Synthesise() {
  struct Recipe {
    std::vector<float> (*make)();
    float loudnessDb;
  };
  // Same order as kClipNames. Sounds that fire all the time (the gun, many times a second) sit
  // below the rare ones that should stand out; the music stays under the effects.
  const Recipe recipes[kClipNames.size()] = {
      {GunNormal, -18.0f},      {GunRocket, -15.0f},    {GrenadeThrow, -16.0f},
      {ExplosionRocket, -9.0f}, {Box, -14.0f},          {Spawn, -14.0f},
      {Debuff, -15.0f},         {TurretAppear, -14.0f}, {SpikeAppear, -15.0f},
      {SpikeAttack, -15.0f},    {UserDead, -14.0f},     {Button, -19.0f},
      {Music, -13.0f}};
  // Each recipe keeps its own state and seeds, so they run side by side; the music, by far the
  // longest, sets the pace.
  std::vector<Platform::Job<std::vector<float>>> made;
  made.reserve(kClipNames.size());
  for (const Recipe& recipe : recipes)
    made.emplace_back([recipe] {
      std::vector<float> samples = recipe.make();
      Level(samples, recipe.loudnessDb);
      return samples;
    });
  std::vector<Platform::AudioClip> clips;
  clips.reserve(kClipNames.size());
  for (size_t i = 0; i < kClipNames.size(); ++i)
    clips.emplace_back(std::string(kClipNames[i]), kSampleRate, 1, made[i].Take());
  return clips;
}

}  // namespace Ostrel::Kv::SoundSynth
