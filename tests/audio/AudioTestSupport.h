#pragma once
// Shared by the sound tests: the null device chosen for the whole program, sound files made in
// memory, reference decoding of the Ogg fixtures, and a way to run the mixer by hand.

#include "audio/MusicManager.h"
#include "audio/SoundHost.h"
#include "audio/SoundManager.h"
#include "platform/Clock.h"
#include "tests/support/TempDir.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace audiotest {

constexpr double kPi = 3.14159265358979323846;

// Sine tone of 16-bit samples, one value per frame and channel.
std::vector<int16_t> Tone(int frames, int channels, double amplitude, int period);

// A RIFF chunk: four-letter id, 32-bit little-endian size, then the bytes (no pad byte added).
std::string Chunk(const std::string& id, const std::string& bytes);
std::string FormatChunkBody(int channels, int bits, int rate);
std::string SampleBytes(const std::vector<int16_t>& samples);
// "RIFF", size, "WAVE" and the chunks; riffSize < 0 writes the true size.
std::string RiffWave(const std::string& chunks, long riffSize = -1);
std::string WaveFile(int channels, int rate, const std::vector<int16_t>& samples);
std::vector<uint8_t> Bytes(const std::string& text);

std::string FixturePath(const std::string& name);
// The whole Ogg file decoded to interleaved 16-bit samples, with its channel count and rate.
std::vector<int16_t> DecodeOgg(const std::string& path, int* channels = nullptr, long* rate = nullptr);

// The log lines written while `body` runs.
std::string CaptureLog(const std::function<void()>& body);

// Amplitude of a device attenuation in hundredths of a decibel.
double Gain(int32_t attenuation);

// Runs the sound device's mixer by hand for its lifetime, collecting what it mixes.
class ManualMixer {
public:
    ManualMixer();
    ~ManualMixer();
    ManualMixer(const ManualMixer&) = delete;
    ManualMixer& operator=(const ManualMixer&) = delete;

    // Mixes the frames in steps of `step`, giving the streaming pass a turn after each; returns the
    // interleaved stereo output and appends it to everything mixed so far.
    std::vector<int16_t> run(uint32_t frames, uint32_t step = 512);
    const std::vector<int16_t>& mixed() const { return mixed_; }

private:
    std::vector<int16_t> mixed_;
};

// An application stand-in for the managers: it owns them, says whether its window is active or has
// lost the focus, gives the user's music volume and records stream-end notices.
class TestHost : public Zuvo::SoundHost {
public:
    Zuvo::MusicManager* GetMusicManager() const override { return music; }
    Zuvo::SoundManager* GetSoundManager() const override { return sounds; }
    bool IsActive() const override { return active; }
    bool IsFocusLost() const override { return focusLost; }
    int GetMusicVolume() const override { return musicVolume; }
    void OnMusicStreamEnded(int streamId) override { ended.push_back(streamId); }

    Zuvo::MusicManager* music = nullptr;
    Zuvo::SoundManager* sounds = nullptr;
    bool active = true;
    bool focusLost = false;
    int musicVolume = 85;
    std::vector<int> ended;
};

// Both managers under a stepped clock, on the null device that follows it, with a host installed
// and a folder for sound files.
class SoundWorld {
public:
    SoundWorld();
    ~SoundWorld();

    // One fixed step: 10 ms of clock, a streaming pass, then the sound and the music update.
    void step(int count = 1);
    // A mono 44.1 kHz wave file of the given length below the folder; its wide path.
    std::u16string writeWave(const std::string& name, int frames);
    std::u16string fixture(const std::string& name) const;

    platform::SteppedClock clock{0};
    platform::ScopedClock installedClock{clock};
    testsupport::TempDir dir;
    TestHost host;
    std::unique_ptr<Zuvo::MusicManager> music;
    std::unique_ptr<Zuvo::SoundManager> sounds;
};

} // namespace audiotest
