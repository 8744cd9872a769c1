/*
 * Shared smell handling keyed by smell.smellId, where IsSmellTypeEnabled stands for an already
 * caught smell. OfferLocationSmell runs at load. OfferReleasedLocationSmell adds a story gate on
 * top of it. CatchLocationSmell runs on a zone click and is the step that ends the offer.
 */
#include "locations/chapter1/LocationSmell.h"

#include "hud/hints/HintSystem.h"
#include "hud/smell/SmellCatcher.h"
#include "hud/smell/SmellTypes.h"
#include "objects/MagicParticleEffect_ext.h"
#include "scene/KeySceneBase.h"

namespace Zuvo {

void OfferLocationSmell(KeySceneBase& scene, const LocationSmell& smell)
{
    if (IsSmellTypeEnabled(smell.smellId)) {
        scene.DisableCatcher(smell.sourceCatcher);
        if (MagicParticleEffect_ext* particles = scene.FindParticleEffect(smell.particles))
            particles->Stop(true);
        return;
    }
    // Without a smell catcher the smell is neither registered nor hinted.
    SmellCatcher* catcher = scene.GetSmellCatcher();
    if (!catcher)
        return;
    catcher->SetSmellPresent();
    catcher->AddSmellSource(scene.FindObject(smell.sourceCatcher));
    if (catcher->IsUsable())
        if (HintSystem* hints = scene.GetHintSystem())
            hints->Reopen(smell.objective);
}

void OfferReleasedLocationSmell(KeySceneBase& scene, const LocationSmell& smell, bool released)
{
    // Released and not yet caught: offered as at load, then the particles start and the zone takes
    // clicks. Otherwise the zone is off and the particles are cleared at once.
    if (released && !IsSmellTypeEnabled(smell.smellId)) {
        OfferLocationSmell(scene, smell);
        scene.StartParticleEffect(smell.particles, -1.0f);
        scene.EnableCatcher(smell.sourceCatcher);
        return;
    }
    scene.DisableCatcher(smell.sourceCatcher);
    if (MagicParticleEffect_ext* particles = scene.FindParticleEffect(smell.particles))
        particles->Stop(true);
}

bool CatchLocationSmell(KeySceneBase& scene, const LocationSmell& smell)
{
    SmellCatcher* catcher = scene.GetSmellCatcher();
    // The catch needs a catcher that holds a present smell and is catching. Any miss returns false
    // and changes nothing.
    if (!catcher || !catcher->IsSmellPresent() || !catcher->IsCatching())
        return false;
    catcher->CatchSmell(smell.flightEffect, smell.flightSeconds, smell.smellId);
    // Cleared after the catch, so a second click finds no smell and returns false.
    catcher->ClearSmellPresent();
    if (HintSystem* hints = scene.GetHintSystem())
        hints->Complete(smell.objective);
    scene.DisableCatcher(smell.sourceCatcher);
    if (MagicParticleEffect_ext* particles = scene.FindParticleEffect(smell.particles))
        particles->Stop(smell.onCatch == CaughtSmellParticles::VanishAtOnce);
    return true;
}

} // namespace Zuvo
