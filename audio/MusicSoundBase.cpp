/*
 * Gives the sound and music managers a load wrapper around resumeAll and pauseAll, and warning
 * logging that drops repeats by a key of method, text and slot id before the message is written.
 */
#include "audio/MusicSoundBase.h"

#include "app/Log.h"
#include "audio/KSound.h"
#include "audio/SoundHost.h"

#include <string>

namespace Zuvo {

MusicSoundBase::MusicSoundBase(const char* owner, const char* unit)
    : owner_(owner), unit_(unit), deviceKeeper_(std::make_unique<KSound>())
{
}

MusicSoundBase::~MusicSoundBase() = default;

bool MusicSoundBase::LoadResumed(const std::function<bool()>& load)
{
    KSound::resumeAll();
    const bool loaded = load();
    const SoundHost* host = GetSoundHost();
    // With no host the sounds stay resumed after the load.
    if (host && !host->IsActive())
        KSound::pauseAll();
    return loaded;
}

void MusicSoundBase::LogWarning(const char* method, const char* text, int id) const
{
    {
        std::lock_guard<std::mutex> guard(warnedLock_);
        // The same text for another id logs again; the id itself is not printed.
        if (!warned_.insert(std::string(method) + "|" + text + "|" + std::to_string(id)).second)
            return;
    }
    logMessage("Zuvo::%s::%s: WARNING : %s", owner_, method, text);
}

void MusicSoundBase::LogInvalidId(const char* method, int id) const
{
    LogWarning(method, ("Invalid " + std::string(unit_) + " ID.").c_str(), id);
}

void MusicSoundBase::LogNoInstance(const char* method, int id) const
{
    LogWarning(method, ("No sound instance for specified " + std::string(unit_) + " ID.").c_str(), id);
}

} // namespace Zuvo
