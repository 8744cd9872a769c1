/*
 * Drives two music-manager streams, the ambient loop and the voice-over, through the application's
 * PlayMusic. Every entry point first asks music(), which gives null when the sound device is
 * unavailable or there is no app, and then does nothing. The ambient path is kept in a
 * function-local static so GetCurrentAmbient can report it, while the voice-over state is read
 * from the stream itself.
 */
#include "scene/SceneSound.h"

#include "app/TolvarenApp.h"
#include "audio/AppSound.h"
#include "audio/KSound.h"
#include "audio/MusicManager.h"
#include "scene/ZuvoScene.h"

namespace Zuvo {
namespace {

constexpr float kAmbientFadeSpeed = 0.3f;

// Created on first use and shared by PlayAmbient, StopAmbient and GetCurrentAmbient.
std::u16string& currentAmbient()
{
    static std::u16string path;
    return path;
}

MusicManager* music()
{
    return KSound::isAvailable() && gApp ? gApp->GetMusicManager() : nullptr;
}

} // namespace

void PlayAmbient(ZuvoScene* scene, const std::u16string& path, bool loop)
{
    MusicManager* manager = music();
    // Without a scene whose application is a ZuvoApp nothing plays, and the previously recorded
    // path is kept.
    auto* application = scene ? dynamic_cast<ZuvoApp*>(scene->GetApplication()) : nullptr;
    if (!manager || !application)
        return;
    manager->LoadStream(AppSound::kAmbientStream, path);
    application->PlayMusic(AppSound::kAmbientStream, kAmbientFadeSpeed, loop, true);
    currentAmbient() = path;
}

void StopAmbient()
{
    if (MusicManager* manager = music())
        manager->StopStream(AppSound::kAmbientStream);
    // Cleared even when there is no sound device, so a later query gives empty.
    currentAmbient().clear();
}

std::u16string GetCurrentAmbient()
{
    // Without the sound device this answers empty even if a path was recorded earlier.
    return music() ? currentAmbient() : std::u16string();
}

void PlayVoiceOver(const std::u16string& path)
{
    MusicManager* manager = music();
    auto* game = dynamic_cast<TolvarenApp*>(gApp);
    if (!manager || !game)
        return;
    manager->LoadStream(AppSound::kVoiceStream, path);
    game->PlayMusic(AppSound::kVoiceStream, 0.0f, false, true);
    // The stream starts with fade speed 0 and no loop, then takes the game's voice volume.
    manager->SetStreamVolume(AppSound::kVoiceStream, game->GetVoiceVolume());
}

void StopVoiceOver()
{
    MusicManager* manager = music();
    if (manager && manager->IsStreamPlaying(AppSound::kVoiceStream))
        manager->StopStream(AppSound::kVoiceStream);
}

bool IsVoiceOverPlaying()
{
    MusicManager* manager = music();
    return manager && manager->IsStreamPlaying(AppSound::kVoiceStream);
}

} // namespace Zuvo
