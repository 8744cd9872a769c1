#pragma once
// A location's smell for the smell catcher: the catcher zone that gives it off, the particles that
// show it, the effect of its flight into the catcher and the hint objective that waits for it. Every
// location with a smell offers it at load and takes it on a click of its zone.

namespace Zuvo {

class KeySceneBase;

// What the particles do once the smell is caught: most places let them die out, a few clear them away
// with the catch.
enum class CaughtSmellParticles { DieOut, VanishAtOnce };

struct LocationSmell {
    int smellId;
    const char* sourceCatcher;
    const char* particles;
    // Below the particle folder, without extension.
    const char* flightEffect;
    float flightSeconds;
    int objective;
    CaughtSmellParticles onCatch = CaughtSmellParticles::DieOut;
};

// A smell caught before leaves its zone off and its particles stopped at once; otherwise the smell
// catcher learns of the smell and its zone, and the objective opens again while the catcher is usable.
void OfferLocationSmell(KeySceneBase& scene, const LocationSmell& smell);

// A smell that a step of the story lets out: once released and until caught it is offered, its zone
// takes clicks and its particles run; otherwise the zone is off and the particles are gone at once.
void OfferReleasedLocationSmell(KeySceneBase& scene, const LocationSmell& smell, bool released);

// A click on the zone with an empty hand. Only the smell catcher in the hand takes the smell: then the
// smell flies into it, the objective is done, the zone goes off and the particles end as the smell
// says, and the result is true. Otherwise nothing changes (a bare click would use the smell up unrecorded) and the
// caller shows its remark.
bool CatchLocationSmell(KeySceneBase& scene, const LocationSmell& smell);

} // namespace Zuvo
