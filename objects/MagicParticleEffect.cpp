#include "objects/MagicParticleEffect.h"

namespace Zuvo {

MagicParticleEffect::MagicParticleEffect(ZuvoScene* owner, const std::u16string& effectName)
    : BaseGameObj(owner), effectName_(effectName)
{
    cullOffscreen = false;
}

void MagicParticleEffect::Start()
{
    state_ = kRunning;
}

void MagicParticleEffect::Stop(bool immediately)
{
    state_ = immediately ? kStopped : kInterrupted;
}

} // namespace Zuvo
