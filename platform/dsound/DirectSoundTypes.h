#pragma once
// Result codes, flags and records of our sound-device layer. The engine's sound code was written
// against a buffer-based sound API; these keep its vocabulary so that code reads as designed.

#include <cstdint>

namespace platform {

using HRESULT = int32_t;

inline constexpr HRESULT DS_OK = 0;
inline constexpr HRESULT DSERR_INVALIDPARAM = static_cast<HRESULT>(0xA0D50001u);
inline constexpr HRESULT DSERR_INVALIDCALL = static_cast<HRESULT>(0xA0D50002u);
inline constexpr HRESULT DSERR_BADFORMAT = static_cast<HRESULT>(0xA0D50003u);
inline constexpr HRESULT DSERR_NODRIVER = static_cast<HRESULT>(0xA0D50004u);
// The buffer's memory went away with its output device; Restore it and write it again.
inline constexpr HRESULT DSERR_BUFFERLOST = static_cast<HRESULT>(0xA0D50005u);

// Cooperative levels.
inline constexpr uint32_t DSSCL_NORMAL = 1;
inline constexpr uint32_t DSSCL_PRIORITY = 2;

// Buffer description flags.
inline constexpr uint32_t DSBCAPS_PRIMARYBUFFER = 0x00001;
inline constexpr uint32_t DSBCAPS_LOCSOFTWARE = 0x00008;
inline constexpr uint32_t DSBCAPS_CTRLFREQUENCY = 0x00020;
inline constexpr uint32_t DSBCAPS_CTRLPAN = 0x00040;
inline constexpr uint32_t DSBCAPS_CTRLVOLUME = 0x00080;
inline constexpr uint32_t DSBCAPS_GLOBALFOCUS = 0x08000;
inline constexpr uint32_t DSBCAPS_GETCURRENTPOSITION2 = 0x10000;

// Play and lock flags.
inline constexpr uint32_t DSBPLAY_LOOPING = 0x1;
inline constexpr uint32_t DSBLOCK_ENTIREBUFFER = 0x2;

// Status bits.
inline constexpr uint32_t DSBSTATUS_PLAYING = 0x01;
inline constexpr uint32_t DSBSTATUS_BUFFERLOST = 0x02;
inline constexpr uint32_t DSBSTATUS_LOOPING = 0x04;
inline constexpr uint32_t DSBSTATUS_LOCHARDWARE = 0x08;
inline constexpr uint32_t DSBSTATUS_LOCSOFTWARE = 0x10;

// Volume in hundredths of a decibel, pan in hundredths of a decibel taken off the far side.
inline constexpr int32_t DSBVOLUME_MIN = -10000;
inline constexpr int32_t DSBVOLUME_MAX = 0;
inline constexpr int32_t DSBPAN_LEFT = -10000;
inline constexpr int32_t DSBPAN_CENTER = 0;
inline constexpr int32_t DSBPAN_RIGHT = 10000;
// Frequency 0 means the rate the buffer was created with.
inline constexpr uint32_t DSBFREQUENCY_ORIGINAL = 0;
inline constexpr uint32_t DSBFREQUENCY_MIN = 100;
inline constexpr uint32_t DSBFREQUENCY_MAX = 200000;

inline constexpr uint16_t WAVE_FORMAT_PCM = 1;

// A PCM format: 8-bit unsigned or 16-bit signed little-endian samples, one or two channels.
struct WaveFormat {
    uint16_t formatTag = 0;
    uint16_t channels = 0;
    uint32_t samplesPerSecond = 0;
    uint32_t averageBytesPerSecond = 0;
    uint16_t blockAlign = 0;
    uint16_t bitsPerSample = 0;
    uint16_t extraSize = 0;
};

struct SoundBufferDescription {
    uint32_t size = 0;
    uint32_t flags = 0;
    uint32_t bufferBytes = 0;
    const WaveFormat* format = nullptr;
};

} // namespace platform
