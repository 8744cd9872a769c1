#pragma once
// The game's sound-effect samples in 1024 numbered slots, with what the sound device lacks: a
// minimum interval between plays, plays and volume changes delayed by update steps, a sample that
// starts when another has finished, and looping samples with fades. Volumes are 0..100; delays
// and fade speeds count fixed 10 ms update steps.

#include "audio/MusicSoundBase.h"

#include <array>
#include <list>
#include <map>
#include <memory>
#include <string>

class KSound;
class KSysLock;

namespace Zuvo {

class SoundManager : public MusicSoundBase {
public:
    static constexpr int kSampleCount = 1024;
    // The speed at which FadeOutAllLoopingSamples lowers every looping sample.
    static constexpr float kFadeOutAllSpeed = 10.0f;

    SoundManager();
    ~SoundManager() override;

    void Update() override;
    // The slot already loaded from this path, else the highest empty slot from 1023 down to 1
    // newly loaded; -1 when loading fails or no slot is free.
    virtual int AutoLoadSample(const std::u16string& path, int volume);
    // Tries the path, then with ".ogg", then with ".wav".
    virtual bool LoadSample(int id, const std::u16string& path, int volume);
    virtual void ReleaseAllSamples();
    virtual void ReleaseSample(int id);
    // Plays only when more than minInterval update steps have passed since the sample's latest play.
    virtual void PlaySample(int id, int minInterval);
    virtual void PlaySample(int id);
    // Plays at the (delay + 1)-th update from now.
    virtual void PlaySampleDelayed(int id, int delay);
    virtual void SetSampleVolume(int id, int volume);
    virtual void IncSampleVolume(int id, int delta);
    virtual void SetSamplePanning(int id, int pan);
    virtual void SetSamplePitch(int id, int pitch);
    virtual int GetInitialSampleVolume(int id);
    virtual int GetCurrentSampleVolume(int id);
    // Plays the first sample now and the next one once the first has been silent for delay updates.
    virtual void PlaySamplesChained(int firstId, int nextId, int delay);
    // A looping sample starts again at the next update.
    virtual void StopSample(int id);
    virtual void StopAllSamples();
    virtual void FadeOutAllLoopingSamples();
    virtual int GetFreeSampleId();
    virtual void PauseSample(int id, bool pause);
    virtual bool IsSamplePlaying(int id);
    // Plays the sample again whenever it has ended, fading in at the speed (0: at once).
    virtual void LoopSample(int id, float fadeInSpeed);
    // The current pass plays to its end and is not started again.
    virtual void StopLoopingSample(int id);
    // Nested: every mute needs its unmute.
    virtual void MuteLoopingSamples(bool mute);
    virtual void PauseLoopingSamples(bool pause);
    virtual void FadeOutLoopingSample(int id, float speed);
    virtual void SetSampleVolumeDelayed(int id, int delay, int volume);

    // The slot's sound, for the tests and the sound-effect list's callers.
    KSound* GetSoundInstance(int id) const;

private:
    struct Slot {
        std::unique_ptr<KSound> sound;
        std::u16string path;
        int initialVolume = 0;
        float fadeLevel = 0.0f;
        int currentVolume = 0;
    };
    struct PendingPlay {
        int id;
        int countdown;
    };
    struct PendingVolume {
        int id;
        int countdown;
        int volume;
    };
    struct Chain {
        int firstId;
        int nextId;
        int countdown;
        KSound* first;
    };
    struct Loop {
        KSound* sound;
        float speed;
    };

    // The slot's sound, or null after logging why not.
    KSound* SoundFor(const char* method, int id) const;
    void PlayAndStamp(int id, KSound* sound);
    void UpdateLoops();

    std::array<Slot, kSampleCount> slots_;
    std::map<int, unsigned> lastPlayed_;
    std::list<PendingPlay> pendingPlays_;
    std::list<PendingVolume> pendingVolumes_;
    std::list<Chain> chains_;
    std::map<int, Loop> loops_;
    unsigned updateCount_ = 0;
    int muteCount_ = 0;
    std::unique_ptr<KSysLock> lock_;
};

} // namespace Zuvo
