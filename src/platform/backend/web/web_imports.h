// The page's side of the browser backend (web/backend/*.mjs), imported by the wasm module from
// "rearguard". The GL calls the renderer makes are imported too, by their GL names, from the
// page's WebGL2 context (web/backend/webgl.mjs).
#pragma once

#include <cstdint>

#define REARGUARD_WEB_IMPORT(name) __attribute__((import_module("rearguard"), import_name(#name)))

extern "C" {

// Makes the page's canvas a WebGL2 context; 0 when the browser has none.
REARGUARD_WEB_IMPORT(canvas_open) int32_t web_canvas_open();
// The canvas's size in device pixels (its CSS size times devicePixelRatio).
REARGUARD_WEB_IMPORT(canvas_size) void web_canvas_size(int32_t* width, int32_t* height);
REARGUARD_WEB_IMPORT(fullscreen_toggle) void web_fullscreen_toggle();

// WebAudio: 0 when the browser has no AudioContext.
REARGUARD_WEB_IMPORT(audio_open) int32_t web_audio_open();
// Hands over a clip's interleaved float samples once; later plays name it by id.
REARGUARD_WEB_IMPORT(audio_clip)
void web_audio_clip(uint32_t clip, const float* samples, int32_t frames, int32_t channels,
                    int32_t sampleRate);
// Starts a clip on a voice slot (stopping what that slot played); 0 when it could not start.
REARGUARD_WEB_IMPORT(audio_play)
int32_t web_audio_play(int32_t slot, uint32_t clip, float volume, int32_t loop);
// Whether the slot still sounds (a one-shot ends by itself).
REARGUARD_WEB_IMPORT(audio_playing) int32_t web_audio_playing(int32_t slot);
REARGUARD_WEB_IMPORT(audio_volume) void web_audio_volume(int32_t slot, float volume);
REARGUARD_WEB_IMPORT(audio_stop) void web_audio_stop(int32_t slot);
REARGUARD_WEB_IMPORT(audio_pause) void web_audio_pause(int32_t paused);

}  // extern "C"
