#include "scene/AmbientSound.h"

#include "app/TolvarenApp.h"
#include "audio/KSound.h"
#include "audio/MusicManager.h"
#include "scene/ZuvoScene.h"

namespace Zuvo {
namespace {

constexpr float kAmbientFadeSpeed = 0.3f;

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
    auto* application = scene ? dynamic_cast<ZuvoApp*>(scene->GetApplication()) : nullptr;
    if (!manager || !application)
        return;
    manager->LoadStream(kAmbientChannel, path);
    application->PlayMusic(kAmbientChannel, kAmbientFadeSpeed, loop, true);
    currentAmbient() = path;
}

void StopAmbient()
{
    if (MusicManager* manager = music())
        manager->StopStream(kAmbientChannel);
    currentAmbient().clear();
}

const std::u16string& GetCurrentAmbient()
{
    static const std::u16string none;
    return music() ? currentAmbient() : none;
}

void PlayVoiceOver(const std::u16string& path)
{
    MusicManager* manager = music();
    auto* game = dynamic_cast<TolvarenApp*>(gApp);
    if (!manager || !game)
        return;
    manager->LoadStream(kVoiceOverChannel, path);
    game->PlayMusic(kVoiceOverChannel, 0.0f, false, true);
    manager->SetStreamVolume(kVoiceOverChannel, game->GetVoiceVolume());
}

void StopVoiceOver()
{
    MusicManager* manager = music();
    if (manager && manager->IsStreamPlaying(kVoiceOverChannel))
        manager->StopStream(kVoiceOverChannel);
}

bool IsVoiceOverPlaying()
{
    MusicManager* manager = music();
    return manager && manager->IsStreamPlaying(kVoiceOverChannel);
}

} // namespace Zuvo
