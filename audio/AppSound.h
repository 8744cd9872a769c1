#pragma once
// The application's side of sound: the music table, the user's music and effect volumes with
// nested muting, the voice volume on the speech stream, the music cross-fade while characters
// speak, and the replay of music that ended. The application owns one and installs it as the
// managers' SoundHost; its own volume and music operations forward here.

#include "audio/SoundHost.h"

#include <functional>

namespace Zuvo {

class AppSound : public SoundHost {
public:
    static constexpr int kDefaultVolume = 85;
    // Streams 0 and 1 play at the effect volume; 1 carries speech.
    static constexpr int kAmbientStream = 0;
    static constexpr int kVoiceStream = 1;
    // The music channels that the music fade acts on.
    static constexpr int kFirstMusicChannel = 3;
    static constexpr int kLastMusicChannel = 14;
    static constexpr float kReplayFadeSpeed = 0.3f;
    static constexpr float kVoiceDuckSeconds = 0.3f;

    AppSound(MusicManager* music, SoundManager* sounds);
    // The application holds its volumes from construction on and makes the managers later; null
    // detaches them before they go.
    void AttachManagers(MusicManager* music, SoundManager* sounds);

    // SoundHost: the window state comes from the application object.
    MusicManager* GetMusicManager() const override { return music_; }
    SoundManager* GetSoundManager() const override { return sounds_; }
    bool IsActive() const override;
    bool IsFocusLost() const override;
    int GetMusicVolume() const override { return musicVolume_; }
    // Music that stops is started again, unless it is the speech stream or the replay is held.
    void OnMusicStreamEnded(int streamId) override;

    // While this says so (the intro or a movie is playing), ended music is not started again.
    void SetReplayHeld(std::function<bool()> held) { replayHeld_ = std::move(held); }

    // Loads the twelve music streams; without a sound device music is off and the result false.
    bool LoadMusicTable();
    bool IsMusicOff() const { return musicOff_; }
    // Sets the stream to the user's music (or effect) volume and starts it; nothing without sound.
    void PlayMusic(int streamId, float fadeInSpeed, bool loop, bool useSoundVolume);

    void SetGlobalMusicVolume(int volume);
    void SetGlobalSoundVolume(int volume);
    // 0 once a volume was applied while muted.
    int GetSoundVolume() const { return soundVolume_; }
    void Mute(bool automatic);
    void Unmute(bool automatic);
    bool IsMuted() const { return muteCount_ > 0; }
    int GetMuteCount() const { return muteCount_; }
    int GetAutomaticMuteCount() const { return automaticMuteCount_; }
    // The effect volume the user chose, also while muted.
    int GetChosenSoundVolume() const { return chosenSoundVolume_; }
    // The speech stream, when playing, takes the new voice volume.
    void ApplyVoiceVolume(int volume);

    // Fades every playing music channel from the loudest of them to the target.
    void StartMusicFade(int targetVolume, float seconds);
    // Once per drawn frame, with the frame time in units of 10 ms.
    void UpdateMusicFade(float frame);
    bool IsMusicFading() const { return fade_.active; }
    // Quiets the music while a monologue speaks: to 10 in the bonus chapter, else to 0.
    void DuckMusicForVoice(bool bonusChapter);
    void RestoreMusicVolume();

private:
    struct MusicFade {
        float from = 0;
        float to = 0;
        float elapsed = 0;
        float duration = 0;
        bool active = false;
    };

    bool MusicChannelPlaying(int streamId);
    void SetPlayingEffectStreamsVolume();
    // Stores the effect volume and applies it, or 0 while muted, which then becomes the stored one.
    // Muting reapplies the user's choice, so it comes back with the sound.
    void ApplySoundVolume(int volume);

    MusicManager* music_;
    SoundManager* sounds_;
    std::function<bool()> replayHeld_;
    bool musicOff_ = false;
    int musicVolume_ = kDefaultVolume;
    int soundVolume_ = kDefaultVolume;
    // The effect volume the user chose last; the stored one drops to 0 while muted.
    int chosenSoundVolume_ = kDefaultVolume;
    int musicScale_ = 100;
    int soundScale_ = 100;
    int muteCount_ = 0;
    int automaticMuteCount_ = 0;
    MusicFade fade_;
};

} // namespace Zuvo
