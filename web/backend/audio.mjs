// WebAudio for the game's voices (src/platform/backend/web/web_audio_backend.h): clips become
// AudioBuffers once; a voice slot plays one buffer source through its own gain. The context
// starts suspended until the player's first tap (unlock), and the page suspends it while hidden.

export class WebAudio {
  constructor() {
    this.context = null;
    this.clips = new Map();
    this.slots = [];
    this.paused = false;
  }

  // Called from the first tap or key press: browsers let sound start only from one.
  unlock() {
    if (this.context && this.context.state === "suspended" && !this.paused) this.context.resume();
  }

  imports(memory) {
    return {
      audio_open: () => {
        const Context = globalThis.AudioContext || globalThis.webkitAudioContext;
        if (!Context) return 0;
        this.context = new Context();
        return 1;
      },
      audio_clip: (id, ptr, frames, channels, rate) => {
        const buffer = this.context.createBuffer(channels, Math.max(frames, 1), rate);
        const samples = new Float32Array(memory.buffer, ptr, frames * channels);
        for (let c = 0; c < channels; c++) {
          const out = buffer.getChannelData(c);
          for (let i = 0; i < frames; i++) out[i] = samples[i * channels + c];
        }
        this.clips.set(id, buffer);
      },
      audio_play: (slot, id, volume, loop) => {
        const buffer = this.clips.get(id);
        if (!buffer) return 0;
        this.stop(slot);
        const source = this.context.createBufferSource();
        const gain = this.context.createGain();
        source.buffer = buffer;
        source.loop = !!loop;
        gain.gain.value = volume;
        source.connect(gain).connect(this.context.destination);
        const voice = { source, gain, playing: true };
        source.onended = () => (voice.playing = false);
        source.start();
        this.slots[slot] = voice;
        return 1;
      },
      audio_playing: (slot) => (this.slots[slot]?.playing ? 1 : 0),
      audio_volume: (slot, volume) => {
        if (this.slots[slot]) this.slots[slot].gain.gain.value = volume;
      },
      audio_stop: (slot) => this.stop(slot),
      audio_pause: (paused) => {
        this.paused = !!paused;
        if (!this.context) return;
        if (paused) this.context.suspend();
        else this.context.resume();
      },
    };
  }

  stop(slot) {
    const voice = this.slots[slot];
    if (!voice) return;
    voice.playing = false;
    voice.source.onended = null;
    voice.source.stop();
    this.slots[slot] = null;
  }
}
