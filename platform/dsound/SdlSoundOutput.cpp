#include "platform/dsound/SdlSoundOutput.h"

#include "platform/dsound/SoundMixer.h"

#include <SDL.h>

#include <cstring>
#include <fstream>
#include <string>

namespace platform {
namespace {

// About 23 ms per pull: well inside the half of a stream buffer that the streaming thread refills.
constexpr Uint16 kFramesPerPull = 1024;

bool isRealDriver(const char* driver)
{
    return driver && std::strcmp(driver, "dummy") != 0 && std::strcmp(driver, "disk") != 0;
}

// Whether the kernel knows a sound card: without one, the sound-card library's default device cannot
// open, and trying it prints a screen of the library's own complaints on standard error.
bool HasSoundCard()
{
    std::ifstream cards("/proc/asound/cards");
    std::string first;
    return std::getline(cards, first) && first.find("no soundcards") == std::string::npos;
}

// Unless the player chose the audio drivers, a machine without a sound card tries only the sound
// servers, which may play elsewhere; the drivers that go through the card library would each find
// no card and say so.
void TrySoundServersOnlyWithoutCard()
{
    if (SDL_GetHint(SDL_HINT_AUDIODRIVER) || HasSoundCard())
        return;
    constexpr const char* kServers[] = {"pipewire", "pulseaudio", "jack"};
    std::string drivers;
    for (int i = 0; i < SDL_GetNumAudioDrivers(); ++i) {
        const char* driver = SDL_GetAudioDriver(i);
        for (const char* server : kServers)
            if (std::strcmp(driver, server) == 0)
                drivers += (drivers.empty() ? "" : ",") + std::string(driver);
    }
    SDL_SetHint(SDL_HINT_AUDIODRIVER, drivers.empty() ? "dummy" : drivers.c_str());
}

} // namespace

std::unique_ptr<SdlSoundOutput> SdlSoundOutput::open(std::shared_ptr<SoundMixer> mixer)
{
    TrySoundServersOnlyWithoutCard();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return nullptr;
    if (!isRealDriver(SDL_GetCurrentAudioDriver())) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = SoundMixer::kRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = SoundMixer::kChannels;
    wanted.samples = kFramesPerPull;
    wanted.callback = &SdlSoundOutput::pull;
    wanted.userdata = mixer.get();
    SDL_AudioSpec obtained{};
    // No changes allowed: SDL converts to whatever the hardware wants.
    SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (device == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::unique_ptr<SdlSoundOutput> output(new SdlSoundOutput(std::move(mixer), device));
    SDL_PauseAudioDevice(device, 0);
    return output;
}

SdlSoundOutput::SdlSoundOutput(std::shared_ptr<SoundMixer> mixer, uint32_t device)
    : mixer_(std::move(mixer)), device_(device)
{
}

SdlSoundOutput::~SdlSoundOutput()
{
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlSoundOutput::pull(void* user, uint8_t* stream, int length)
{
    auto* mixer = static_cast<SoundMixer*>(user);
    const uint32_t frames = static_cast<uint32_t>(length) / (SoundMixer::kChannels * sizeof(int16_t));
    mixer->render(reinterpret_cast<int16_t*>(stream), frames);
}

} // namespace platform
