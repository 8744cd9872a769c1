// The wardrobe's story elements as functions of its profile keys: each routine shows every step done
// or not done, in the wardrobe and, when its close-up is open, in the close-up.

#include "locations/chapter2/CH2_Wardrobe.h"

#include "app/ProfileVariables.h"
#include "audio/SoundEffectList.h"
#include "locations/chapter1/MiniGameStateLog.h"
#include "locations/chapter2/CH2_WardrobeKeys.h"
#include "scene/CloseUpLoaderBase.h"
#include "scene/MiniGameSceneBase.h"

namespace Zuvo {
namespace {

// The same page objects as the comic's table; every steward update hides them, so no comic page
// stays up after the comic.
constexpr const char* kComicPages[] = {"VAO_COMIX_1", "VAO_COMIX_2", "VAO_COMIX_3", "VAO_COMIX_4"};
// The casket's opening: its cover goes at once, its lid after two fades, the input after four.
constexpr float kLidDelayInFades = 2.0f;
// Worked example with a fade of 0.5: the cover fades at once, the lid starts at 1.0 seconds and
// the layer count returns to 0 at 2.0 seconds. With a fade of 0 all of these happen at once.
constexpr float kOpeningInFades = 4.0f;

} // namespace

void CH2_Wardrobe::ApplyCoverState(float fade)
{
    using namespace wardrobe;
    // Until the screen is opened the steward cannot be clicked; once it is opened, the cover
    // catcher goes for good.
    if (!GetSceneBool(kCoverOpened, false)) {
        DisableCatcher("CATCHER_DEAD_STEWIE");
        return;
    }
    HideObject("CH2-Wardrobe_cover-patch_f", fade, 0.0f);
    DisableCatcher("CATCHER_COVER");
    EnableCatcher("CATCHER_DEAD_STEWIE");
}

void CH2_Wardrobe::ApplyStewardState(float fade)
{
    using namespace wardrobe;
    const bool coinsTaken = GetSceneBool(kCoinsTaken, false);
    const bool noteRead = GetSceneBool(kNoteRead, false);
    const bool nightingaleTaken = GetSceneBool(kNightingaleTaken, false);
    for (const char* page : kComicPages)
        HideObject(page, 0.0f, 0.0f);

    CloseUpLoaderBase* steward = OpenCloseUp(kStewardCloseUp);
    // The close-up catchers are set in both directions on every call, so the close-up matches the
    // keys however it was reached.
    if (steward) {
        if (noteRead) {
            steward->HideObject("CH2-Wardrobe-DeadStewardCU_paper_f", fade);
            steward->DisableCatcher("CU1_CATCHER_NOTE");
            steward->EnableCatcher("CU1_CATCHER_TAKE_NIGHTINGALE");
        } else {
            // The coins lie on the note: it is reached only once they are taken.
            if (coinsTaken)
                steward->EnableCatcher("CU1_CATCHER_NOTE");
            else
                steward->DisableCatcher("CU1_CATCHER_NOTE");
            steward->DisableCatcher("CU1_CATCHER_TAKE_NIGHTINGALE");
        }
        // This check comes after the branch, so a taken nightingale overrides the enable above.
        if (nightingaleTaken)
            steward->DisableCatcher("CU1_CATCHER_TAKE_NIGHTINGALE");
    }

    if (coinsTaken)
        HideObject("CH2-Wardrobe_coins-patch_f", fade, 0.0f);
    if (noteRead)
        HideObject("CH2-Wardrobe_paper-patch_f", fade, 0.0f);
    // The nightingale is the steward's last item: taking it ends his scene catcher and closes an
    // open close-up.
    if (nightingaleTaken) {
        HideObject("CH2-Wardrobe_nightingale-patch_f", fade, 0.0f);
        DisableCatcher("CATCHER_DEAD_STEWIE");
        if (steward)
            CloseUpLoaderBase::Close(steward);
    }
}

void CH2_Wardrobe::ApplyDresserState(float fade)
{
    using namespace wardrobe;
    const bool sunUsed = GetSceneBool(kSunUsed, false);
    const bool towersTaken = GetSceneBool(kTowersTaken, false);
    CloseUpLoaderBase* dresser = OpenCloseUp(kDresserCloseUp);
    if (dresser) {
        // The towers lie in the casket: they are reached only once the sun has opened it.
        if (sunUsed)
            dresser->EnableCatcher("CU2_CATCHER_TAKE_TOWER");
        else
            dresser->DisableCatcher("CU2_CATCHER_TAKE_TOWER");
    }
    // The casket animation plays only on the first call that finds the sun used with the close-up
    // open. kCasketOpened records that it played, so later calls snap the cover and lid away with
    // no fade.
    if (dresser && sunUsed) {
        dresser->DisableCatcher("CU2_CATCHER_USE_SUN");
        if (!GetSceneBool(kCasketOpened, false)) {
            SetSceneBool(kCasketOpened, true);
            // The GUI layer count is raised to 1 now and set back to 0 after kOpeningInFades
            // fades, covering the lid's delayed fade.
            SetGuiLayerCount(1);
            SetGuiLayerCountLater(0, kOpeningInFades * fade);
            if (BaseGameObj* cover = dresser->FindObject("CH2-Wardrobe-SetDresserCU_without-sun_f"))
                cover->FadeTo(0, fade, 0);
            if (BaseGameObj* lid = dresser->FindObject("CH2-Wardrobe-SetDresserCU_close-casket_f"))
                lid->FadeToDelayed(kLidDelayInFades * fade, 0, fade);
            PlaySfx("ch2_wardrobe/open_container.ogg");
        } else {
            dresser->HideObject("CH2-Wardrobe-SetDresserCU_without-sun_f", 0.0f);
            dresser->HideObject("CH2-Wardrobe-SetDresserCU_close-casket_f", 0.0f);
        }
    }

    // The open-casket and tower patches follow the sun key both ways, with no fade.
    for (const char* patch : {"CH2-Wardrobe_open-casket-patch_f", "CH2-Wardrobe_tower-patch_f"}) {
        if (sunUsed)
            ShowObject(patch, 0.0f, 0.0f);
        else
            HideObject(patch, 0.0f, 0.0f);
    }
    // Taking the towers hides the tower patch that was just shown above and ends the dresser: its
    // scene catcher goes and an open close-up is closed.
    if (towersTaken) {
        HideObject("CH2-Wardrobe_tower-patch_f", 0.0f, 0.0f);
        DisableCatcher("CATCHER_SET_DRESSER");
        if (dresser)
            CloseUpLoaderBase::Close(dresser);
    }
}

void CH2_Wardrobe::ApplyCostumesState()
{
    using namespace wardrobe;
    LogMiniGameState(kCostumesGame);
    const int state = MiniGameSceneBase::StoredState(kCostumesGameState);
    // The catcher is switched off only in the solved, skipped-open or finished-open states; any
    // other stored state leaves it as the scene loaded it.
    if (state == MiniGameSceneBase::kSolved || state == MiniGameSceneBase::kSkippedOpen ||
        state == MiniGameSceneBase::kFinishedOpen)
        DisableCatcher("CATCHER_CostumesMG");
}

} // namespace Zuvo
