/*
 * Runs Valerie's room. On load it starts the ambient loop and the dust, makes the lamp and pillow
 * animations ignore clicks, and draws the pillow, table, rope and patent from profile keys with no
 * fade. Close-ups opening and closing, item pick-ups, and the ends of animations and of the elixir
 * movie each write a key and then call the matching Apply method, so the picture follows the keys.
 * OnRoomDoneStep is called after the note closes and after the cylinder is taken, and acts only
 * once both global records are set.
 */
#include "locations/chapter1/CH1_ValerieRoomNew.h"

#include "app/ProfileVariables.h"
#include "hud/hints/HintGraph.h"
#include "hud/inventory/InventoryPanel.h"
#include "hud/journal/JournalSystem.h"
#include "hud/map/Map.h"
#include "hud/smell/SmellCatcher.h"
#include "locations/chapter1/CH1_ValerieRoomNewKeys.h"
#include "locations/chapter1/KnifeUses.h"
#include "locations/chapter1/LocationCommon.h"
#include "locations/chapter1/LocationDust.h"
#include "locations/chapter1/LocationSmell.h"
#include "objects/MagicParticleEffect_ext.h"
#include "objects/MovieObj.h"
#include "objects/VertexAnimObj.h"
#include "scene/AmbientSound.h"
#include "scene/CloseUpLoaderBase.h"

namespace Zuvo {
namespace {

constexpr char16_t kValerieRoomAmbient[] = u"Res/Sounds/Music/ambients_ch1/room.ogg";
// Fade time for table changes after an action, and the delay before input returns after the
// perfume pour.
constexpr float kValerieRoomActionStep = 0.5f;
constexpr float kValerieRoomRopeFade = 0.1f;
// The casket's water runs between these two markers of the pouring animation.
constexpr int kWaterStartMarker = -200;
constexpr int kWaterStopMarker = -210;
constexpr int kNoteJournalNote = 0;
constexpr int kLetterJournalNote = 16;

} // namespace

CH1_ValerieRoomNew::CH1_ValerieRoomNew(ZuvoAppBase* app, std::string backScene)
    : KeySceneBase(app, std::move(backScene), true)
{
}

CloseUpLoaderBase* CH1_ValerieRoomNew::OpenCloseUp(const char* closeUpId) const
{
    // The ids are compared, so asking for another close-up's id while one is open yields null.
    return GetOpenCloseUpId() == closeUpId ? GetCurrentCloseUp() : nullptr;
}

void CH1_ValerieRoomNew::OnSceneLoaded()
{
    using namespace valerieroom;
    KeySceneBase::OnSceneLoaded();
    PlayAmbient(this, kValerieRoomAmbient, true);
    AddLocationDust(*this);
    // The lamp and the pillow are played by their catchers; the animations take no clicks.
    for (const char* id : {"LAMP_KN_VAO", "LAMP_IDLE_VAO", "LUSTRA_TEN_VAO", "PILLOW_MOVE_VAO"})
        if (BaseGameObj* animation = FindObject(id))
            animation->EnableMouse(false);

    // Each element is drawn at once, with no fade and no remark, from the keys alone.
    ApplyPillowState();
    ApplyRoomTableState(0.0f, false);
    ApplyRopeState(0.0f);
    ApplyPatentState(0.0f, false);
    OfferLocationSmell(*this, kRoomSmell);
}

void CH1_ValerieRoomNew::OnCloseUpOpened(const std::string& closeUpId)
{
    using namespace valerieroom;
    if (closeUpId == kTableCloseUp) {
        CloseUpLoaderBase* closeUp = GetCurrentCloseUp();
        VertexAnimObj* perfume = closeUp->FindVertexAnimObj("PERFUME_VAO");
        const BaseGameObj* background = closeUp->FindObject("CH1-ValerieRoom-TableCU_background_f");
        // The perfume animation is clipped to the rectangle of the close-up's background; if
        // either object is missing, no clip is set.
        if (perfume && background)
            perfume->SetClipRect(background->x, background->y, background->width, background->height);
        ApplyRoomTableState(0.0f, false);
    } else if (closeUpId == kNoteCloseUp) {
        // The global opened record is set when the note opens, while the scene's read key waits
        // for the close-up to close.
        SetGlobalInt(kNoteOpened, 1);
        ApplyRoomTableState(0.0f, true);
    } else if (closeUpId == kPatentCloseUp) {
        ApplyPatentState(0.0f, true);
    } else if (closeUpId == kRecipeCloseUp) {
        ApplyRecipeState();
    }
}

void CH1_ValerieRoomNew::OnCloseUpClosed(const std::string& closeUpId)
{
    using namespace valerieroom;
    if (closeUpId == kNoteCloseUp) {
        // Closing the note records it as read, adds it to the journal, and then checks whether the
        // room is done.
        SetSceneBool(kNoteRead, true);
        ApplyRoomTableState(kValerieRoomActionStep, true);
        JournalSystem::AddNote(kNoteJournalNote, this, true);
        CompleteHint(13);
        SetGlobalInt(kRoomNoteRead, 1);
        OnRoomDoneStep();
    } else if (closeUpId == kLetterCloseUp) {
        JournalSystem::AddNote(kLetterJournalNote, this, true);
        SetSceneBool(kLetterRead, true);
        ApplyRoomTableState(kValerieRoomActionStep, false);
    } else if (closeUpId == kRecipeCloseUp) {
        // Closing the recipe close-up takes the recipe, the same as clicking it inside.
        TakeRecipe();
        if (SmellCatcher* catcher = GetSmellCatcher())
            catcher->ShowRecipeUnlocked(kRecipe);
    }
}

void CH1_ValerieRoomNew::TakeRecipe()
{
    using namespace valerieroom;
    CompleteHint(22);
    SetSceneBool(kRecipeTaken, true);
    ApplyRecipeState();
    ApplyRoomTableState(0.0f, false);
}

void CH1_ValerieRoomNew::OnItemTaken(BaseGameObj*, const std::u16string& item)
{
    using namespace valerieroom;
    // The cylinder is the second of the two facts OnRoomDoneStep waits for.
    if (item == u"CH1-CYLINDER") {
        SetGlobalInt(kCylinderTaken, 1);
        CompleteHint(15);
        OnRoomDoneStep();
    } else if (item == u"CH1-BLUE-JEWEL") {
        SetSceneBool(kBlueJewelTaken, true);
        ApplyRoomTableState(kValerieRoomActionStep, false);
        CompleteHint(19);
    } else if (item == u"CH1-SEAL") {
        SetSceneBool(kSealTaken, true);
        ApplyRoomTableState(kValerieRoomActionStep, false);
        CompleteHint(20);
    }
}

void CH1_ValerieRoomNew::OnRoomDoneStep()
{
    using namespace valerieroom;
    // Both global records must be set, so whichever event comes second opens the way. If the note
    // closes first, nothing happens until the cylinder is taken.
    if (GetGlobalInt(kRoomNoteRead, 0) == 0 || GetGlobalInt(kCylinderTaken, 0) == 0)
        return;
    OpenHintGraphEdgeBothWays(u"CH1-StreetNew", u"CH1-FairSquareNew");
    Map::SetForcedNextTeleport("CH1-ValerieHouseNew");
}

void CH1_ValerieRoomNew::OnVaoFinished(VertexAnimObj* animation)
{
    using namespace valerieroom;
    InventoryPanel* inventory = GetInventory();
    CloseUpLoaderBase* table = OpenCloseUp(kTableCloseUp);
    // When the perfume pour ends, the hidden held item is shown and consumed, the casket is
    // recorded as open, and input returns half a second later.
    if (table && animation == table->FindVertexAnimObj("PERFUME_VAO")) {
        inventory->ShowHeldItem(kHeldItemFade);
        inventory->ConsumeHeldItem();
        SetSceneBool(kCasketOpen, true);
        ApplyRoomTableState(kValerieRoomActionStep, false);
        CompleteHint(18);
        SetGuiLayerCountLater(0, kValerieRoomActionStep);
        return;
    }
    // Other animations are told apart by their object id in the room.
    const std::string id = GetObjectId(animation);
    if (id == "PILLOW_MOVE_VAO") {
        SetSceneBool(kPillowMoved, true);
        ApplyPillowState();
        CompleteHint(14);
        ReleaseInput();
    } else if (id == "LAMP_KN_VAO") {
        inventory->ShowHeldItem(kHeldItemFade);
        // The knife cut is finished as used in the room before the rope is recorded as cut.
        FinishKnifeCut(*inventory, knife::kUsedInRoom);
        SetSceneBool(kRopeCut, true);
        ApplyRopeState(kValerieRoomRopeFade);
        ReleaseInput();
        CompleteHint(16);
    }
}

void CH1_ValerieRoomNew::OnVaoMarkerEnter(VertexAnimObj* animation, VertexAnimObj::Marker*, int markerId, int)
{
    CloseUpLoaderBase* table = OpenCloseUp(kTableCloseUp);
    // Only the pour animation of an open table close-up starts and stops the water; markers of any
    // other animation are ignored.
    if (!table || animation != table->FindVertexAnimObj("PERFUME_VAO"))
        return;
    // The water starts at one marker and stops at the other; both markers are added when the pour
    // starts.
    if (markerId == kWaterStartMarker) {
        table->StartParticleEffect("WATER_PALTICLE", -1.0f);
    } else if (markerId == kWaterStopMarker) {
        if (MagicParticleEffect_ext* water = table->FindParticleEffect("WATER_PALTICLE"))
            water->Stop(true);
    }
}

void CH1_ValerieRoomNew::OnMovieFinished(MovieObj* movie)
{
    using namespace valerieroom;
    CloseUpLoaderBase* patent = OpenCloseUp(kPatentCloseUp);
    // Only the elixir movie of the open patent close-up counts.
    if (!patent || movie != patent->FindMovieObj("ELIXIR_MOVIE"))
        return;
    movie->FadeTo(0, kHeldItemFade, 0);
    InventoryPanel* inventory = GetInventory();
    inventory->ShowHeldItem(kHeldItemFade);
    inventory->ReturnHeldItemNow();
    // The patent enters the inventory from the movie's rectangle, after the held item has been
    // brought back.
    inventory->AddItem(u"CH1-PATENT", movie->x, movie->y, movie->width, movie->height, false);
    CompleteHint(26);
    SetSceneInt(kPatentState, kPatentTaken);
    // The close-up is closed before the patent is redrawn with a fade.
    CloseUpLoaderBase::Close(patent);
    ApplyPatentState(kHeldItemFade, false);
    // The elixir's play blocked the input; with the patent taken and its close-up gone it returns.
    ReleaseInput();
}

} // namespace Zuvo
