/*
 * Keeps the user's music and effect volumes and a nested mute count, and pushes them to the sound
 * layer: the global scales go to KSound, and each playing stream gets its level through the music
 * manager. Music streams are loaded from a fixed table and replayed when they end. A music fade is
 * started here and advanced by UpdateMusicFade once per frame. Operations that reach the managers
 * first check that they are attached.
 */
#include "audio/AppSound.h"

#include "app/Ease.h"
#include "app/Log.h"
#include "app/ZuvoAppBase.h"
#include "audio/KSound.h"
#include "audio/MusicManager.h"

#include <algorithm>

namespace Zuvo {
namespace {

// One entry of the music table: the stream number a track is loaded under, and its resource path.
struct MusicTrack {
    int streamId;
    const char16_t* path;
};

// Loaded in this order at start-up.
constexpr MusicTrack kMusicTable[] = {
    {12, u"Res/Sounds/Music/menu_theme_1_2.ogg"},    {13, u"Res/Sounds/Music/dynamic_theme_1_1.ogg"},
    {14, u"Res/Sounds/Music/classic_theme_1_1.ogg"}, {4, u"Res/Sounds/Music/mystic_theme_1_1.ogg"},
    {5, u"Res/Sounds/Music/game_theme_1_1.ogg"},     {6, u"Res/Sounds/Music/game_theme_2_1.ogg"},
    {7, u"Res/Sounds/Music/game_theme_3_1.ogg"},     {8, u"Res/Sounds/Music/game_theme_4_1.ogg"},
    {9, u"Res/Sounds/Music/game_theme_5_1.ogg"},     {10, u"Res/Sounds/Music/game_theme_6_1.ogg"},
    {11, u"Res/Sounds/Music/game_theme_7_1.ogg"},    {3, u"Res/Sounds/Music/rolik_intro.ogg"},
};

// The music level a monologue leaves in the bonus chapter, and elsewhere.
constexpr int kBonusVoiceMusicLevel = 10;
constexpr int kVoiceMusicLevel = 0;

// Valid volumes are 0 to 100 inclusive.
bool isVolume(int volume)
{
    return volume >= 0 && volume <= 100;
}

} // namespace

AppSound::AppSound(MusicManager* music, SoundManager* sounds) : music_(music), sounds_(sounds) {}

void AppSound::AttachManagers(MusicManager* music, SoundManager* sounds)
{
    music_ = music;
    sounds_ = sounds;
}

bool AppSound::IsActive() const
{
    // Without an application object, sound counts as active.
    return !gApp || gApp->IsActive();
}

bool AppSound::IsFocusLost() const
{
    return IsAppInactive();
}

void AppSound::OnMusicStreamEnded(int streamId)
{
    // The speech stream never restarts by itself, and ended music stays stopped while the hold
    // function says so. Otherwise the same stream restarts, looping, at the music volume.
    if (streamId == kVoiceStream || (replayHeld_ && replayHeld_()))
        return;
    PlayMusic(streamId, kReplayFadeSpeed, true, false);
}

bool AppSound::LoadMusicTable()
{
    // Without a sound device or music manager, music is marked off so callers can skip it.
    if (!KSound::isAvailable() || !music_) {
        musicOff_ = true;
        return false;
    }
    bool loaded = false;
    // The result reflects only the last LoadStream call: if the last track loads, true is returned
    // even when earlier ones failed.
    for (const MusicTrack& track : kMusicTable)
        loaded = music_->LoadStream(track.streamId, track.path);
    return loaded;
}

void AppSound::PlayMusic(int streamId, float fadeInSpeed, bool loop, bool useSoundVolume)
{
    if (!KSound::isAvailable() || !music_)
        return;
    // The level is set before PlayStream so the stream starts at the chosen volume; with
    // useSoundVolume a stream takes soundVolume_ instead of musicVolume_.
    music_->SetStreamVolume(streamId, useSoundVolume ? soundVolume_ : musicVolume_);
    music_->PlayStream(streamId, loop, fadeInSpeed);
}

bool AppSound::MusicChannelPlaying(int streamId)
{
    KSound* sound = music_ ? music_->GetSoundInstance(streamId) : nullptr;
    return sound && sound->isPlaying();
}

void AppSound::SetPlayingEffectStreamsVolume()
{
    // Only the ambient and speech streams follow the effect volume, and they are touched only
    // while playing.
    for (int id : {kAmbientStream, kVoiceStream}) {
        if (MusicChannelPlaying(id))
            music_->SetStreamVolume(id, soundVolume_);
    }
}

void AppSound::SetGlobalMusicVolume(int volume)
{
    if (!isVolume(volume))
        logMessage("Zuvo::MusicSoundBase::SetGlobalMusicVolume: WARNING : Invalid music volume.");
    musicVolume_ = volume;
    if (!music_)
        return;
    // Music is scaled only by muting; its level is set on each stream instead.
    musicScale_ = IsMuted() ? 0 : 100;
    KSound::setGlobalVolumes(musicScale_, soundScale_);
    // With volume 60 and no mute, KSound gets a music scale of 100 and each playing stream is set
    // to 60.
    music_->SetPlayingStreamsVolume(volume);
    SetPlayingEffectStreamsVolume();
}

void AppSound::SetGlobalSoundVolume(int volume)
{
    chosenSoundVolume_ = volume;
    ApplySoundVolume(volume);
}

void AppSound::ApplySoundVolume(int volume)
{
    soundVolume_ = volume;
    if (sounds_) {
        const int applied = IsMuted() ? 0 : volume;
        // For an applied level outside 0..100, the global scale stays as it was and soundVolume_
        // keeps the out-of-range value.
        if (isVolume(applied)) {
            soundScale_ = applied;
            KSound::setGlobalVolumes(musicScale_, soundScale_);
            soundVolume_ = applied;
        } else {
            logMessage("Zuvo::MusicSoundBase::SetGlobalSoundVolume: WARNING : Invalid sound volume.");
        }
    }
    if (music_)
        SetPlayingEffectStreamsVolume();
}

void AppSound::Mute(bool automatic)
{
    // Mutes nest: three Mute calls need three Unmute calls before sound returns. Both volumes are
    // reapplied so the new mute state takes effect.
    ++muteCount_;
    if (automatic)
        ++automaticMuteCount_;
    SetGlobalMusicVolume(musicVolume_);
    ApplySoundVolume(chosenSoundVolume_);
}

void AppSound::Unmute(bool automatic)
{
    // Unmuting at a count of zero changes no count but still reapplies the volumes.
    if (muteCount_ > 0) {
        --muteCount_;
        if (automatic)
            --automaticMuteCount_;
    }
    SetGlobalMusicVolume(musicVolume_);
    ApplySoundVolume(chosenSoundVolume_);
}

void AppSound::ApplyVoiceVolume(int volume)
{
    if (MusicChannelPlaying(kVoiceStream))
        music_->SetStreamVolume(kVoiceStream, volume);
}

void AppSound::StartMusicFade(int targetVolume, float seconds)
{
    // loudest starts at -1, so having no playing music channel is told apart from a playing
    // channel at 0.
    int loudest = -1;
    for (int id = kFirstMusicChannel; id <= kLastMusicChannel; ++id) {
        if (MusicChannelPlaying(id))
            loudest = std::max(loudest, music_->GetCurrentStreamVolume(id));
    }
    // With no music channel playing there is nothing to fade, and any running fade continues
    // unchanged.
    if (loudest < 0)
        return;
    fade_.from = static_cast<float>(loudest);
    fade_.to = static_cast<float>(targetVolume);
    fade_.elapsed = 0;
    fade_.duration = seconds;
    fade_.active = true;
}

void AppSound::UpdateMusicFade(float frame)
{
    if (!fade_.active)
        return;
    // frame is in 10 ms units, so frame 1.0 adds 0.01 s; a 0.3 s fade ends after 30 such frames.
    fade_.elapsed += frame * 0.01f;
    // Clamping elapsed to duration makes the last step land exactly on the target.
    if (fade_.duration <= fade_.elapsed) {
        fade_.active = false;
        fade_.elapsed = fade_.duration;
    }
    // A fade of no length lands on its target at once.
    const float progress = fade_.duration > 0 ? fade_.elapsed / fade_.duration : 1.0f;
    const int volume = static_cast<int>(Ease(EaseLinear, fade_.from, fade_.to, progress));
    for (int id = kFirstMusicChannel; id <= kLastMusicChannel; ++id) {
        if (MusicChannelPlaying(id))
            music_->SetStreamVolume(id, volume);
    }
}

void AppSound::DuckMusicForVoice(bool bonusChapter)
{
    const int level = bonusChapter ? kBonusVoiceMusicLevel : kVoiceMusicLevel;
    // The target never exceeds the user's music volume: with musicVolume_ 5 in the bonus chapter,
    // the fade goes to 5, not 10.
    StartMusicFade(std::min(musicVolume_, level), kVoiceDuckSeconds);
}

void AppSound::RestoreMusicVolume()
{
    StartMusicFade(musicVolume_, kVoiceDuckSeconds);
}

} // namespace Zuvo
