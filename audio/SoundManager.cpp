/*
 * Keeps up to kSampleCount sounds in fixed slots, each with its path, initial and current volume
 * and a fade level, and adds timing on top of the sound device. Callers queue delayed plays,
 * delayed volume changes, chained plays and loops into lists and a map. Update, called once per
 * step, bumps the step counter, counts those queues down, starts chained samples and lets
 * UpdateLoops restart ended loops and step their fades. One lock guards every operation that
 * touches the slots or queues. ReleaseSample drops a sound's loop and chains before freeing it, so
 * no later Update reaches the freed sound.
 */
#include "audio/SoundManager.h"

#include "app/KSysLock.h"
#include "audio/KSound.h"
#include "platform/PathResolver.h"

#include <algorithm>

namespace Zuvo {
namespace {

// Every id taken from a caller is checked against 0..kSampleCount-1 before slots_ is indexed.
bool isSampleId(int id)
{
    return id >= 0 && id < SoundManager::kSampleCount;
}

} // namespace

SoundManager::SoundManager() : MusicSoundBase("SoundManager", "sample"), lock_(std::make_unique<KSysLock>()) {}

SoundManager::~SoundManager()
{
    for (int id = 0; id < kSampleCount; ++id)
        ReleaseSample(id);
}

// The caller's name is passed on so that the logged message names the operation that got a bad id
// or an empty slot.
KSound* SoundManager::SoundFor(const char* method, int id) const
{
    return CheckedSound(method, slots_, id);
}

// Unlike SoundFor, this logs nothing: a bad id or empty slot quietly gives null.
KSound* SoundManager::GetSoundInstance(int id) const
{
    return isSampleId(id) ? slots_[id].sound.get() : nullptr;
}

// The stamp is what PlaySample(id, minInterval) compares against; delayed plays, a chain's next
// sample and loop restarts stamp too, while a chain's first sample and a loop's first play do not.
void SoundManager::PlayAndStamp(int id, KSound* sound)
{
    sound->playSample();
    lastPlayed_[id] = updateCount_;
}

int SoundManager::AutoLoadSample(const std::u16string& path, int volume)
{
    // A path already loaded returns its slot without loading again, so two effects naming one file
    // share a sample.
    for (int id = 0; id < kSampleCount; ++id) {
        if (slots_[id].path == path)
            return id;
    }
    // Slot 0 is never handed out here.
    for (int id = kSampleCount - 1; id >= 1; --id) {
        // Only the highest empty slot is tried: if its load fails the result is -1, and lower
        // empty slots are not tried.
        if (!slots_[id].sound)
            return LoadSample(id, path, volume) ? id : -1;
    }
    return -1;
}

bool SoundManager::LoadSample(int id, const std::u16string& path, int volume)
{
    if (!isSampleId(id)) {
        LogInvalidId("LoadSample", id);
        return false;
    }
    // Out-of-range volumes are pinned, e.g. 150 loads at 100 and -5 at 0.
    volume = std::clamp(volume, 0, 100);
    // Loading into a used slot first frees its old sound together with that sound's loop and
    // chains.
    ReleaseSample(id);
    KSysLockGuard guard(lock_.get());
    Slot& slot = slots_[id];
    slot.sound = std::make_unique<KSound>();
    const std::string narrow = platform::PathFromWide(path);
    const bool loaded = LoadResumed([&] {
        // The bare path goes first, so a name that already carries its ending loads as given;
        // "boom" tries "boom", then "boom.ogg", then "boom.wav".
        for (const char* ending : {"", ".ogg", ".wav"}) {
            if (slot.sound->loadSample((narrow + ending).c_str(), volume))
                return true;
        }
        return false;
    });
    // A failed load leaves the slot empty; its path was already cleared by the release, so
    // AutoLoadSample will not match it.
    if (!loaded) {
        slot.sound.reset();
        return false;
    }
    slot.path = path;
    slot.initialVolume = slot.currentVolume = volume;
    return true;
}

void SoundManager::ReleaseAllSamples()
{
    for (int id = 0; id < kSampleCount; ++id)
        ReleaseSample(id);
}

void SoundManager::ReleaseSample(int id)
{
    // A bad id is ignored without a log, so releasing every slot in a loop is harmless.
    if (!isSampleId(id))
        return;
    KSysLockGuard guard(lock_.get());
    Slot& slot = slots_[id];
    if (KSound* sound = slot.sound.get()) {
        // Dropping the loop keeps UpdateLoops from setting the volume of, or replaying, the sound
        // about to be freed.
        loops_.erase(id);
        // A chain waiting on this sound would otherwise ask a deleted sound whether it plays.
        chains_.remove_if([sound](const Chain& chain) { return chain.first == sound; });
        sound->stopSample();
        sound->release();
        slot.sound.reset();
    }
    // Clearing the path and zeroing the volumes happens for empty slots too, so a released slot
    // always reads as free and blank.
    slot.path.clear();
    slot.initialVolume = 0;
    slot.fadeLevel = 0.0f;
    slot.currentVolume = 0;
}

void SoundManager::PlaySample(int id, int minInterval)
{
    KSysLockGuard guard(lock_.get());
    if (!SoundFor("PlaySample", id))
        return;
    const auto last = lastPlayed_.find(id);
    // Unsigned subtraction keeps the gap right across counter wrap. With minInterval 5 and a play
    // stamped at update 10, updates 11 to 15 refuse and update 16 plays; a sample never played has
    // no stamp and plays at once.
    if (last != lastPlayed_.end() && updateCount_ - last->second <= static_cast<unsigned>(minInterval))
        return;
    // The one-argument overload looks the sound up again and stamps the play.
    PlaySample(id);
}

void SoundManager::PlaySample(int id)
{
    KSysLockGuard guard(lock_.get());
    if (KSound* sound = SoundFor("PlaySample", id))
        PlayAndStamp(id, sound);
}

void SoundManager::PlaySampleDelayed(int id, int delay)
{
    KSysLockGuard guard(lock_.get());
    // The id is not checked here; a bad one is logged and dropped when its turn comes in Update.
    pendingPlays_.push_back({id, delay});
}

void SoundManager::SetSampleVolume(int id, int volume)
{
    volume = std::clamp(volume, 0, 100);
    KSysLockGuard guard(lock_.get());
    if (KSound* sound = SoundFor("SetSampleVolume", id)) {
        // currentVolume is the level a loop's fade-in climbs to and the level unmuting restores.
        slots_[id].currentVolume = volume;
        sound->setVolume(volume);
    }
}

void SoundManager::IncSampleVolume(int id, int delta)
{
    KSysLockGuard guard(lock_.get());
    if (KSound* sound = SoundFor("IncSampleVolume", id)) {
        // The change is added to the stored volume and pinned, e.g. 90 plus 20 gives 100 and 10
        // minus 30 gives 0.
        slots_[id].currentVolume = std::clamp(slots_[id].currentVolume + delta, 0, 100);
        sound->setVolume(slots_[id].currentVolume);
    }
}

void SoundManager::SetSamplePanning(int id, int pan)
{
    // Pan is pinned to -100..100; pitch, below, is passed on unpinned.
    pan = std::clamp(pan, -100, 100);
    KSysLockGuard guard(lock_.get());
    if (KSound* sound = SoundFor("SetSamplePanning", id))
        sound->setPan(pan);
}

void SoundManager::SetSamplePitch(int id, int pitch)
{
    KSysLockGuard guard(lock_.get());
    if (KSound* sound = SoundFor("SetSamplePitch", id))
        sound->setPitch(pitch);
}

int SoundManager::GetInitialSampleVolume(int id)
{
    KSysLockGuard guard(lock_.get());
    // Zero stands for a bad id or an empty slot as well as a real zero volume.
    return SoundFor("GetInitialSampleVolume", id) ? slots_[id].initialVolume : 0;
}

int SoundManager::GetCurrentSampleVolume(int id)
{
    KSysLockGuard guard(lock_.get());
    return SoundFor("GetCurrentSampleVolume", id) ? slots_[id].currentVolume : 0;
}

void SoundManager::PlaySamplesChained(int firstId, int nextId, int delay)
{
    if (!isSampleId(firstId) || !isSampleId(nextId)) {
        // When both ids are bad, the first is the one logged.
        LogInvalidId("PlaySamplesChained", isSampleId(firstId) ? nextId : firstId);
        return;
    }
    KSysLockGuard guard(lock_.get());
    KSound* first = SoundFor("PlaySamplesChained", firstId);
    if (!first || !SoundFor("PlaySamplesChained", nextId))
        return;
    first->playSample();
    // The chain keeps the first sample's KSound so that Update can poll it; ReleaseSample removes
    // the chain when that sound is freed, while the next sample is looked up by id when it fires.
    chains_.push_back({firstId, nextId, delay, first});
}

void SoundManager::StopSample(int id)
{
    KSysLockGuard guard(lock_.get());
    if (KSound* sound = SoundFor("StopSample", id))
        sound->stopSample();
}

void SoundManager::StopAllSamples()
{
    // Each stop takes the lock on its own; loops stay registered, so looping samples sound again
    // at the next Update.
    for (int id = kSampleCount - 1; id >= 0; --id) {
        if (slots_[id].sound)
            StopSample(id);
    }
}

void SoundManager::FadeOutAllLoopingSamples()
{
    KSysLockGuard guard(lock_.get());
    // The fade then steps down from each slot's fadeLevel by kFadeOutAllSpeed per update; from 100
    // it reads 90, 80 ... 0, and the eleventh update goes below 0 and removes the loop.
    for (auto& [id, loop] : loops_)
        loop.speed = -kFadeOutAllSpeed;
}

int SoundManager::GetFreeSampleId()
{
    KSysLockGuard guard(lock_.get());
    // Unlike AutoLoadSample, this can return slot 0.
    for (int id = kSampleCount - 1; id >= 0; --id) {
        if (!slots_[id].sound)
            return id;
    }
    return -1;
}

void SoundManager::PauseSample(int id, bool pause)
{
    KSysLockGuard guard(lock_.get());
    if (KSound* sound = SoundFor("PauseSample", id))
        sound->pause(pause);
}

bool SoundManager::IsSamplePlaying(int id)
{
    KSysLockGuard guard(lock_.get());
    KSound* sound = SoundFor("IsSamplePlaying", id);
    // False for a bad id or an empty slot as well as for a silent sample.
    return sound && sound->isPlaying();
}

void SoundManager::LoopSample(int id, float fadeInSpeed)
{
    // A sample already looping is left as it is: a second call neither restarts it nor changes its
    // fade speed.
    if (!isSampleId(id) || loops_.count(id))
        return;
    if (fadeInSpeed < 0) {
        LogWarning("LoopSample", "Fade out speed is < 0.");
        return;
    }
    KSysLockGuard guard(lock_.get());
    KSound* sound = SoundFor("LoopSample", id);
    if (!sound)
        return;
    Slot& slot = slots_[id];
    int volume = slot.currentVolume;
    // A fade-in starts silent; with currentVolume 80 and speed 25 the loop reads 25, 50, 75, then
    // stops at 80. Speed 0 plays at currentVolume at once.
    if (fadeInSpeed != 0) {
        slot.fadeLevel = 0.0f;
        volume = 0;
    }
    sound->setVolume(volume);
    sound->playSample();
    loops_[id] = {sound, fadeInSpeed};
}

void SoundManager::StopLoopingSample(int id)
{
    KSysLockGuard guard(lock_.get());
    loops_.erase(id);
}

void SoundManager::MuteLoopingSamples(bool mute)
{
    KSysLockGuard guard(lock_.get());
    // Two mutes and one unmute leave the count at 1 and the loops silent; the second unmute brings
    // it to 0 and restores each loop to currentVolume. An unmute at 0 stays at 0 and restores.
    muteCount_ = mute ? muteCount_ + 1 : std::max(0, muteCount_ - 1);
    if (!mute && muteCount_ > 0)
        return;
    for (auto& [id, loop] : loops_)
        loop.sound->setVolume(mute ? 0 : slots_[id].currentVolume);
}

void SoundManager::PauseLoopingSamples(bool pause)
{
    KSysLockGuard guard(lock_.get());
    // Pausing is not counted: one resume undoes any number of pauses.
    for (auto& [id, loop] : loops_)
        loop.sound->pause(pause);
}

void SoundManager::FadeOutLoopingSample(int id, float speed)
{
    KSysLockGuard guard(lock_.get());
    const auto loop = loops_.find(id);
    if (loop == loops_.end()) {
        LogWarning("FadeOutLoopingSample", "Trying to fade out a not looping sample.");
        return;
    }
    if (speed < 0) {
        LogWarning("FadeOutLoopingSample", "Fade out speed is < 0.");
        return;
    }
    // The fade starts from the current volume; at 60 with speed 20 it reads 40, 20, 0, and the
    // fourth update removes the loop.
    slots_[id].fadeLevel = static_cast<float>(slots_[id].currentVolume);
    loop->second.speed = -speed;
}

void SoundManager::SetSampleVolumeDelayed(int id, int delay, int volume)
{
    KSysLockGuard guard(lock_.get());
    // When it fires only the sound's volume changes, not the slot's currentVolume, so
    // GetCurrentSampleVolume and loop fades keep the earlier value.
    pendingVolumes_.push_back({id, delay, volume});
}

void SoundManager::Update()
{
    KSysLockGuard guard(lock_.get());
    ++updateCount_;

    // A delay of d fires at the (d + 1)-th update; compared unsigned, a negative one waits on.
    for (auto play = pendingPlays_.begin(); play != pendingPlays_.end();) {
        if (static_cast<unsigned>(play->countdown--) != 0) {
            ++play;
            continue;
        }
        if (KSound* sound = SoundFor("Update", play->id))
            PlayAndStamp(play->id, sound);
        // The entry goes even when the slot was empty, so a play for an unloaded id is logged once
        // and dropped.
        play = pendingPlays_.erase(play);
    }

    for (auto change = pendingVolumes_.begin(); change != pendingVolumes_.end();) {
        if (static_cast<unsigned>(change->countdown--) != 0) {
            ++change;
            continue;
        }
        if (KSound* sound = SoundFor("Update", change->id))
            sound->setVolume(change->volume);
        change = pendingVolumes_.erase(change);
    }

    for (auto chain = chains_.begin(); chain != chains_.end();) {
        // A countdown queued as 0 counts as 1: the next sample follows at the first silent update.
        if (chain->first->isPlaying() || --chain->countdown > 0) {
            ++chain;
            continue;
        }
        if (KSound* next = SoundFor("Update", chain->nextId))
            PlayAndStamp(chain->nextId, next);
        chain = chains_.erase(chain);
    }

    // Loops run last, after the queued plays and volume changes of this update.
    UpdateLoops();
}

void SoundManager::UpdateLoops()
{
    for (auto entry = loops_.begin(); entry != loops_.end(); ++entry) {
        const int id = entry->first;
        Loop& loop = entry->second;
        if (loop.speed != 0) {
            Slot& slot = slots_[id];
            float level = slot.fadeLevel + loop.speed;
            const bool fadedOut = level < 0;
            // Truncation decides arrival: with currentVolume 80 a level of 80.5 is not yet past
            // it, while 81 ends the fade-in.
            const bool fadedIn = !fadedOut && static_cast<int>(level) > slot.currentVolume;
            if (fadedOut)
                level = 0;
            else if (fadedIn)
                level = static_cast<float>(slot.currentVolume);
            slot.fadeLevel = level;
            loop.sound->setVolume(static_cast<int>(level));
            if (fadedOut) {
                // Returning right after the erase keeps the invalidated iterator from being
                // advanced; loops after this one wait for the next update.
                loops_.erase(entry);
                return;
            }
            if (fadedIn) {
                loop.speed = 0;
                return;
            }
        }
        // Replaying whatever has ended is what makes the sample loop, and what restarts a looping
        // sample after StopSample.
        if (!loop.sound->isPlaying()) {
            if (KSound* sound = SoundFor("Update", id))
                PlayAndStamp(id, sound);
        }
    }
}

} // namespace Zuvo
