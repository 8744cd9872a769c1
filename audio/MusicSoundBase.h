#pragma once
// The common base of the sound and music managers. Its one KSound never loads anything: making it
// brings the sound device up, so the device exists as soon as the first manager does.

#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <string>

class KSound;

namespace Zuvo {

class MusicSoundBase {
public:
    // Warnings name the class and what its slots hold: ("SoundManager", "sample").
    MusicSoundBase(const char* owner, const char* unit);
    virtual ~MusicSoundBase();
    MusicSoundBase(const MusicSoundBase&) = delete;
    MusicSoundBase& operator=(const MusicSoundBase&) = delete;

    // One fixed 10 ms step.
    virtual void Update() = 0;

protected:
    // Sounds refuse to load while all of them are paused: resume them for the load, and pause them
    // again afterwards when the window is not active.
    static bool LoadResumed(const std::function<bool()>& load);
    // "Zuvo::<owner>::<method>: WARNING : <text>" to the log, once per method, text and slot id (-1
    // for none): a fault in a frame's work repeats every frame and would bury the rest of the log.
    void LogWarning(const char* method, const char* text, int id = -1) const;
    // "Invalid <unit> ID."
    void LogInvalidId(const char* method, int id) const;

    // The sound of the slot, or null after logging an id out of range or an empty slot.
    template <class Slot, size_t Count>
    KSound* CheckedSound(const char* method, const std::array<Slot, Count>& slots, int id) const
    {
        if (id < 0 || id >= static_cast<int>(Count)) {
            LogInvalidId(method, id);
            return nullptr;
        }
        KSound* sound = slots[id].sound.get();
        if (!sound)
            LogNoInstance(method, id);
        return sound;
    }

private:
    void LogNoInstance(const char* method, int id) const;

    const char* owner_;
    const char* unit_;
    // The warnings logged so far ("method|text|id"); the streaming thread warns too.
    mutable std::mutex warnedLock_;
    mutable std::set<std::string> warned_;
    std::unique_ptr<KSound> deviceKeeper_;
};

} // namespace Zuvo
