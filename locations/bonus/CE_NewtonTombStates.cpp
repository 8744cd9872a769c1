// The tomb's looks as functions of its profile keys: the sarcophagus, the alchemic station, the tube
// and the hidden place in the scene and, when its close-up is the open one, in that close-up. A look
// whose close-up has just opened first gives the close-up's remark; a step seen for the first time
// plays out once and records that it has been seen.

#include "locations/bonus/CE_NewtonTomb.h"

#include "app/ProfileVariables.h"
#include "hud/HoMsg.h"
#include "locations/bonus/CE_NewtonTombKeys.h"
#include "locations/bonus/ShownObjects.h"
#include "objects/MagicParticleEffect_ext.h"
#include "objects/VertexAnimObj.h"
#include "scene/CloseUpLoaderBase.h"
#include "scene/MotionCatcher.h"

namespace Zuvo {
namespace {

// Completed each time the hidden-object look is refreshed after the flint hidden-object scene has
// reported itself complete.
constexpr int kNewtonTombStatesHiddenObjectsObjective = 466;

// Passed to SetRotation on the close-up's note text every time the sarcophagus look is refreshed
// with its close-up open.
constexpr float kNoteTilt = 350.0f;
// The fades below are used only on a step's first showing; every later refresh shows the same
// objects with no fade.
constexpr float kKeyAppearFade = 0.5f;
constexpr float kCrystalsLightFade = 0.3f;
constexpr float kTubeOpenFade = 0.8f;
// Delay before kTubeShownTimer fires. It is scheduled only on the first refresh that finds the
// latch used with the tube close-up open.
constexpr float kTubeShownSeconds = 1.5f;

// Where the smell rises from the opened tube, and the layer that keeps it in front of the tube.
constexpr float kSmellX = 264.47f;
constexpr float kSmellY = 455.0f;
constexpr int kSmellLayer = 4;

// A missing key reads as 0, and no step value in the keys header is 0. An unset step therefore
// always counts as not done.
bool SceneIntIs(const char16_t* key, int value)
{
    return GetSceneInt(key, 0) == value;
}

// The close-up when it is the open one, else null.
CloseUpLoaderBase* OpenCloseUp(const KeySceneBase& scene, const char* closeUpId)
{
    // A look refreshed while another close-up, or none, is open gets null here and changes only
    // the scene's own objects.
    return scene.GetOpenCloseUpId() == closeUpId ? scene.GetCurrentCloseUp() : nullptr;
}

} // namespace

// Reads the five step ints once, sets the scene's lid, then changes the close-up only when the
// sarcophagus close-up is the open one. Every action at the sarcophagus calls this with opened
// false right after writing its key.
void CE_NewtonTomb::UpdateSarcophagus(bool opened)
{
    using namespace newtontomb;
    if (opened)
        ShowWrongItemRemark(u"BB_CE_NEWTON_TOMB_SARCOPHAGUS_CU", 0.0f);
    const bool poured = SceneIntIs(kElixirPoured, kElixirPouredValue);
    const bool lidOpened = SceneIntIs(kLidOpened, kLidOpenedValue);
    const bool keyTaken = SceneIntIs(kRoofKeyTaken, kRoofKeyTakenValue);
    const bool bookTaken = SceneIntIs(kBookTaken, kBookTakenValue);
    const bool pieceIn = SceneIntIs(kKeyPieceIn, kKeyPieceInValue);
    CloseUpLoaderBase* closeUp = OpenCloseUp(*this, kSarcophagusCloseUp);

    // Done on every call, with or without the close-up, so the scene's lid always matches the
    // stored key.
    if (lidOpened)
        ShowVertexAnimationLastFrame("LidOfTheSarcophagus", 0.0f);
    else
        ShowVertexAnimationFirstFrame("LidOfTheSarcophagus", 0.0f);
    if (closeUp) {
        // The note's catcher is switched off here and switched back on below only with the lid
        // open. It goes off again once the book is taken, so in the end it is live only with the
        // lid open and the book still there.
        if (BaseGameObj* note = closeUp->FindObject("TEXT_CU_NOTE"))
            note->SetRotation(kNoteTilt);
        closeUp->DisableCatcher("CATCHER_NOTE_CU");
    }
    // Once the sarcophagus is recorded as closed for good, the scene's catcher that opens its
    // close-up stays off on every visit.
    if (GetSceneBool(kSarcophagusClosed, false))
        DisableCatcher("CATCHER_SARCOPHAGUS_CU");

    // Nothing inside the close-up changes until the elixir has been poured.
    if (poured) {
        if (lidOpened && closeUp && !GetSceneBool(kLidShown, false)) {
            // The close-up makes way for the lid opening in the scene. With the close-up shut the lid
            // already stands open, and is shown opening the next time the close-up opens.
            SetSceneBool(kLidShown, true);
            closeUp->EnableCatcher("CATCHER_NOTE_CU");
            closeUp->DisableCatcher("CATCHER_CLICK_TAKE_COVER_CU_SARCOPHAGUS");
            // Nulling closeUp makes the book, key and emptied steps skip the close-up that has
            // just been closed during this call.
            CloseUpLoaderBase::Close(closeUp);
            closeUp = nullptr;
            if (VertexAnimObj* lid = FindVertexAnimObj("LidOfTheSarcophagus"))
                lid->reverse = false;
            PlayVertexAnimation("LidOfTheSarcophagus", 0.0f);
        } else if (lidOpened && closeUp) {
            closeUp->EnableCatcher("CATCHER_NOTE_CU");
            closeUp->HideObject("CE-NewtonTomb-SarcophagusCU_cover_f", 0.0f);
            closeUp->DisableCatcher("CATCHER_CLICK_TAKE_COVER_CU_SARCOPHAGUS");
        }
        if (bookTaken && closeUp) {
            closeUp->HideObject("TEXT_CU_NOTE", 0.0f);
            closeUp->DisableCatcher("CATCHER_NOTE_CU");
            closeUp->HideObject("CE-NewtonTomb-SarcophagusCU_newton-note_f", 0.0f);
        }
        // Before the key piece is set in, the socket shows the work cursor and the whole key stays
        // hidden.
        if (!pieceIn) {
            if (closeUp) {
                if (MotionCatcher* socket = closeUp->FindMotionCatcher("CATCHER_CLICK_SEE_KEY_CU_SARCOPHAGUS"))
                    socket->SetCursorKind(MotionCatcher::kCursorWork);
                closeUp->HideObject("CE-NewtonTomb-SarcophagusCU_CE-KEY_o", 0.0f);
            }
        } else if (closeUp) {
            closeUp->DisableCatcher("CATCHER_CLICK_SEE_KEY_CU_SARCOPHAGUS");
            const bool firstShowing = !GetSceneBool(kKeyShown, false);
            // On the first showing the key fades in over 0.5 s. The flag is then set
            // unconditionally, so every later showing has no fade.
            closeUp->ShowObject("CE-NewtonTomb-SarcophagusCU_CE-KEY_o", firstShowing ? kKeyAppearFade : 0.0f);
            SetSceneBool(kKeyShown, true);
            // ShowAll with false hides the key, its patch and the broken key once the roof key has
            // been taken.
            if (keyTaken) {
                closeUp->DisableCatcher("CATCHER_CLICK_TAKE_KEY_CU_SARCOPHAGUS");
                ShowAll(*closeUp,
                        {"CE-NewtonTomb-SarcophagusCU_CE-KEY_o", "CE-NewtonTomb-SarcophagusCU_key-patch_f",
                         "CE-NewtonTomb-SarcophagusCU_broken-key_f"},
                        false, 0.0f);
            }
        }
    }

    // The apple and crystal flags are scene bools, while the key and book are step ints. All four
    // must be set before the close-up is shut.
    const bool emptied =
        GetSceneBool(kCrystalTaken, false) && GetSceneBool(kAppleTaken, false) && keyTaken && bookTaken;
    // Closing for good happens only on a refresh made while the close-up is open; with it shut,
    // the closed flag waits for the next opening.
    if (emptied && closeUp) {
        CloseUpLoaderBase::Close(closeUp);
        DisableCatcher("CATCHER_SARCOPHAGUS_CU");
        SetSceneBool(kSarcophagusClosed, true);
    }
}

void CE_NewtonTomb::UpdateAlchemicStation(bool opened)
{
    using namespace newtontomb;
    if (opened)
        ShowWrongItemRemark(u"BB_CE_NEWTON_TOMB_ALCHEMIC_STATION_CU", 0.0f);
    const bool crystalIn = SceneIntIs(kCrystalIn, kCrystalInValue);
    const bool glovesUsed = SceneIntIs(kGlovesUsed, kGlovesUsedValue);
    const bool stoneGiven = SceneIntIs(kStoneGiven, kStoneGivenValue);
    CloseUpLoaderBase* closeUp = OpenCloseUp(*this, kStationCloseUp);

    // Once the stone is given, the scene's catcher that opens the station close-up stays off.
    if (stoneGiven)
        DisableCatcher("CATCHER_STATION_CU");
    // Every crystal object is reset to hidden first. The charge object is hidden here and never
    // shown again by this method.
    ShowAll(*this,
            {"CE-NewtonTomb_blue-crystall_f", "CE-NewtonTomb_green-crystall_f", "CE-NewtonTomb_philosoph-stone-charge_f",
             "CE-NewtonTomb_green-crystall-light_lm2", "CE-NewtonTomb_blue-crystall-light_lm2"},
            false, 0.0f);
    const auto stationLights = {"CE-NewtonTomb-AlchemicStationCU_light1_lm2",
                                "CE-NewtonTomb-AlchemicStationCU_light2_lm2",
                                "CE-NewtonTomb-AlchemicStationCU_crystall1_f",
                                "CE-NewtonTomb-AlchemicStationCU_crystall2_f"};
    if (closeUp)
        ShowAll(*closeUp, stationLights, false, 0.0f);
    // Without the crystal, only the after-crystal object is hidden in the scene; the close-up's
    // lights stay off from the reset above.
    if (!crystalIn) {
        HideObject("CE-NewtonTomb_after-crystall_f", 0.0f, 0.0f);
        return;
    }

    ShowAll(*this,
            {"CE-NewtonTomb_after-crystall_f", "CE-NewtonTomb_blue-crystall_f", "CE-NewtonTomb_green-crystall_f",
             "CE-NewtonTomb_green-crystall-light_lm2", "CE-NewtonTomb_blue-crystall-light_lm2"},
            true, 0.0f);
    if (closeUp) {
        const bool firstLighting = !GetSceneBool(kCrystalsShown, false);
        // On the first lighting the lights fade in over 0.3 s, and later showings have no fade.
        ShowAll(*closeUp, stationLights, true, firstLighting ? kCrystalsLightFade : 0.0f);
        closeUp->DisableCatcher("CATCHER_CLICK_CRYSTALL");
        SetSceneBool(kCrystalsShown, true);
    }
    // This runs after the show above, so once the stone is given the after-crystal object and the
    // lights end up hidden again.
    if (stoneGiven) {
        ShowAll(*this,
                {"CE-NewtonTomb_after-crystall_f", "CE-NewtonTomb_philosoph-stone_f",
                 "CE-NewtonTomb_green-crystall-light_lm2", "CE-NewtonTomb_blue-crystall-light_lm2"},
                false, 0.0f);
        if (closeUp)
            closeUp->HideObject("TakeTheStoneGlove", 0.0f);
    }
    if (glovesUsed && closeUp) {
        if (GetSceneBool(kStoneTaken, false))
            ShowAll(*closeUp, {"CE-NewtonTomb-AlchemicStationCU_stone_f", "inv_CE-STONE_o"}, false, 0.0f);
        // Giving the stone closes the station close-up and shuts off its scene catcher.
        if (stoneGiven) {
            CloseUpLoaderBase::Close(closeUp);
            DisableCatcher("CATCHER_STATION_CU");
        }
    }
}

void CE_NewtonTomb::UpdateTube(bool opened)
{
    using namespace newtontomb;
    if (opened)
        ShowWrongItemRemark(u"BB_CE_NEWTON_TOMB_TUBE_CU", 0.0f);
    // The smell's source catcher is switched off on every call and left to
    // OfferReleasedLocationSmell once the latch is in.
    DisableCatcher(kInventionsSmell.sourceCatcher);
    const bool tubeShown = GetSceneBool(kTubeShown, false);
    if (tubeShown)
        DisableCatcher("CATCHER_TUBE_CU");
    // Hidden first and shown again below only when the latch has been used.
    HideObject("CE-NewtonTomb_open-tube_f", 0.0f, 0.0f);
    if (!SceneIntIs(kLatchUsed, kLatchUsedValue))
        return;

    // The smell's particles are placed at (264.47, 455) on layer 4 before the smell is offered.
    if (BaseGameObj* particles = FindObject(kInventionsSmell.particles)) {
        particles->SetPos(kSmellX, kSmellY);
        particles->SetLayer(kSmellLayer);
    }
    ShowObject("CE-NewtonTomb_open-tube_f", 0.0f, 0.0f);
    OfferReleasedLocationSmell(*this, kInventionsSmell, true);

    CloseUpLoaderBase* closeUp = OpenCloseUp(*this, kTubeCloseUp);
    // Only on the first refresh with the tube close-up open: the patches fade out over 0.8 s, the
    // latch catcher goes off, and the timer is set for 1.5 s.
    if (closeUp && !tubeShown) {
        ShowAll(*closeUp, {"CE-NewtonTomb-TubeCU_tube-patch_f", "CE-NewtonTomb-TubeCU_latch-tube-patch_f"}, false,
                kTubeOpenFade);
        closeUp->DisableCatcher("CATCHER_CLICK_LATCH");
        SetSceneBool(kTubeShown, true);
        AddTimer(kTubeShownTimer, kTubeShownSeconds);
    }
}

// The note close-up has no states; it only gives its remark when opened.
void CE_NewtonTomb::UpdateNewtonNote(bool opened)
{
    if (opened)
        ShowWrongItemRemark(u"BB_CE_NEWTON_TOMB_NEWTON_NOTE_CU", 0.0f);
}

void CE_NewtonTomb::UpdateHiddenObject()
{
    using namespace newtontomb;
    // The three cases are checked in order of priority: complete, then opened, then still closed.
    if (GetGlobalInt(kHiddenObjectsComplete, 0) != 0) {
        DisableCatcher("CATCHER_CLICK_HO");
        DisableCatcher("CATCHER_HO");
        CompleteHint(kNewtonTombStatesHiddenObjectsObjective);
    } else if (GetSceneBool(kHiddenPlaceOpen, false)) {
        DisableCatcher("CATCHER_CLICK_HO");
        EnableCatcher("CATCHER_HO");
    } else {
        DisableCatcher("CATCHER_HO");
        ShowVertexAnimationFirstFrame("HidenOpen", 0.0f);
    }
}

} // namespace Zuvo
