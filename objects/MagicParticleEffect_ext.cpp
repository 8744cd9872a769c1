/*
 * Adds timed endings. StopAfter sets a timer whose firing interrupts the emitter and lets live
 * particles finish; the remove timer's firing takes the object out.
 */
#include "objects/MagicParticleEffect_ext.h"

namespace Zuvo {

MagicParticleEffect_ext::MagicParticleEffect_ext(ZuvoScene* owner, const std::u16string& effectName)
    : MagicParticleEffect(owner, effectName)
{
}

void MagicParticleEffect_ext::StopAfter(float seconds)
{
    SetTimer(seconds, kStopTimer);
}

void MagicParticleEffect_ext::OnTimerEvent(int timerId, const std::string& name)
{
    if (timerId == kStopTimer)
        Stop(false);
    else if (timerId == kRemoveTimer)
        BaseGameObj::Remove();
}

} // namespace Zuvo
