/*
 * Keeps the installed sound host in an atomic pointer, so it can be set and read from different
 * threads without a lock.
 */
#include "audio/SoundHost.h"

#include <atomic>

namespace Zuvo {
namespace {

std::atomic<SoundHost*> installedHost{nullptr};

} // namespace

void SetSoundHost(SoundHost* host)
{
    installedHost.store(host);
}

SoundHost* GetSoundHost()
{
    return installedHost.load();
}

} // namespace Zuvo
