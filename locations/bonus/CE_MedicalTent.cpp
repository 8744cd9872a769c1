/*
 * Runs the medical tent's visits: loading starts the looping tent ambience, rebuilds the look from
 * the profile keys, shows the dummy game's and hidden-object scene's results and offers the mint
 * smell. Opening the crate or table close-up shows a remark and refreshes that close-up. Closing
 * the note, taking the pistol, lemon or mermaid, and the crate's timer each set their keys and
 * refresh the looks again, so what is shown follows the keys.
 */
#include "locations/bonus/CE_MedicalTent.h"

#include "app/ProfileVariables.h"
#include "hud/HoMsg.h"
#include "hud/journal/JournalSystem.h"
#include "locations/bonus/CE_MedicalTentKeys.h"
#include "scene/AmbientSound.h"
#include "scene/CloseUpLoaderBase.h"
#include "scene/MiniGameSceneBase.h"

namespace Zuvo {
namespace {

// Fade of the crate's cover stills and medal as the crate opens after the medal went in.
constexpr float kCoverFade = 0.6f;

// Hint objectives completed in this file; the medal's and recipe's are completed in
// CE_MedicalTentActions.cpp.
constexpr int kDummyGameObjective = 467;
constexpr int kMedicalTentPistolObjective = 469;
constexpr int kLemonObjective = 470;
constexpr int kMedicalTentNoteObjective = 471;
constexpr int kMedicalTentMermaidObjective = 473;
constexpr int kMedicalTentHiddenObjectsObjective = 505;

// Stills over the dummy that tell how its game went: the chest opened, and the snap of a board cured
// but whose reward still waits.
constexpr const char* kOpenChestPatch = "CE-MedicalTent_open-chest-patch_f";
constexpr const char* kSnapPatch = "CE-MedicalTent_snap-patch_f";

// Sets the alpha with no fade; a null object is skipped, so a missing still does not stop
// ShowGameResults.
void SetAlphaAtOnce(BaseGameObj* object, int alpha)
{
    if (object)
        object->FadeTo(alpha, 0.0f, 0);
}

} // namespace

CE_MedicalTent::CE_MedicalTent(ZuvoAppBase* app, std::string backScene)
    : KeySceneBase(app, std::move(backScene), true)
{
}

void CE_MedicalTent::OnSceneLoaded()
{
    using namespace medicaltent;
    KeySceneBase::OnSceneLoaded();
    PlayAmbient(this, kTentAmbient, true);
    UpdateScene();
    ShowGameResults();
    OfferReleasedLocationSmell(*this, kMintSmell, true);
}

void CE_MedicalTent::ShowGameResults()
{
    using namespace medicaltent;
    BaseGameObj* openChest = FindObject(kOpenChestPatch);
    BaseGameObj* snap = FindObject(kSnapPatch);
    // Both patches start hidden. Solved shows the open chest and closes the game's catcher;
    // skipped or finished open shows the open chest and the snap and leaves the catcher open; any
    // other state shows neither.
    SetAlphaAtOnce(openChest, 0);
    SetAlphaAtOnce(snap, 0);
    switch (MiniGameSceneBase::StoredState(kDummyGameState)) {
    case MiniGameSceneBase::kSolved:
        CompleteHint(kDummyGameObjective);
        DisableCatcher("CE_MEDICALTENT_MG");
        SetAlphaAtOnce(openChest, 255);
        break;
    case MiniGameSceneBase::kSkippedOpen:
    case MiniGameSceneBase::kFinishedOpen:
        // The reward still waits in the game, so its way stays open.
        SetAlphaAtOnce(openChest, 255);
        SetAlphaAtOnce(snap, 255);
        break;
    default:
        break;
    }

    // Any nonzero value of the global counts as complete.
    if (GetGlobalInt(kHiddenObjectsComplete, 0) != 0) {
        CompleteHint(kMedicalTentHiddenObjectsObjective);
        DisableCatcher("CE_MEDICALTENT_HO");
    }
}

void CE_MedicalTent::OnTimer(int timerId)
{
    if (timerId != kCrateOpensTimer)
        return;
    // If no close-up is open, only the input count and the tent's look are restored.
    if (CloseUpLoaderBase* crate = GetCurrentCloseUp())
        for (const char* id : {"CE-MedicalTent-ArmorCrateCU_close-cover-patch_f",
                               "CE-MedicalTent-ArmorCrateCU_cover-patch_f", "CE-MedicalTent-ArmorCrateCU_medal_f"})
            crate->HideObject(id, kCoverFade);
    // Releases the GUI layer count set to 1 when the medal went in.
    SetGuiLayerCount(0);
    UpdateScene();
}

void CE_MedicalTent::OnCloseUpOpened(const std::string& closeUpId)
{
    if (closeUpId == kCrateCloseUp) {
        ShowWrongItemRemark(u"BB_CE_MEDICAL_TENT_OPEN_ARMOR_CRATE_CU", 0.0f);
        UpdateArmorCrateCloseUp();
    } else if (closeUpId == kTableCloseUp) {
        ShowRemark(u"BB_CE_MEDICAL_TENT_OPEN_TABLE_CU", 0.0f);
        UpdateTableCloseUp();
    }
}

void CE_MedicalTent::OnCloseUpClosed(const std::string& closeUpId)
{
    using namespace medicaltent;
    // Only the note close-up's closing counts as reading it: the hint, the key and the journal
    // note, then both looks refresh.
    if (closeUpId != kNoteCloseUp)
        return;
    CompleteHint(kMedicalTentNoteObjective);
    SetSceneBool(kNoteRead, true);
    JournalSystem::AddNote(kReportsNote, this, true);
    UpdateTableCloseUp();
    UpdateScene();
}

void CE_MedicalTent::OnItemTaken(BaseGameObj*, const std::u16string& item)
{
    using namespace medicaltent;
    if (item == u"CE-PISTOL") {
        CompleteHint(kMedicalTentPistolObjective);
        SetSceneBool(kPistolTaken, true);
        // The pistol shuts the crate close-up at once; the lemon and mermaid only refresh the
        // table, which UpdateTableCloseUp shuts once it is emptied.
        if (CloseUpLoaderBase* crate = GetCurrentCloseUp())
            CloseUpLoaderBase::Close(crate);
        UpdateScene();
    } else if (item == u"CE-LEMON") {
        CompleteHint(kLemonObjective);
        SetSceneBool(kLemonTaken, true);
        UpdateTableCloseUp();
        UpdateScene();
    } else if (item == u"CE-MERMAID") {
        CompleteHint(kMedicalTentMermaidObjective);
        SetSceneBool(kMermaidTaken, true);
        UpdateTableCloseUp();
        UpdateScene();
    }
}

} // namespace Zuvo
