#include "locations/chapter1/LocationSmell.h"

#include "hud/hints/HintSystem.h"
#include "hud/smell/SmellCatcher.h"
#include "hud/smell/SmellTypes.h"
#include "objects/MagicParticleEffect_ext.h"
#include "scene/KeySceneBase.h"

namespace Zuvo {
namespace {

constexpr char kParticles[] = "SMEELS_PALTICLE";
constexpr float kFlightSeconds = 4.2f;

} // namespace

void ApplyLocationSmell(KeySceneBase& scene, const LocationSmell& smell)
{
    if (IsSmellTypeEnabled(smell.smellId)) {
        scene.DisableCatcher(smell.sourceId);
        if (MagicParticleEffect_ext* particles = scene.FindParticleEffect(kParticles))
            particles->Stop(true);
        return;
    }
    SmellCatcher* catcher = scene.GetSmellCatcher();
    if (!catcher)
        return;
    catcher->SetSmellPresent();
    catcher->AddSmellSource(scene.FindObject(smell.sourceId));
    if (catcher->IsUsable())
        if (HintSystem* hints = scene.GetHintSystem())
            hints->Reopen(smell.objective);
}

bool CatchLocationSmell(KeySceneBase& scene, const LocationSmell& smell)
{
    SmellCatcher* catcher = scene.GetSmellCatcher();
    // Only the catcher in the hand takes the smell; a bare click would use the smell up unrecorded.
    if (!catcher || !catcher->IsSmellPresent() || !catcher->IsCatching())
        return false;
    catcher->CatchSmell(smell.flightEffect, kFlightSeconds, smell.smellId);
    catcher->ClearSmellPresent();
    if (HintSystem* hints = scene.GetHintSystem())
        hints->Complete(smell.objective);
    scene.DisableCatcher(smell.sourceId);
    if (MagicParticleEffect_ext* particles = scene.FindParticleEffect(kParticles))
        particles->Stop(false);
    return true;
}

} // namespace Zuvo
