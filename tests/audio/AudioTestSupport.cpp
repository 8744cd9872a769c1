/*
 * Shared helpers for the sound tests: they build WAV files in memory from synthetic tones, decode
 * Ogg Vorbis fixtures to samples, capture what the log writes during a call, turn attenuations
 * into gains and drive the mixer and streams by hand. SoundWorld owns a MusicManager and a
 * SoundManager, installs them as the sound host and steps a clock with them; ManualMixer instead
 * pulls mixed frames on demand. A global test environment selects the null audio device before
 * main runs.
 */
#include "tests/audio/AudioTestSupport.h"

#include "app/Log.h"
#include "audio/KSound.h"
#include "platform/PathResolver.h"
#include "platform/dsound/DirectSound.h"
#include "platform/dsound/SoundMixer.h"
#include "tests/support/TestPaths.h"

#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace audiotest {
namespace {

// Every sound test runs on the null device, whatever audio the machine has.
class NullAudioEnvironment : public ::testing::Environment {
public:
    // Runs when the environment object below is built during static initialisation, so the
    // variable is set before main.
    NullAudioEnvironment()
    {
        ::setenv("ZUVO_AUDIO", "null", 1);
    }
};

// Google Test takes ownership of the environment; the pointer is kept only so that the call
// happens at load time.
[[maybe_unused]] ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new NullAudioEnvironment);

// Least significant byte first: 44100 (0xAC44) becomes 0x44, 0xAC, 0x00, 0x00.
std::string little32(uint32_t value)
{
    std::string bytes(4, '\0');
    for (int i = 0; i < 4; ++i)
        bytes[i] = static_cast<char>((value >> (8 * i)) & 0xFF);
    return bytes;
}

std::string little16(uint16_t value)
{
    return std::string{static_cast<char>(value & 0xFF), static_cast<char>(value >> 8)};
}

} // namespace

// Frames are interleaved: channel c runs at c + 1 times the base frequency, whose cycle is period
// frames long, so the result holds frames × channels samples.
std::vector<int16_t> Tone(int frames, int channels, double amplitude, int period)
{
    std::vector<int16_t> samples;
    for (int i = 0; i < frames; ++i) {
        for (int c = 0; c < channels; ++c)
            samples.push_back(static_cast<int16_t>(std::lround(amplitude * std::sin(2 * kPi * i * (c + 1) / period))));
    }
    return samples;
}

std::string Chunk(const std::string& id, const std::string& bytes)
{
    // A RIFF chunk: the four-letter id, the body length as 32-bit little-endian, then the body.
    return id + little32(static_cast<uint32_t>(bytes.size())) + bytes;
}

std::string FormatChunkBody(int channels, int bits, int rate)
{
    // The WAV fmt body with format tag 1 (PCM); for 1 channel, 16 bits and 44100 Hz, the block
    // align is 2 bytes and the byte rate 88200.
    const int blockAlign = channels * bits / 8;
    return little16(1) + little16(static_cast<uint16_t>(channels)) + little32(static_cast<uint32_t>(rate)) +
           little32(static_cast<uint32_t>(rate * blockAlign)) + little16(static_cast<uint16_t>(blockAlign)) +
           little16(static_cast<uint16_t>(bits));
}

std::string SampleBytes(const std::vector<int16_t>& samples)
{
    std::string bytes;
    for (int16_t sample : samples)
        bytes += little16(static_cast<uint16_t>(sample));
    return bytes;
}

std::string RiffWave(const std::string& chunks, long riffSize)
{
    // A negative riffSize writes the true size, the chunks plus the 4 bytes of "WAVE"; any other
    // value is written as given.
    const uint32_t size = riffSize < 0 ? static_cast<uint32_t>(chunks.size() + 4) : static_cast<uint32_t>(riffSize);
    return "RIFF" + little32(size) + "WAVE" + chunks;
}

std::string WaveFile(int channels, int rate, const std::vector<int16_t>& samples)
{
    return RiffWave(Chunk("fmt ", FormatChunkBody(channels, 16, rate)) + Chunk("data", SampleBytes(samples)));
}

std::vector<uint8_t> Bytes(const std::string& text)
{
    return std::vector<uint8_t>(text.begin(), text.end());
}

std::string FixturePath(const std::string& name)
{
    return testsupport::TestDataDir() + "/" + name;
}

// Returns interleaved 16-bit samples; channels and rate may be null when not wanted. A file that
// cannot be opened records a test failure and yields no samples.
std::vector<int16_t> DecodeOgg(const std::string& path, int* channels, long* rate)
{
    OggVorbis_File file;
    std::vector<int16_t> samples;
    if (ov_fopen(path.c_str(), &file) != 0) {
        ADD_FAILURE() << "cannot open " << path;
        return samples;
    }
    const vorbis_info* info = ov_info(&file, -1);
    if (channels)
        *channels = info->channels;
    if (rate)
        *rate = info->rate;
    char chunk[4096];
    int section = 0;
    long got = 0;
    // ov_read is asked for little-endian, 2-byte, signed words and returns a byte count, hence got
    // / 2 samples; the loop ends at 0 or a negative error.
    while ((got = ov_read(&file, chunk, sizeof(chunk), 0, 2, 1, &section)) > 0) {
        const auto* values = reinterpret_cast<const int16_t*>(chunk);
        samples.insert(samples.end(), values, values + got / 2);
    }
    ov_clear(&file);
    return samples;
}

std::string CaptureLog(const std::function<void()>& body)
{
    testsupport::TempDir dir;
    const auto path = dir.path() / "log.txt";
    // The log state is reset first so openLogFile starts a fresh file in the temporary folder,
    // which is read back before the folder goes away.
    logdetail::ResetForTests();
    openLogFile(platform::WideFromPath(path.string()), "test", "1");
    body();
    closeLogFile();
    return testsupport::ReadFile(path);
}

double Gain(int32_t attenuation)
{
    // Attenuation is in hundredths of a decibel: -2000 gives 0.1, 0 gives 1.0, and -10000 or below
    // counts as silence.
    return attenuation <= -10000 ? 0.0 : std::pow(10.0, attenuation / 2000.0);
}

ManualMixer::ManualMixer()
{
    // Stops the device mixer from advancing with the clock, so only run() moves it; the destructor
    // hands it back.
    KSound::device()->mixer().followClock(false);
}

ManualMixer::~ManualMixer()
{
    KSound::device()->mixer().followClock(true);
}

std::vector<int16_t> ManualMixer::run(uint32_t frames, uint32_t step)
{
    std::vector<int16_t> out;
    // Mixes in steps of at most step frames and services streams after each so they can refill;
    // with 1000 frames and a step of 300 the parts are 300, 300, 300 and 100.
    for (uint32_t done = 0; done < frames;) {
        const uint32_t count = std::min(step, frames - done);
        const std::vector<int16_t> part = KSound::device()->mixer().advance(count);
        out.insert(out.end(), part.begin(), part.end());
        KSound::serviceStreams();
        done += count;
    }
    // Each run is also appended to mixed_, which keeps all output since this mixer was built.
    mixed_.insert(mixed_.end(), out.begin(), out.end());
    return out;
}

SoundWorld::SoundWorld()
{
    music = std::make_unique<Zuvo::MusicManager>();
    sounds = std::make_unique<Zuvo::SoundManager>();
    host.music = music.get();
    host.sounds = sounds.get();
    Zuvo::SetSoundHost(&host);
}

SoundWorld::~SoundWorld()
{
    // Unhooks the host before the managers it points at are destroyed, then resumes all sounds and
    // resets the global volumes to 100, so paused or quieted state does not reach the next test.
    Zuvo::SetSoundHost(nullptr);
    sounds.reset();
    music.reset();
    KSound::resumeAll();
    KSound::setGlobalVolumes(100, 100);
}

void SoundWorld::step(int count)
{
    for (int i = 0; i < count; ++i) {
        // Each step advances the clock by 10, then services streams and updates the sound manager
        // before the music manager.
        clock.advance(10);
        KSound::serviceStreams();
        sounds->Update();
        music->Update();
    }
}

std::u16string SoundWorld::writeWave(const std::string& name, int frames)
{
    // A mono 44100 Hz tone of amplitude 8000 with a 100-frame period, that is 441 Hz.
    const auto path = dir.write(name, WaveFile(1, 44100, Tone(frames, 1, 8000, 100)));
    return platform::WideFromPath(path.string());
}

std::u16string SoundWorld::fixture(const std::string& name) const
{
    return platform::WideFromPath(FixturePath(name));
}

} // namespace audiotest
