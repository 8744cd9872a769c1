// The fresco's plaster scraped off with the spatula: three strokes, each uncovering a piece of the
// fresco in a cloud of dust that settles before the next.

#include "locations/chapter2/CH2_NotreDameCathedral.h"

#include "objects/MagicParticleEffect_ext.h"
#include "objects/VertexAnimObj.h"
#include "scene/CloseUpLoaderBase.h"

namespace Zuvo {
namespace {

constexpr char kSpatula[] = "WallSpatula";
constexpr char kNotreDameCathedralScrapingDust[] = "SpatulaDust";
constexpr float kNotreDameCathedralScrapingStrokeFade = 0.3f;

// A stroke: the marker that uncovers its piece of the fresco and raises the dust, and the marker
// that settles the dust and clears its trace.
struct SpatulaStroke {
    int uncoverMarker;
    const char* plaster;
    int settleMarker;
    const char* dust;
};
constexpr SpatulaStroke kStrokes[] = {
    {-210, "CH2-NotreDameCathedral-FrescoCU_fresco-patch-1_f", -220, "CH2-NotreDameCathedral-FrescoCU_dust-patch-1_f"},
    {-230, "CH2-NotreDameCathedral-FrescoCU_fresco-patch-2_f", -240, "CH2-NotreDameCathedral-FrescoCU_dust-patch-2_f"},
    {-250, "CH2-NotreDameCathedral-FrescoCU_fresco-patch-3_f", -260, "CH2-NotreDameCathedral-FrescoCU_dust-patch-3_f"},
};

void FadeOutInFresco(const CloseUpLoaderBase& fresco, const char* id, float seconds)
{
    if (BaseGameObj* object = fresco.FindObject(id))
        object->FadeTo(0, seconds, 0);
}

} // namespace

void CH2_NotreDameCathedral::FollowScraping(CloseUpLoaderBase& fresco)
{
    SetGuiLayerCount(1);
    if (VertexAnimObj* spatula = fresco.FindVertexAnimObj(kSpatula))
        for (const SpatulaStroke& stroke : kStrokes) {
            spatula->AddMarker(stroke.uncoverMarker, nullptr);
            spatula->AddMarker(stroke.settleMarker, nullptr);
        }
}

void CH2_NotreDameCathedral::ShowFrescoScraped(const CloseUpLoaderBase& fresco)
{
    for (const SpatulaStroke& stroke : kStrokes) {
        FadeOutInFresco(fresco, stroke.plaster, 0.0f);
        FadeOutInFresco(fresco, stroke.dust, 0.0f);
    }
}

void CH2_NotreDameCathedral::OnVaoMarkerEnter(VertexAnimObj* animation, VertexAnimObj::Marker*, int markerId, int)
{
    CloseUpLoaderBase* fresco = OpenCloseUp(kFrescoCloseUp);
    if (!fresco || animation != fresco->FindVertexAnimObj(kSpatula))
        return;
    for (const SpatulaStroke& stroke : kStrokes) {
        if (markerId == stroke.uncoverMarker) {
            FadeOutInFresco(*fresco, stroke.plaster, kNotreDameCathedralScrapingStrokeFade);
            fresco->StartParticleEffect(kNotreDameCathedralScrapingDust, -1.0f);
        } else if (markerId == stroke.settleMarker) {
            if (MagicParticleEffect_ext* dust = fresco->FindParticleEffect(kNotreDameCathedralScrapingDust))
                dust->Stop(false);
            FadeOutInFresco(*fresco, stroke.dust, kNotreDameCathedralScrapingStrokeFade);
        }
    }
}

void CH2_NotreDameCathedral::OnVaoFinished(VertexAnimObj* animation)
{
    if (CloseUpLoaderBase* fresco = OpenCloseUp(kFrescoCloseUp); fresco && animation == fresco->FindVertexAnimObj(kSpatula))
        SetGuiLayerCount(0);
}

} // namespace Zuvo
