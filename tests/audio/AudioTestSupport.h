#pragma once
// Shared by the sound tests: the null device chosen for the whole program, sound files made in
// memory, reference decoding of the Ogg fixtures, and a way to run the mixer by hand.

#include <cstdint>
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

} // namespace audiotest
