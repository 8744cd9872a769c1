/*
 * A stable scene whose look is reapplied from its state on load and whenever any close-up closes.
 * Opening a close-up shows its remark and, for the cart, horse and lady, applies that close-up's
 * state; the cart also gets a linchpin, which is removed when it closes. Finished vertex
 * animations move the story on: the rolling cart opens the door, measuring the horse stores the
 * measure, and the cart and hay animations close their close-up. Each of these paths then
 * reapplies the scene and gives input back. Timers start the ride or remove hay pieces, and
 * markers in the hay animation start straw particles.
 */
#include "locations/chapter3/CH3_Stable.h"

#include "app/ProfileVariables.h"
#include "audio/SoundEffectList.h"
#include "hud/HoMsg.h"
#include "hud/journal/JournalSystem.h"
#include "locations/chapter3/CH3_StableKeys.h"
#include "objects/MagicParticleEffect_ext.h"
#include "objects/VertexAnimObj.h"
#include "scene/AmbientSound.h"
#include "scene/CloseUpLoaderBase.h"

namespace Zuvo {
namespace {

constexpr char kHorseLoop[] = "ch3-stable/horse_loop";
constexpr float kHorseLoopSpeed = 5.0f;
// Fade used for removing the hay pieces and for the horse after it is measured.
constexpr float kStableStep = 0.5f;
// The hint objective and journal note completed when the letter is put away.
constexpr int kStableLetterObjective = 261;
constexpr int kStableLetterNote = 48;

} // namespace

CH3_Stable::CH3_Stable(ZuvoAppBase* app, std::string backScene) : KeySceneBase(app, std::move(backScene), true)
{
}

CloseUpLoaderBase* CH3_Stable::OpenCloseUp(const char* closeUpId) const
{
    // Gives null when no close-up or a different one is open, so callers can act only on the
    // close-up they expect.
    return GetOpenCloseUpId() == closeUpId ? GetCurrentCloseUp() : nullptr;
}

void CH3_Stable::OnSceneLoaded()
{
    KeySceneBase::OnSceneLoaded();
    LoopSfx(kHorseLoop, kHorseLoopSpeed);
    PlayAmbient(this, kAmbient, true);
    ApplySceneState();
}

void CH3_Stable::OnCloseUpOpened(const std::string& closeUpId)
{
    if (closeUpId == kCartCloseUp) {
        ShowWrongItemRemark(u"BB_CH3_STABLE_CART_OPEN_CU", 0.0f);
        if (CloseUpLoaderBase* cart = OpenCloseUp(kCartCloseUp))
            MakeLinchpin(*cart);
        // The linchpin is made first, so the cart state is applied with it present, at zero fade.
        ApplyCartState(0.0f);
    } else if (closeUpId == kHayCloseUp) {
        ShowWrongItemRemark(u"BB_CH3_STABLE_HAY_OPEN_CU", 0.0f);
    } else if (closeUpId == kHorseCloseUp) {
        ShowWrongItemRemark(u"BB_CH3_STABLE_HOSE_OPEN_CU", 0.0f);
        ApplyHorseState(0.0f);
    } else if (closeUpId == kLadyCloseUp) {
        ShowRemark(u"BB_CH3_STABLE_LADY_OPEN_CU", 0.0f);
        ApplyLadyState(0.0f);
    } else if (closeUpId == kLetterCloseUp) {
        ShowRemark(u"BB_CH3_STABLE_LADY_LATTER_OPEN_CU", 0.0f);
    } else if (closeUpId == kGrassCloseUp) {
        ShowWrongItemRemark(u"BB_CH3_STABLE_GRASS_OPEN_CU", 0.0f);
    }
}

void CH3_Stable::OnCloseUpClosed(const std::string& closeUpId)
{
    using namespace stable;
    if (closeUpId == kCartCloseUp) {
        RemoveLinchpin();
    } else if (closeUpId == kLetterCloseUp) {
        // However the letter is put away, it is read, and the lady's close-up beneath goes with it.
        SetSceneBool(kLetterRead, true);
        CompleteHint(kStableLetterObjective);
        JournalSystem::AddNote(kStableLetterNote, this, true);
        if (CloseUpLoaderBase* lady = GetCurrentCloseUp())
            CloseUpLoaderBase::CloseAfter(lady, 0.0f);
    }
    // Every close-up closing, whatever its id, reapplies the whole scene.
    ApplySceneState();
}

void CH3_Stable::OnTimer(int timerId)
{
    // The ride timer acts whether or not a close-up is open. Hay timers are dropped unless the hay
    // close-up is still open.
    if (timerId == kRideTimer) {
        StartRide();
        return;
    }
    CloseUpLoaderBase* hay = OpenCloseUp(kHayCloseUp);
    if (!hay)
        return;
    if (timerId == kFirstHayTimer)
        hay->HideObject("CH3-Stable-HayCU_hay-1_f", kStableStep);
    else if (timerId == kSecondHayTimer)
        hay->HideObject("CH3-Stable-HayCU_hay-2_f", kStableStep);
}

void CH3_Stable::OnVaoFinished(VertexAnimObj* animation)
{
    using namespace stable;
    if (animation == FindVertexAnimObj("RollingCart_VAO")) {
        // The cart out of the way, the door swings open.
        PlayVertexAnimation("StableDoor_VAO", 0.0f);
        return;
    }
    CloseUpLoaderBase* closeUp = GetCurrentCloseUp();
    // Checks closeUp for null, so with no close-up open only the scene's own animations can match.
    const auto inCloseUp = [&](const char* id) { return closeUp && animation == closeUp->FindVertexAnimObj(id); };
    if (inCloseUp("SizingHorse_VAO")) {
        SetSceneBool(kHorseMeasured, true);
        CompleteHint(262);
        TakeTheMeasure();
        ApplyHorseState(kStableStep);
    } else if (inCloseUp("ZatichkaVKoleso_VAO") || inCloseUp("ViliIGavnoseno_VAO")) {
        ApplyCartState(0.0f);
        CloseUpLoaderBase::CloseAfter(closeUp, 0.0f);
    } else if (animation != FindVertexAnimObj("StableDoor_VAO")) {
        // The bridled horse's breathing must not cut the ride short by sending the player on early.
        return;
    }
    // Reached only after the horse is measured, a cart or hay animation ends, or the door
    // finishes. This is where input comes back.
    ApplySceneState();
    ReleaseInput();
}

void CH3_Stable::OnVaoMarkerEnter(VertexAnimObj* animation, VertexAnimObj::Marker*, int markerId, int)
{
    CloseUpLoaderBase* hay = OpenCloseUp(kHayCloseUp);
    if (!hay || animation != hay->FindVertexAnimObj("ViliIGavnoseno_VAO"))
        return;
    // Only the two straw markers start particles. Any other marker in the hay animation is
    // ignored.
    const char* straw = markerId == kFirstStrawMarker    ? "Soloma1_PART"
                        : markerId == kSecondStrawMarker ? "Soloma2_PART"
                                                         : nullptr;
    if (!straw)
        return;
    if (MagicParticleEffect_ext* particles = hay->FindParticleEffect(straw))
        particles->Start();
}

} // namespace Zuvo
