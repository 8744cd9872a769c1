// The fair square's story elements as functions of its profile keys: each routine shows every step
// done or not done, in the scene and, when its close-up is open, in the close-up.

#include "locations/chapter1/CH1_FairSquareNew.h"

#include "app/ProfileVariables.h"
#include "app/SceneStep.h"
#include "hud/HoMsg.h"
#include "locations/chapter1/CH1_FairSquareNewKeys.h"
#include "scene/CloseUpLoaderBase.h"

namespace Zuvo {
namespace {

// The barrier's turn once the way is passed, in degrees.
constexpr float kBarrierOpenDegrees = 86.0f;

} // namespace

void CH1_FairSquareNew::ApplyAdsState(float fade, bool announce)
{
    using namespace fairsquare;
    if (announce)
        ShowRemark(u"BB_C1_FAIR_SQUARE_ADS_CU_OPEN", 0.0f);
    // Null unless the ads close-up is the one open; then only the scene objects change.
    CloseUpLoaderBase* closeUp = OpenCloseUp(kAdsCloseUp);
    // Each case draws its state from scratch, so the cane patch is hidden in both later states. A
    // value outside the three board states changes nothing.
    switch (GetSceneStep(kAdsState, kAdsUntouched, kAdsUntouched, kPosterTorn)) {
    case kAdsUntouched:
        if (closeUp) {
            // Untouched board: neither text in the close-up can be read yet.
            closeUp->DisableCatcher("CATHCER_CLICK_FIRST_READ");
            closeUp->DisableCatcher("CATHCER_CLICK_SECOND_READ");
        }
        break;
    case kCaneTaken:
        HideObject("CH1-FairSquare_cane-patch_f", 0.0f, 0.0f);
        if (closeUp) {
            closeUp->EnableCatcher("CATHCER_CLICK_FIRST_READ");
            closeUp->DisableCatcher("CATHCER_CLICK_SECOND_READ");
        }
        break;
    case kPosterTorn:
        // Only the poster takes the fade; the cane patch has been gone since the cane was taken,
        // so it is hidden at once.
        HideObject("BYMAGANADOSKE_VAO", fade, 0.0f);
        HideObject("CH1-FairSquare_cane-patch_f", 0.0f, 0.0f);
        if (closeUp) {
            closeUp->DisableCatcher("CATHCER_CLICK_FIRST_READ");
            closeUp->EnableCatcher("CATHCER_CLICK_SECOND_READ");
            closeUp->HideObject("TEXT_BOX_1", fade);
            closeUp->HideObject("CH1-FairSquare-AdsCU_ad-top_f", fade);
        }
        break;
    default:
        break;
    }
}

// The glasses leave the close-up as a picked-up item; the board's picture of them follows.
void CH1_FairSquareNew::ApplyLeafletState(float fade, bool announce)
{
    using namespace fairsquare;
    if (announce)
        ShowRemark(u"BB_C1_FAIR_SQUARE_LEAFLET_CU_OPEN", 0.0f);
    // Only kGlassesTaken changes the scene; any other value leaves the glasses as loaded.
    if (GetSceneInt(kLeafletState, 0) == kGlassesTaken)
        HideObject("CH1-FairSquare_GLASSES_f", fade, 0.0f);
}

void CH1_FairSquareNew::ApplyDoctorState(float fade)
{
    using namespace fairsquare;
    // Read first, because the persons' leaving overrides the doctor's own step at the end.
    const bool gone = GetGlobalBool(kPersonsGone, false);
    if (!GetSceneBool(kDoctorOpen, false)) {
        EnableCatcher("CATHCER_CLICK_DOCTOR");
        DisableCatcher("CATHCER_TELEPORT_BEGGARS");
        ShowObject("CH1-FairSquare_doctor-vao-shadow_f", fade, 0.0f);
    } else {
        DisableCatcher("CATHCER_CLICK_DOCTOR");
        EnableCatcher("CATHCER_TELEPORT_BEGGARS");
    }
    // The catcher towards the beggars keeps what the branch above gave it. For example, doctor
    // open and persons gone: the doctor is hidden, his catcher is off, and the teleport stays on.
    if (gone) {
        HideObject("DOCTOR_IDLE_VAO", fade, 0.0f);
        HideObject("CH1-FairSquare_doctor-vao-shadow_f", fade, 0.0f);
        // Nobody is left to answer a click.
        DisableCatcher("CATHCER_CLICK_DOCTOR");
    }
}

void CH1_FairSquareNew::ApplyMusketeerState(float fade)
{
    using namespace fairsquare;
    // The talking head and the patch are hidden at once in every state, whatever the fade.
    HideObject("FairSquareMusketeerTalk_VAO", 0.0f, 0.0f);
    HideObject("CH1-FairSquare_musketeer-vao-patch_f", 0.0f, 0.0f);
    const int state = GetSceneStep(kMusketeerState, kBarrierUnguarded, kBarrierUnguarded, kBarrierPassed);
    switch (state) {
    case kBarrierUnguarded:
        // No musketeer yet: he and both shadows are hidden, and the nobles' catcher takes the
        // click instead.
        HideObject("MUSKETEER_IDLE_VAO", fade, 0.0f);
        HideObject("MUSKETEER_CLICK_VAO", fade, 0.0f);
        HideObject("CH1-FairSquare_musketeer-side-shadow_f", fade, 0.0f);
        HideObject("CH1-FairSquare_musketeer-front-shadow_f", fade, 0.0f);
        DisableCatcher("CATHCER_CLICK_MUSHKETEER");
        DisableCatcher("CATHCER_TELEPORT_NOBLEQUARTER");
        EnableCatcher("CATHCER_CLICK_NOBLES");
        break;
    case kBarrierGuarded:
    case kBarrierPassed:
        ShowObject("MUSKETEER_IDLE_VAO", fade, 0.0f);
        HideObject("MUSKETEER_CLICK_VAO", fade, 0.0f);
        ShowObject("CH1-FairSquare_musketeer-side-shadow_f", fade, 0.0f);
        HideObject("CH1-FairSquare_musketeer-front-shadow_f", fade, 0.0f);
        DisableCatcher("CATHCER_CLICK_NOBLES");
        if (state == kBarrierGuarded) {
            EnableCatcher("CATHCER_CLICK_MUSHKETEER");
            DisableCatcher("CATHCER_TELEPORT_NOBLEQUARTER");
        } else {
            DisableCatcher("CATHCER_CLICK_MUSHKETEER");
            EnableCatcher("CATHCER_TELEPORT_NOBLEQUARTER");
            // The barrier turns over the same fade as the objects, so a redraw at load with fade 0
            // shows it open at once.
            if (BaseGameObj* barrier = FindObject("CH1-FairSquare_barrier-temporary-patch_f"))
                barrier->RotateTo(kBarrierOpenDegrees, fade, 0);
        }
        break;
    default:
        break;
    }
    // Done last and without fade, so this overrides whatever the step showed. The teleport catcher
    // keeps its state.
    if (GetGlobalBool(kPersonsGone, false)) {
        HideObject("MUSKETEER_IDLE_VAO", 0.0f, 0.0f);
        // His shadow goes with him, and nobody is left to answer a click.
        HideObject("CH1-FairSquare_musketeer-side-shadow_f", 0.0f, 0.0f);
        HideObject("CH1-FairSquare_musketeer-front-shadow_f", 0.0f, 0.0f);
        DisableCatcher("CATHCER_CLICK_MUSHKETEER");
    }
}

} // namespace Zuvo
