#pragma once
// The game's music and speech streams in 256 numbered slots: starts them with an optional fade-in,
// fades them out, tells the application when a playing stream has ended, and undoes a sound
// effect's music ducking when its countdown runs out. Volumes are 0..100; fade speeds and the
// countdown count fixed 10 ms update steps.

#include "audio/MusicSoundBase.h"

#include <array>
#include <map>
#include <memory>
#include <set>
#include <string>

class KSound;
class KSysLock;

namespace Zuvo {

class MusicManager : public MusicSoundBase {
public:
    static constexpr int kStreamCount = 256;
    static constexpr int kLoadedVolume = 85;
    // What GetFreeStreamId gives when every slot is taken or reserved.
    static constexpr int kNoFreeStream = -1;

    MusicManager();
    ~MusicManager() override;

    void Update() override;
    virtual void SetPlayingStreamsVolume(int volume);
    virtual void SetStreamVolume(int id, int volume);
    virtual void IncStreamVolume(int id, int delta);
    // The fade level while the stream fades, else its volume.
    virtual int GetCurrentStreamVolume(int id);
    virtual void StopStream(int id);
    virtual void PauseStream(int id, bool pause);
    virtual bool IsStreamPlaying(int id);
    // Lowers the playing stream by the speed each update and stops it at 0, without an end notice.
    virtual void FadeOutStream(int id, float speed);
    virtual void StartStream(int id, int unused, double fadeInSpeed, bool noLoop);
    virtual void FadeOutAllStreams(double speed);
    virtual void SetStreamPitch(int id, int pitch);
    // The highest empty slot from 255 down to 1 that is not reserved, or kNoFreeStream.
    virtual int GetFreeStreamId();
    virtual KSound* GetSoundInstance(int id);
    virtual void ReserveStreamId(int id);
    virtual void ReleaseStreamId(int id);

    // False after a warning in the log naming the file and why (GetLoadProblem).
    bool LoadStream(int id, const std::u16string& path);
    // Why the last LoadStream failed; empty after one that succeeded.
    const std::string& GetLoadProblem() const { return loadProblem_; }
    // The slot already loaded from this path (unless forced), else a free slot newly loaded; -1 when
    // none is free or loading fails.
    int AutoLoadStream(const std::u16string& path, bool force);
    void UnloadStream(int id);
    // A stream already playing is not restarted; with a fade-in speed a silent one starts at 0.
    void PlayStream(int id, bool loop, float fadeInSpeed);

    // The stream last started by PlayStream, -1 before any.
    int GetCurrentStreamId() const { return currentStreamId_; }
    // Music ducking: after `steps` updates the current stream goes back to `volume`. A new ducking
    // replaces a pending one.
    void SetVolumeRestore(int volume, int steps);

private:
    struct Slot {
        std::unique_ptr<KSound> sound;
        std::u16string path;
        int initialVolume = 0;
        float fadeLevel = 0.0f;
        int currentVolume = 0;
        bool playing = false;
    };
    struct Fade {
        KSound* sound;
        float speed;
    };

    KSound* SoundFor(const char* method, int id) const;
    void UpdateFades();

    int currentStreamId_ = -1;
    int restoreVolume_ = 0;
    int restoreCountdown_ = -1;
    std::array<Slot, kStreamCount> slots_;
    std::string loadProblem_;
    std::map<int, Fade> fades_;
    std::set<int> reserved_;
    std::unique_ptr<KSysLock> lock_;
};

} // namespace Zuvo
