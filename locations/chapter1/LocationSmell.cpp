#include "locations/chapter1/LocationSmell.h"

#include "hud/hints/HintSystem.h"
#include "hud/smell/SmellCatcher.h"
#include "hud/smell/SmellTypes.h"
#include "objects/MagicParticleEffect_ext.h"
#include "scene/KeySceneBase.h"

namespace Zuvo {

void ApplyLocationSmell(KeySceneBase& scene, int smellId, const char* sourceId, int hintObjective)
{
    if (IsSmellTypeEnabled(smellId)) {
        scene.DisableCatcher(sourceId);
        if (MagicParticleEffect_ext* smell = scene.FindParticleEffect(kLocationSmellParticles))
            smell->Stop(true);
        return;
    }
    SmellCatcher* catcher = scene.GetSmellCatcher();
    if (!catcher)
        return;
    catcher->SetSmellPresent();
    catcher->AddSmellSource(scene.FindObject(sourceId));
    if (catcher->IsUsable())
        if (HintSystem* hints = scene.GetHintSystem())
            hints->Reopen(hintObjective);
}

} // namespace Zuvo
