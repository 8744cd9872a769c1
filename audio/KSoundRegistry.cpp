/*
 * Keeps an intrusive doubly linked list of KSound objects through their registryPrevious_ and
 * registryNext_ links, with a count. Each sound also points at the list that holds it, so
 * appending to one list first unlinks it from the other.
 */
#include "audio/KSoundRegistry.h"

#include "audio/KSound.h"

void KSoundRegistry::append(KSound* sound)
{
    // A sound stands in one list at a time: moving it here takes it out of the other.
    if (sound->registry_)
        sound->registry_->unlink(sound);
    sound->registryPrevious_ = last_;
    sound->registryNext_ = nullptr;
    if (last_)
        last_->registryNext_ = sound;
    else
        first_ = sound;
    last_ = sound;
    sound->registry_ = this;
    ++count_;
}

void KSoundRegistry::unlink(KSound* sound)
{
    // A sound held by another list, or by none, is left alone, so that neither list's links nor
    // its count go wrong.
    if (sound->registry_ != this)
        return;
    if (sound->registryPrevious_)
        sound->registryPrevious_->registryNext_ = sound->registryNext_;
    else
        first_ = sound->registryNext_;
    if (sound->registryNext_)
        sound->registryNext_->registryPrevious_ = sound->registryPrevious_;
    else
        last_ = sound->registryPrevious_;
    sound->registryNext_ = sound->registryPrevious_ = nullptr;
    sound->registry_ = nullptr;
    --count_;
}

void KSoundRegistry::forEach(const std::function<void(KSound*)>& visit) const
{
    for (KSound* sound = first_; sound;) {
        // The next link is read before the visit because the visitor may unlink the sound, which
        // clears its links.
        KSound* next = sound->registryNext_;
        visit(sound);
        sound = next;
    }
}
