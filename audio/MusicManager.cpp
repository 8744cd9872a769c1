/*
 * Keeps up to 256 KSound streams in slots indexed by id and moves their volumes over time.
 * PlayStream and FadeOutStream put an entry with a signed speed into the fade table keyed by id;
 * each Update counts down a pending ducking restore, then tells the SoundHost about streams that
 * stopped on their own, then steps the fades. The slots, fade table, reserved ids and countdown
 * are shared under lock_, and methods calling one another take it again while holding it, so one
 * thread must be able to take it repeatedly.
 */
#include "audio/MusicManager.h"

#include "app/KSysLock.h"
#include "audio/KSound.h"
#include "audio/SoundHost.h"
#include "platform/PathResolver.h"

#include <algorithm>

namespace Zuvo {
namespace {

bool isStreamId(int id)
{
    return id >= 0 && id < MusicManager::kStreamCount;
}

} // namespace

MusicManager::MusicManager() : MusicSoundBase("MusicManager", "stream"), lock_(std::make_unique<KSysLock>()) {}

MusicManager::~MusicManager()
{
    KSysLockGuard guard(lock_.get());
    reserved_.clear();
    for (int id = 0; id < kStreamCount; ++id)
        UnloadStream(id);
}

KSound* MusicManager::SoundFor(const char* method, int id) const
{
    return CheckedSound(method, slots_, id);
}

bool MusicManager::LoadStream(int id, const std::u16string& path)
{
    if (!isStreamId(id)) {
        LogInvalidId("LoadStream", id);
        return false;
    }
    // Unloads before taking the lock; UnloadStream locks for itself and also empties the slot's
    // path and volumes, so a failed load leaves the slot empty.
    UnloadStream(id);
    KSysLockGuard guard(lock_.get());
    Slot& slot = slots_[id];
    slot.sound = std::make_unique<KSound>();
    const std::string narrow = platform::PathFromWide(path);
    if (!LoadResumed([&] { return slot.sound->loadStream(narrow.c_str()); })) {
        // Read before the sound is reset below, since the problem text comes from the failed
        // KSound.
        loadProblem_ = slot.sound->getLoadProblem();
        LogWarning("LoadStream", (narrow + ": " + loadProblem_).c_str(), id);
        slot.sound.reset();
        return false;
    }
    loadProblem_.clear();
    slot.path = path;
    slot.initialVolume = slot.currentVolume = kLoadedVolume;
    return true;
}

int MusicManager::AutoLoadStream(const std::u16string& path, bool force)
{
    if (!force) {
        for (int id = 0; id < kStreamCount; ++id) {
            // Without force, a path already loaded in any slot, slot 0 included, is reused instead
            // of loading a second copy.
            if (slots_[id].sound && slots_[id].path == path)
                return id;
        }
    }
    const int id = GetFreeStreamId();
    if (id == kNoFreeStream) {
        LogWarning("AutoLoadStream", "No valid stream ID left.");
        return -1;
    }
    return LoadStream(id, path) ? id : -1;
}

void MusicManager::UnloadStream(int id)
{
    if (!isStreamId(id))
        return;
    KSysLockGuard guard(lock_.get());
    Slot& slot = slots_[id];
    if (slot.sound) {
        // The fade table must not keep the stream alive past its slot.
        fades_.erase(id);
        slot.sound->stopStream();
        slot.sound->release();
        slot.playing = false;
        slot.sound.reset();
    }
    slot.path.clear();
    slot.initialVolume = 0;
    slot.fadeLevel = 0.0f;
    slot.currentVolume = 0;
}

void MusicManager::PlayStream(int id, bool loop, float fadeInSpeed)
{
    if (!isStreamId(id)) {
        LogInvalidId("PlayStream", id);
        return;
    }
    // A speed of 0 skips the fade table and leaves the sound's volume as it is.
    if (fadeInSpeed < 0) {
        LogWarning("PlayStream", "Invalid fade speed (must be > 0).");
        return;
    }
    KSysLockGuard guard(lock_.get());
    KSound* sound = SoundFor("PlayStream", id);
    if (!sound)
        return;
    Slot& slot = slots_[id];
    if (fadeInSpeed != 0) {
        // A stream still playing, for example one fading out at level 40, keeps its level: the new
        // positive speed turns the fade round and it climbs from 40 toward currentVolume without
        // restarting.
        if (!sound->isPlaying())
            slot.fadeLevel = 0.0f;
        sound->setVolume(static_cast<long>(slot.fadeLevel));
        fades_[id] = {sound, fadeInSpeed};
    }
    if (!sound->isPlaying())
        sound->playStream(loop);
    slot.playing = true;
    currentStreamId_ = id;
}

void MusicManager::SetPlayingStreamsVolume(int volume)
{
    KSysLockGuard guard(lock_.get());
    for (int id = 0; id < kStreamCount; ++id) {
        if (slots_[id].sound && slots_[id].sound->isPlaying())
            SetStreamVolume(id, volume);
    }
}

void MusicManager::SetStreamVolume(int id, int volume)
{
    // Clamped before use: 130 becomes 100, -5 becomes 0.
    volume = std::clamp(volume, 0, 100);
    KSysLockGuard guard(lock_.get());
    if (KSound* sound = SoundFor("SetStreamVolume", id)) {
        slots_[id].currentVolume = volume;
        sound->setVolume(volume);
    }
}

void MusicManager::IncStreamVolume(int id, int delta)
{
    KSysLockGuard guard(lock_.get());
    if (KSound* sound = SoundFor("IncStreamVolume", id)) {
        // The sum is clamped: 95 + 10 gives 100.
        slots_[id].currentVolume = std::clamp(slots_[id].currentVolume + delta, 0, 100);
        sound->setVolume(slots_[id].currentVolume);
    }
}

int MusicManager::GetCurrentStreamVolume(int id)
{
    KSysLockGuard guard(lock_.get());
    if (!SoundFor("GetCurrentStreamVolume", id))
        return 0;
    return fades_.count(id) ? static_cast<int>(slots_[id].fadeLevel) : slots_[id].currentVolume;
}

void MusicManager::StopStream(int id)
{
    KSysLockGuard guard(lock_.get());
    if (KSound* sound = SoundFor("StopStream", id)) {
        slots_[id].playing = false;
        sound->stopStream();
    }
}

void MusicManager::PauseStream(int id, bool pause)
{
    KSysLockGuard guard(lock_.get());
    if (KSound* sound = SoundFor("PauseStream", id))
        sound->pause(pause);
}

bool MusicManager::IsStreamPlaying(int id)
{
    KSysLockGuard guard(lock_.get());
    KSound* sound = SoundFor("IsStreamPlaying", id);
    if (!sound)
        return false;
    // A stream fading counts as playing from its fade level alone (stream 0 excepted).
    if (id != 0 && fades_.count(id) && slots_[id].fadeLevel > 0)
        return true;
    return slots_[id].fadeLevel >= 0 && sound->isPlaying();
}

void MusicManager::FadeOutStream(int id, float speed)
{
    KSysLockGuard guard(lock_.get());
    KSound* sound = SoundFor("FadeOutStream", id);
    if (!sound)
        return;
    if (!sound->isPlaying()) {
        LogWarning("FadeOutStream", "Trying to fade out a not playing stream.");
        return;
    }
    if (speed < 0) {
        LogWarning("FadeOutStream", "Fade out speed is < 0.");
        return;
    }
    Slot& slot = slots_[id];
    // A stream already fading in keeps its present fade level as the start of the fade-out;
    // otherwise it starts from its volume.
    if (!fades_.count(id))
        slot.fadeLevel = static_cast<float>(slot.currentVolume);
    // Cleared so Update's end check does not report the stop this fade causes.
    slot.playing = false;
    fades_[id] = {sound, -speed};
}

void MusicManager::StartStream(int id, int, double fadeInSpeed, bool noLoop)
{
    PlayStream(id, !noLoop, static_cast<float>(fadeInSpeed));
}

void MusicManager::FadeOutAllStreams(double speed)
{
    KSysLockGuard guard(lock_.get());
    for (int id = 0; id < kStreamCount; ++id) {
        if (slots_[id].sound && slots_[id].sound->isPlaying())
            FadeOutStream(id, static_cast<float>(speed));
    }
}

void MusicManager::SetStreamPitch(int id, int pitch)
{
    KSysLockGuard guard(lock_.get());
    if (KSound* sound = SoundFor("SetStreamPitch", id))
        sound->setPitch(pitch);
}

int MusicManager::GetFreeStreamId()
{
    KSysLockGuard guard(lock_.get());
    // Slot 0 is never handed out.
    for (int id = kStreamCount - 1; id >= 1; --id) {
        if (!slots_[id].sound && !reserved_.count(id))
            return id;
    }
    return kNoFreeStream;
}

KSound* MusicManager::GetSoundInstance(int id)
{
    if (!isStreamId(id)) {
        LogInvalidId("GetSoundInstance", id);
        return nullptr;
    }
    KSysLockGuard guard(lock_.get());
    return slots_[id].sound.get();
}

void MusicManager::ReserveStreamId(int id)
{
    KSysLockGuard guard(lock_.get());
    reserved_.insert(id);
}

void MusicManager::ReleaseStreamId(int id)
{
    KSysLockGuard guard(lock_.get());
    reserved_.erase(id);
}

void MusicManager::SetVolumeRestore(int volume, int steps)
{
    KSysLockGuard guard(lock_.get());
    restoreVolume_ = volume;
    restoreCountdown_ = steps;
}

void MusicManager::Update()
{
    KSysLockGuard guard(lock_.get());
    // Example: SetVolumeRestore(70, 3) counts down 3, 2, 1 and restores the current stream to 70
    // on the third update; a count of 0 or less never fires.
    if (restoreCountdown_ > 0 && --restoreCountdown_ == 0) {
        SetStreamVolume(currentStreamId_, restoreVolume_);
        restoreCountdown_ = -1;
    }

    SoundHost* host = GetSoundHost();
    // While focus is lost no end is reported; playing stays set, so a stream still silent is
    // reported on the first update after focus returns. With no host the check runs but nobody is
    // told.
    if (!host || !host->IsFocusLost()) {
        for (int id = 0; id < kStreamCount; ++id) {
            Slot& slot = slots_[id];
            if (!slot.playing || !slot.sound || slot.sound->isPlaying())
                continue;
            // Cleared before the callback so a PlayStream from it can set it again.
            slot.playing = false;
            // The application usually starts the stream again from here, under this same lock.
            if (host)
                host->OnMusicStreamEnded(id);
        }
    }

    UpdateFades();
}

void MusicManager::UpdateFades()
{
    for (auto entry = fades_.begin(); entry != fades_.end(); ++entry) {
        Fade& fade = entry->second;
        if (fade.speed == 0)
            continue;
        Slot& slot = slots_[entry->first];
        // Fade-in example: volume 85, level 84.5, speed 1 gives 85.5, whose integer part reaches
        // 85, so the level is set to 85 and the fade ends. Fade-out with speed -2 from 1 gives -1,
        // held at 0, and the stream stops.
        float level = slot.fadeLevel + fade.speed;
        const bool fadedOut = fade.speed < 0 && level <= 0;
        const bool fadedIn = fade.speed > 0 && static_cast<int>(level) >= slot.currentVolume;
        if (fadedOut)
            level = 0;
        else if (fadedIn)
            level = static_cast<float>(slot.currentVolume);
        slot.fadeLevel = level;
        fade.sound->setVolume(static_cast<long>(level));
        if (!fadedOut && !fadedIn)
            continue;
        fade.speed = 0;
        if (fadedOut)
            fade.sound->stopStream();
        // Erasing invalidates entry, so the loop ends: at most one fade finishes per update, and
        // fades with higher ids are not stepped in that update.
        fades_.erase(entry);
        return;
    }
}

} // namespace Zuvo
