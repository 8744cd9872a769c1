#include "locations/chapter1/LocationSmell.h"

#include "hud/hints/HintSystem.h"
#include "hud/smell/SmellCatcher.h"
#include "hud/smell/SmellTypes.h"
#include "objects/MagicParticleEffect_ext.h"
#include "scene/KeySceneBase.h"

namespace Zuvo {
namespace {

constexpr char kVisibleSmell[] = "SMEELS_PALTICLE";

void StopVisibleSmell(const KeySceneBase& scene, bool atOnce)
{
    if (MagicParticleEffect_ext* smell = scene.FindParticleEffect(kVisibleSmell))
        smell->Stop(atOnce);
}

} // namespace

void OfferLocationSmell(KeySceneBase& scene, int smellId, const char* sourceId, int objective)
{
    if (IsSmellTypeEnabled(smellId)) {
        scene.DisableCatcher(sourceId);
        StopVisibleSmell(scene, true);
        return;
    }
    SmellCatcher* catcher = scene.GetSmellCatcher();
    if (!catcher)
        return;
    catcher->SetSmellPresent();
    catcher->AddSmellSource(scene.FindObject(sourceId));
    if (catcher->IsUsable())
        if (HintSystem* hints = scene.GetHintSystem())
            hints->Reopen(objective);
}

bool CatchLocationSmell(KeySceneBase& scene, int smellId, const char* sourceId, const char* flightEffect,
                        float flightSeconds, int objective)
{
    SmellCatcher* catcher = scene.GetSmellCatcher();
    if (!catcher || !catcher->IsSmellPresent() || !catcher->IsCatching())
        return false;
    catcher->CatchSmell(flightEffect, flightSeconds, smellId);
    catcher->ClearSmellPresent();
    if (HintSystem* hints = scene.GetHintSystem())
        hints->Complete(objective);
    scene.DisableCatcher(sourceId);
    StopVisibleSmell(scene, false);
    return true;
}

} // namespace Zuvo
