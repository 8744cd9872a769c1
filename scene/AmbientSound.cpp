/*
 * Drives the scenes' ambient and voice-over streams through the application's music manager, which
 * is reached only while the sound device is available. PlayAmbient records in one function-local
 * state each channel it starts and the path it plays; StopAmbient walks that record and clears it.
 * The voice-over functions keep no state of their own and ask the manager directly.
 */
#include "scene/AmbientSound.h"

#include "app/DataFileError.h"
#include "app/TolvarenApp.h"
#include "audio/KSound.h"
#include "audio/MusicManager.h"
#include "platform/PathResolver.h"
#include "scene/ZuvoScene.h"

#include <vector>

namespace Zuvo {
namespace {

// Volume units per 10 ms step.
constexpr float kAmbientFadeInSpeed = 0.3f;

struct AmbientState {
    std::u16string path;
    std::vector<int> channels;
};

// A function-local static: it is built on first use and shared by every call in the process.
AmbientState& Ambient()
{
    static AmbientState state;
    return state;
}

// The music manager while the sound device is up, else null.
MusicManager* Music()
{
    // Both the device and the global application must exist before the manager is asked for.
    if (!KSound::isAvailable() || !gApp)
        return nullptr;
    return gApp->GetMusicManager();
}

} // namespace

void PlayAmbient(ZuvoScene* scene, const std::u16string& path, bool loop)
{
    MusicManager* music = Music();
    auto* application = scene ? dynamic_cast<ZuvoApp*>(scene->GetApplication()) : nullptr;
    if (!music || !application)
        return;
    // A failed load is reported as a data-file error, but playback is still requested on the
    // channel.
    if (!music->LoadStream(kAmbientChannel, path))
        ReportDataFileError(platform::PathFromWide(path), music->GetLoadProblem());
    application->PlayMusic(kAmbientChannel, kAmbientFadeInSpeed, loop, true);
    // The channel is appended on every call, so repeated calls list channel 0 more than once, and
    // StopAmbient stops each listed entry.
    Ambient().channels.push_back(kAmbientChannel);
    Ambient().path = path;
}

void StopAmbient()
{
    MusicManager* music = Music();
    if (!music)
        return;
    for (int channel : Ambient().channels)
        music->StopStream(channel);
    Ambient().channels.clear();
    Ambient().path.clear();
}

const std::u16string& GetCurrentAmbient()
{
    return Ambient().path;
}

void PlayVoiceOver(const std::u16string& path)
{
    MusicManager* music = Music();
    auto* game = dynamic_cast<TolvarenApp*>(gApp);
    if (!music || !game)
        return;
    if (!music->LoadStream(kVoiceOverChannel, path))
        ReportDataFileError(platform::PathFromWide(path), music->GetLoadProblem());
    // Zero fade speed and no loop; the volume is set to the voice volume only after play starts.
    game->PlayMusic(kVoiceOverChannel, 0.0f, false, true);
    music->SetStreamVolume(kVoiceOverChannel, game->GetVoiceVolume());
}

void StopVoiceOver()
{
    MusicManager* music = Music();
    // Only a stream that is playing is stopped.
    if (music && music->IsStreamPlaying(kVoiceOverChannel))
        music->StopStream(kVoiceOverChannel);
}

bool IsVoiceOverPlaying()
{
    MusicManager* music = Music();
    return music && music->IsStreamPlaying(kVoiceOverChannel);
}

} // namespace Zuvo
