#pragma once
// The recurring built-in particle effects of the game: the glint over hidden-object items, two
// kinds of floating room dust and the haze of a found skull. Each setup takes a freshly built
// effect (null changes nothing); the creator places, restarts and, for dust, prewarms it.

namespace Zuvo {

class PartEffect;

// Leaves exactly one emitter: makes one when there is none, deletes all after the first.
void EnsureSingleEmitter(PartEffect* effect);

void ApplyGlintPreset(PartEffect* effect);
void ApplyRoomDustPreset1(PartEffect* effect);
void ApplyRoomDustPreset2(PartEffect* effect);
void ApplySkullParticlePreset(PartEffect* effect);

} // namespace Zuvo
