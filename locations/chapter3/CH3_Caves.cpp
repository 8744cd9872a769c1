/*
 * Runs the caves location. Each load restarts the ambient, clears Valery's idle flag and any
 * unfinished talk, and logs the labyrinth game's state. It then calls UpdateDoor, UpdateNotes,
 * UpdateLabyrinth and UpdateValery, and starts the stranger cut-scene while kStrangerSeen is
 * unset. Opening the door or notes close-up refreshes that close-up; taking the torch or bomb, or
 * presenting the coins, sets a key and completes a hint. The fuse's end in the door close-up gives
 * input back and marks the fuse burnt.
 */
#include "locations/chapter3/CH3_Caves.h"

#include "app/ProfileVariables.h"
#include "locations/chapter1/MiniGameStateLog.h"
#include "locations/chapter3/CH3_CavesKeys.h"
#include "objects/VertexAnimObj.h"
#include "scene/AmbientSound.h"
#include "scene/CloseUpLoaderBase.h"

namespace Zuvo {
namespace {

constexpr char16_t kCavesAmbient[] = u"Res/Sounds/Music/ambients/cave_ambience.ogg";
constexpr char kCavesFuse[] = "VAO_FIRE_IN_DA_HOLE";
// Valery's talking head stands a little off the place the description gives it.
constexpr float kTalkShiftX = -1.1f;
constexpr float kTalkShiftY = 1.5f;

} // namespace

CH3_Caves::CH3_Caves(ZuvoAppBase* app, std::string backScene) : KeySceneBase(app, std::move(backScene), true) {}

// Gives the current close-up only when the open one has this id; otherwise it gives null.
CloseUpLoaderBase* CH3_Caves::OpenCloseUp(const char* closeUpId) const
{
    return GetOpenCloseUpId() == closeUpId ? GetCurrentCloseUp() : nullptr;
}

void CH3_Caves::OnSceneLoaded()
{
    using namespace caves;
    KeySceneBase::OnSceneLoaded();
    PlayAmbient(this, kCavesAmbient, true);
    SetSceneBool(kValeryIdleStarted, false);
    // A talk cut short by leaving the game starts again, or Valery would never finish it.
    if (!GetSceneBool(kValeryTalkOver, false))
        SetSceneBool(kValeryTalkStarted, false);
    LogMiniGameState(kLabyrinthGame);
    UpdateDoor();
    UpdateNotes();
    UpdateLabyrinth();
    UpdateValery();
    for (const char* id : {"CH3-Caves_Valery-patch_f", "CH3-Caves_hand-open_o", "CH3-Caves_top-hand_f",
                           "CH3-Caves_hand-close_f"})
        HideObject(id, 0.0f, 0.0f);
    if (!GetSceneBool(kStrangerSeen, false)) {
        // The cut-scene starts on every load for as long as kStrangerSeen stays unset.
        hideObjects = true;
        StartMonolog(kStrangerCutScene);
    }
}

void CH3_Caves::OnCloseUpOpened(const std::string& closeUpId)
{
    if (closeUpId == kDoorCloseUp)
        UpdateDoor();
    else if (closeUpId == kNotesCloseUp)
        UpdateNotes();
}

void CH3_Caves::OnItemTaken(BaseGameObj*, const std::u16string& item)
{
    using namespace caves;
    if (item == u"CH3-TORCH") {
        SetSceneBool(kTorchTaken, true);
        CompleteHint(327);
        UpdateNotes();
    } else if (item == u"CH3-BOMB") {
        SetSceneBool(kBombTaken, true);
        CompleteHint(326);
        UpdateNotes();
    }
}

void CH3_Caves::OnItemPresented(std::u16string key)
{
    using namespace caves;
    if (key != u"CH2-COINS")
        return;
    SetSceneBool(kCoinsTaken, true);
    CompleteHint(328);
}

void CH3_Caves::OnVaoFinished(VertexAnimObj* animation)
{
    using namespace caves;
    // Counts only when the door close-up is open and the finished animation is its fuse; any other
    // animation is ignored.
    CloseUpLoaderBase* door = OpenCloseUp(kDoorCloseUp);
    if (!door || animation != door->FindVertexAnimObj(kCavesFuse))
        return;
    SetGuiLayerCount(0);
    SetSceneBool(kFuseBurnt, true);
    UpdateDoor();
}

void CH3_Caves::OnVaoMarkerEnter(VertexAnimObj* animation, VertexAnimObj::Marker* marker, int markerId, int)
{
    if (markerId == kEffectMarker && marker && GetObjectId(animation) == "VAO_VALERY")
        AttachValery(marker);
}

// Each part's current position, plus its shift, is turned into the marker's local coordinates so
// it keeps its place when attached. The talking head moves by -1.1, 1.5, and a part not in the
// scene is skipped.
void CH3_Caves::AttachValery(VertexAnimObj::Marker* marker)
{
    const struct {
        const char* id;
        float shiftX, shiftY;
    } parts[] = {{"VAO_VALERY_TALK", kTalkShiftX, kTalkShiftY}, {"VAO_VALERY_WITH_COIN", 0, 0}, {"VAO_VALERY_HAND", 0, 0}};
    for (const auto& part : parts)
        if (BaseGameObj* object = FindObject(part.id)) {
            const FPoint offset = marker->WorldToLocal(object->x + part.shiftX, object->y + part.shiftY);
            object->AttachTo(marker, false, true, false, true, offset.x, offset.y);
        }
}

} // namespace Zuvo
