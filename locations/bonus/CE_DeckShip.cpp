/*
 * Runs the ship deck's lifecycle and its finished-animation events: on load it builds the cabin
 * door closed and unclickable, starts the ambient, rebuilds the deck and offers the smell; opening
 * a close-up shows its remark and refreshes its look, and closing one rebuilds the deck. When the
 * wrench, bell, tarpaulin-cut and banana animations end, it sets the matching profile flag,
 * completes the hint objective and resets the GUI layer count, either at once or after a delay.
 * Both scalpel cuts go through CountScalpelCut, which gives back or uses up the held scalpel, and
 * rope markers hide the cut rope pieces as the scalpel passes.
 */
#include "locations/bonus/CE_DeckShip.h"

#include "app/ProfileVariables.h"
#include "hud/HoMsg.h"
#include "hud/inventory/InventoryPanel.h"
#include "locations/bonus/CE_DeckShipKeys.h"
#include "locations/chapter1/LocationCommon.h"
#include "objects/VertexAnimObj.h"
#include "scene/AmbientSound.h"
#include "scene/CloseUpLoaderBase.h"
#include "scene/VaoDoors.h"

#include <iterator>

namespace Zuvo {
namespace {

// Animation id and layer handed to the cabin door's VaoDoors.
constexpr char16_t kDeckShipDoorAnimation[] = u"DeckShipDoor";
constexpr int kDeckShipDoorLayer = 12;

// One delay shared by the bell close-up closing, the GUI layer reset and the door starting, so all
// three happen together.
constexpr float kBellRelease = 0.5f;
// The tarpaulin close-up and the GUI layer wait this long after the cut, while the sack fades over
// kSackFade.
constexpr float kTarpaulinRelease = 1.0f;
constexpr float kSackFade = 0.5f;
// Fade time of each rope piece as its marker passes.
constexpr float kDeckShipRopeFade = 0.2f;

// Hint objectives completed in this file.
constexpr int kCrowbarObjective = 474;
constexpr int kNutObjective = 475;
constexpr int kDeckShipDoorObjective = 478;
constexpr int kDeckShipTarpaulinObjective = 479;
constexpr int kBananasObjective = 482;

} // namespace

CE_DeckShip::CE_DeckShip(ZuvoAppBase* app, std::string backScene)
    : KeySceneBase(app, std::move(backScene), true)
{
}

void CE_DeckShip::OnSceneLoaded()
{
    using namespace deckship;
    KeySceneBase::OnSceneLoaded();
    PlayAmbient(this, kDeckAmbient, true);
    // The door comes back closed on every visit; once the bell has rung it only opens to the pointer.
    cabinDoor_ = new VaoDoors(this, kDeckShipDoorAnimation, kDeckShipDoorLayer, FindObject("CATHCER_TELEPORT_CE-FEMALECAPTAINCABIN"),
                              nullptr);
    cabinDoor_->SetClickable(false);
    // UpdateDeck must come after the door is built, because it is what makes the door clickable
    // again when kDoorOpened is already set.
    UpdateDeck();
    // The harpoon shows once the pier has shot it, that is, once its global counter is nonzero.
    if (GetGlobalInt(kHarpoonShot, 0) == 0)
        HideObject("CE-DeckShip_harpoon_f", 0.0f, 0.0f);
    else
        ShowObject("CE-DeckShip_harpoon_f", 0.0f, 0.0f);
    OfferReleasedLocationSmell(*this, kSeaSaltSmell, true);
}

// Other close-ups get neither a remark nor a refresh.
void CE_DeckShip::OnCloseUpOpened(const std::string& closeUpId)
{
    if (closeUpId == kWheelCloseUp) {
        ShowWrongItemRemark(u"BB_CE_DECKSHIP_CONTROL_WHEELCU", 0.0f);
        UpdateWheelCloseUp();
    } else if (closeUpId == kTarpaulinCloseUp) {
        ShowWrongItemRemark(u"BB_CE_DECKSHIP_OPEN_HO-OPENCU", 0.0f);
    } else if (closeUpId == kBellCloseUp) {
        ShowWrongItemRemark(u"BB_CE_DECKSHIP_KEYCU", 0.0f);
        UpdateKeyCloseUp();
    }
}

// Whichever close-up closed, the deck is rebuilt, so anything changed inside the close-up shows on
// the deck.
void CE_DeckShip::OnCloseUpClosed(const std::string&)
{
    UpdateDeck();
}

void CE_DeckShip::OnItemTaken(BaseGameObj*, const std::u16string& item)
{
    if (item == u"CE-CROWBAR")
        CompleteHint(kCrowbarObjective);
}

// Called once the cut's own flag is set. The cuts are counted from the two flags: the stored counter,
// taken at its word, would let a damaged number use the scalpel up before its second cut, or never.
void CE_DeckShip::CountScalpelCut()
{
    using namespace deckship;
    // E.g. tarpaulin cut first: 1 + 0 = 1, below kScalpelCutsAvailable (2), so the scalpel comes
    // back; the banana cut later gives 2 and uses it up.
    const int cuts =
        static_cast<int>(GetSceneBool(kTarpaulinCut, false)) + static_cast<int>(GetSceneBool(kBananasCut, false));
    // Kept for the saves that read it; the flags decide.
    SetGlobalInt(kScalpelCuts, cuts);
    if (cuts >= kScalpelCutsAvailable)
        GetInventory()->ConsumeHeldItem();
    else
        GetInventory()->ReturnHeldItemNow();
}

void CE_DeckShip::OnVaoFinished(VertexAnimObj* animation)
{
    using namespace deckship;
    const std::string id = animation->GetId();
    InventoryPanel& inventory = *GetInventory();
    CloseUpLoaderBase* closeUp = GetCurrentCloseUp();
    // After the wrench: it is used up, and UpdateWheelCloseUp now enables TAKE_HELM.
    if (id == "UNSCREWTHENUT_VAO") {
        CompleteHint(kNutObjective);
        inventory.ShowHeldItem(kHeldItemFade);
        inventory.ConsumeHeldItem();
        SetGuiLayerCount(0);
        SetSceneBool(kNutUnscrewed, true);
        UpdateWheelCloseUp();
    } else if (id == "BELLKNOCKS_VAO") {
        // The bell is rung with the empty hand: there is nothing held to use up.
        inventory.ShowHeldItem(kHeldItemFade);
        // The close-up may already be gone; the flag, the door and the deck update still run.
        if (closeUp) {
            closeUp->ShowObject("CH3-ParentsHouse-KeyMG_open-door_f", 0.0f);
            CloseUpLoaderBase::CloseAfter(closeUp, kBellRelease);
        }
        SetGuiLayerCountLater(0, kBellRelease);
        SetSceneBool(kDoorOpened, true);
        if (cabinDoor_)
            cabinDoor_->StartDelayed(kBellRelease);
        CompleteHint(kDeckShipDoorObjective);
        UpdateDeck();
    } else if (id == "SCALPELCUTSTHEROPES_VAO") {
        inventory.ShowHeldItem(kHeldItemFade);
        SetGuiLayerCountLater(0, kTarpaulinRelease);
        // The flag is set before CountScalpelCut, which counts it; the banana branch keeps the
        // same order.
        SetSceneBool(kTarpaulinCut, true);
        CompleteHint(kDeckShipTarpaulinObjective);
        CountScalpelCut();
        if (closeUp) {
            closeUp->HideObject("CE-DeckShip-Ho-openCU_sac_f", kSackFade);
            CloseUpLoaderBase::CloseAfter(closeUp, kTarpaulinRelease);
        }
    } else if (id == "BANAN_VAO") {
        SetGuiLayerCount(0);
        HideObject("BANAN_VAO", 0.0f, 0.0f);
        HideObject("CORD_VAO", 0.0f, 0.0f);
        inventory.ShowHeldItem(kHeldItemFade);
        SetSceneBool(kBananasCut, true);
        CountScalpelCut();
        CompleteHint(kBananasObjective);
        // Global, for the pier that takes the fallen bananas.
        SetGlobalBool(kBananasCropped, true);
        UpdateDeck();
    }
}

// Hides one bundle of rope pieces per marker added in OnTarpaulinRopes: the marker's index in
// kRopeMarkers picks the row of kRopePieces, so the two must keep the same length and order. E.g.
// marker -220 is index 1 and fades out line4 to line6.
void CE_DeckShip::OnVaoMarkerEnter(VertexAnimObj* animation, VertexAnimObj::Marker*, int markerId, int)
{
    static constexpr const char* kRopePieces[][3] = {
        {"CE-DeckShip-Ho-openCU_line1_f", "CE-DeckShip-Ho-openCU_line2_f", "CE-DeckShip-Ho-openCU_line3_f"},
        {"CE-DeckShip-Ho-openCU_line4_f", "CE-DeckShip-Ho-openCU_line5_f", "CE-DeckShip-Ho-openCU_line6_f"},
        {"CE-DeckShip-Ho-openCU_line7_f", "CE-DeckShip-Ho-openCU_line8_f", "CE-DeckShip-Ho-openCU_line9_f"},
    };
    CloseUpLoaderBase* closeUp = GetCurrentCloseUp();
    // Only the scalpel's animation inside a close-up carries rope markers.
    if (!closeUp || animation->GetId() != "SCALPELCUTSTHEROPES_VAO")
        return;
    for (size_t bundle = 0; bundle < std::size(kRopeMarkers); ++bundle)
        if (markerId == kRopeMarkers[bundle])
            for (const char* piece : kRopePieces[bundle])
                closeUp->HideObject(piece, kDeckShipRopeFade);
}

} // namespace Zuvo
