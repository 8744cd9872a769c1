// What Antoinette's house's catchers do with the item in the player's hand, in the room and in its
// close-ups.

#include "locations/chapter1/CH1_AntoinetteHouse.h"

#include "app/ProfileVariables.h"
#include "audio/SoundEffectList.h"
#include "hud/HoMsg.h"
#include "hud/inventory/InventoryPanel.h"
#include "hud/journal/JournalSystem.h"
#include "locations/chapter1/CH1_AntoinetteHouseKeys.h"
#include "locations/chapter1/CloseUpItemGift.h"
#include "objects/VertexAnimObj.h"
#include "scene/CloseUpLoaderBase.h"

namespace Zuvo {
namespace {

constexpr char16_t kAntoinetteHouseActionsBookmark[] = u"CH2-BOOKMARK";
constexpr char16_t kPencil[] = u"CH2-PENCIL";
constexpr char kAntoinetteHouseActionsDrawer[] = "OPEN_DOOR_VAO";
// The drawer's animation shows only inside the nightstand's picture.
constexpr float kDrawerClipX = 666.823f;
// Together with the other clip values, this is the rectangle the drawer animation is cut to before
// it plays.
constexpr float kDrawerClipY = 374.0f;
constexpr float kDrawerClipWidth = 501.647f;
constexpr float kDrawerClipHeight = 410.0f;
// The number of seconds the comic close-up stays open after the click while the comic cut-scene
// starts.
constexpr float kComicCloseDelay = 0.5f;
constexpr float kAntoinetteHouseActionsDiaryStepFade = 0.5f;
// The number of seconds input stays blocked after the pencil is taken, before the GUI layer count
// goes back to 0.
constexpr float kPencilUnlockDelay = 0.25f;
constexpr int kRosaryNote = 29;

} // namespace

// Only the fly-smell catcher is handled, and only with an empty hand; if the smell cannot be
// caught, a remark is shown instead.
void CH1_AntoinetteHouse::OnCatcherAction(const std::string& id, bool)
{
    using namespace antoinette;
    if (id != kFlySmell.sourceCatcher || !IsHandEmpty())
        return;
    if (!CatchLocationSmell(*this, kFlySmell))
        ShowWrongItemRemark(u"BB_CH1_ANTOINETTEHOUSE_SMELL", 0.0f);
}

void CH1_AntoinetteHouse::OnCloseUpCatcherAction(const std::string& id, bool)
{
    using namespace antoinette;
    // Every close-up catcher needs an open close-up; with none open, the click is dropped.
    CloseUpLoaderBase* closeUp = GetCurrentCloseUp();
    if (!closeUp)
        return;
    // The bookmark and letter catchers are checked before the empty-hand rule, because the
    // bookmark answers whatever item is held.
    if (id == "CATCHER_CLICK_BOOKMARK") {
        OnBookmarkAction(GetInventory()->GetHeldItem());
        return;
    }
    if (id == "CATCHER_CLICK_LETTER") {
        CloseUpLoaderBase::Close(closeUp);
        return;
    }
    // Every other catcher of the close-ups answers an empty hand only.
    if (!IsHandEmpty())
        return;
    InventoryPanel& inventory = *GetInventory();
    // Keys are written before the gift and the close, and the room and smell are rebuilt last.
    // That switches off the nightstand catcher and lets the flies appear.
    if (id == "CATCHER_CLICK_NOTE") {
        SetSceneBool(kNoteTaken, true);
        CompleteHint(116);
        GiveItemFromCloseUp(inventory, closeUp, id, u"CH2-BUTTON-ORGAN");
        CloseUpLoaderBase::Close(closeUp);
        ApplyRoomState(0.0f);
        ApplySmellState();
    } else if (id == "CATCHER_CLICK_PICTURE") {
        CloseUpLoaderBase::Close(closeUp);
    } else if (id == "CATCHER_CLICK_COMIX") {
        // Closes after kComicCloseDelay seconds rather than at once, while the comic cut-scene
        // starts now.
        CloseUpLoaderBase::CloseAfter(closeUp, kComicCloseDelay);
        StartComicCutScene();
    } else if (id == "CATCHER_CLICK_DIARY") {
        // ApplyDiaryState then hides the page and its text boxes, disables the diary catcher and
        // enables the rosary.
        SetSceneBool(kDiaryRead, true);
        PlaySfx("ch1-antoinette-house/journal_page_1");
        ApplyDiaryState(kAntoinetteHouseActionsDiaryStepFade);
        ApplyRoomState(0.0f);
    } else if (id == "CATCHER_CLICK_TAKE_PANCIL") {
        // Unlike the other gifts, this one is given from the pencil's object id rather than the
        // catcher id.
        GiveItemFromCloseUp(inventory, closeUp, "CH2-PENCIL", kPencil);
        // Input is blocked now and released after kPencilUnlockDelay seconds by the delayed layer
        // count.
        BlockInput();
        SetGuiLayerCountLater(0, kPencilUnlockDelay);
        SetSceneBool(kPencilTaken, true);
        ApplyDiaryState(kAntoinetteHouseActionsDiaryStepFade);
        ApplyRoomState(0.0f);
    } else if (id == "CATCHER_CLICK_ROSARY") {
        SetSceneBool(kRosaryTaken, true);
        // The rosary is the diary's last step, so taking it completes the diary objective.
        CompleteHint(kDiaryObjective);
        JournalSystem::AddNote(kRosaryNote, this, true);
        GiveItemFromCloseUp(inventory, closeUp, id, u"CH1-ROSARY");
        CloseUpLoaderBase::Close(closeUp);
        ApplyRoomState(0.0f);
    }
}

// The locked drawer: the bookmark slides its latch open; the pencil and a bare hand are answered.
void CH1_AntoinetteHouse::OnBookmarkAction(const std::u16string& held)
{
    using namespace antoinette;
    if (held == kAntoinetteHouseActionsBookmark) {
        // The key is written first so that, once the animation ends, the nightstand state shows
        // the drawer open and the note clickable.
        SetSceneBool(kBookmarkUsed, true);
        BlockInput();
        CompleteHint(115);
        GetInventory()->ConsumeHeldItem();
        CloseUpLoaderBase* nightstand = GetCurrentCloseUp();
        if (VertexAnimObj* drawer = nightstand->FindVertexAnimObj(kAntoinetteHouseActionsDrawer))
            drawer->SetClipRect(kDrawerClipX, kDrawerClipY, kDrawerClipWidth, kDrawerClipHeight);
        PlaySfx("ch1-antoinette-house/open_wood");
        // Its end gives the input back and shows the drawer open.
        nightstand->PlayVertexAnimation(kAntoinetteHouseActionsDrawer, 0.0f);
    } else if (held == kPencil) {
        ShowWrongItemRemark(u"BB_CH1_ANTOINETTEHOUSE_USE_PENCIL_ON_BOOKMARK", 0.0f);
    } else if (held == InventoryPanel::kNothing) {
        ShowWrongItemRemark(u"BB_CH1_ANTOINETTEHOUSE_NIGHTSTAND_EMPTY_CLICK", 0.0f);
        PlaySfx("ch1-antoinette-house/door_wood_closed");
    } else {
        SayWrongItem();
    }
}

} // namespace Zuvo
