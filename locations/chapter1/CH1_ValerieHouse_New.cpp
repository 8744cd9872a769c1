/*
 * Runs Valerie's house hall. On load it sets up ambient sound, dust, the door to the room and the
 * candles, then applies the mini-game gate, table and smoke states from profile keys, and may
 * start the smoke cut-scene. The cut-scene is a movie inside a timed monologue; either the movie's
 * end or the monologue's closing ends it, once, by clicking the back catcher. The lock opens as a
 * chain: the animation's end starts a 0.6 s timer that uses up the held item, then another 0.6 s
 * timer releases input. Taking the knife and the jewel and closing the letter each re-apply the
 * table, which becomes emptied once all three are done.
 */
#include "locations/chapter1/CH1_ValerieHouse_New.h"

#include "app/ProfileVariables.h"
#include "hud/HoMsg.h"
#include "hud/inventory/InventoryPanel.h"
#include "hud/journal/JournalSystem.h"
#include "hud/map/Map.h"
#include "hud/monologue/CutSceneMonolog.h"
#include "hud/tutorial/Tutorial.h"
#include "locations/chapter1/CH1_Street_NewKeys.h"
#include "locations/chapter1/CH1_ValerieHouse_NewKeys.h"
#include "locations/chapter1/CH1_ValerieHouse_NewTutorialListener.h"
#include "locations/chapter1/LocationCommon.h"
#include "locations/chapter1/LocationDust.h"
#include "locations/chapter1/MonologLine.h"
#include "objects/MagicParticleEffect.h"
#include "objects/MovieObj.h"
#include "objects/ParticlePresets.h"
#include "objects/PartEffect.h"
#include "objects/VertexAnimObj.h"
#include "scene/AmbientSound.h"
#include "scene/CloseUpLoaderBase.h"
#include "scene/CrossFadeLightMap.h"
#include "scene/MiniGameSceneBase.h"
#include "scene/MotionCatcher.h"
#include "scene/VaoDoors.h"

#include <vector>

namespace Zuvo {
namespace {

// Hall ambient, started on load and again after the smoke cut-scene.
constexpr char16_t kValerieHouseAmbient[] = u"Res/Sounds/Music/ambients_ch1/hall.ogg";
constexpr char16_t kSmokeAmbient[] = u"Res/Sounds/Sfx/ch1_valery_hause/gas_throw.ogg";
constexpr int kFloatingDustLayer = 6;
// Seconds each dust effect is prewarmed, so the dust is already spread out on entry.
constexpr float kFloatingDustPrewarm = 5.0f;
// Animation name and layer passed to the VaoDoors of Valerie's room.
constexpr char16_t kValerieHouseDoorAnimation[] = u"Dver01";
constexpr int kValerieHouseDoorLayer = 26;
constexpr float kDoorOpeningDelay = 0.3f;
// The street's step that sends the player into another location is done on arrival.
constexpr int kGoToAnotherLocationStep = 5;
// Position the left candle's dust is moved to on load.
constexpr float kCandleDustOffX = 2000.0f;
constexpr float kCandleDustOffY = 100.0f;
constexpr float kRightCandleFrame = 15.0f;
// The right candle starts at frame 15 with its fps scaled by 0.8; for example, 20 fps becomes 16.
constexpr float kRightCandleRate = 0.8f;
constexpr int kSmokeGui = 2;
constexpr float kSmokeLineSeconds = 1000.0f;
constexpr int kValerieHouseLetterNote = 5;
constexpr int kValerieHouseEscapeNote = 9;
// Fade for the table's state after an item is taken or the letter is closed.
constexpr float kValerieHouseActionStep = 0.5f;
// Input stays blocked for 0.01 s after the letter closes.
constexpr float kInputStep = 0.01f;
// Used both as the delay of each lock timer and as the lock's fade-out time.
constexpr float kLockStep = 0.6f;
// Hint objective ids passed to CompleteHint.
constexpr int kLeafletObjective = 8;
constexpr int kValerieHouseLockObjective = 9;
constexpr int kKnifeObjective = 10;
constexpr int kJewelObjective = 11;
constexpr int kValerieHouseLetterObjective = 12;

bool RoomDone()
{
    // Counts as done only when both global ints are nonzero.
    return GetGlobalInt(street::kRoomNoteRead, 0) != 0 && GetGlobalInt(street::kRoomCylinderTaken, 0) != 0;
}

} // namespace

CH1_ValerieHouse_New::CH1_ValerieHouse_New(ZuvoAppBase* app, std::string backScene)
    : KeySceneBase(app, std::move(backScene), true), tutorialListener_(new TutorialListener(this))
{
}

CloseUpLoaderBase* CH1_ValerieHouse_New::OpenCloseUp(const char* closeUpId) const
{
    // Returns null unless the named close-up is the open one, so callers touch only an open
    // close-up.
    return GetOpenCloseUpId() == closeUpId ? GetCurrentCloseUp() : nullptr;
}

void CH1_ValerieHouse_New::OnSceneLoaded()
{
    using namespace valeriehouse;
    KeySceneBase::OnSceneLoaded();
    PlayAmbient(this, kValerieHouseAmbient, true);
    AddLocationDust(*this);
    if (PartEffect* dust = CreatePartEffect(this, 509.0f, 376.0f, 1024.0f, 755.0f, kFloatingDustLayer,
                                            ApplyRoomDustPreset1))
        dust->Prewarm(kFloatingDustPrewarm);
    if (PartEffect* dust = CreatePartEffect(this, 676.0f, 78.0f, 693.0f, 152.0f, kFloatingDustLayer,
                                            ApplyRoomDustPreset2))
        dust->Prewarm(kFloatingDustPrewarm);
    // Arriving here completes the street's step 5.
    Tutorial::DisableStep(kGoToAnotherLocationStep);
    // The smoke's end enables this catcher in OnMonologClosing.
    DisableCatcher("CATHCER_TELEPORT_BACK");

    // door_ must exist before ApplyMiniGameGate dereferences it. Both teleport catchers start
    // disabled, and the gate enables one of them.
    door_ = new VaoDoors(this, kValerieHouseDoorAnimation, kValerieHouseDoorLayer, FindObject("CATHCER_TELEPORT_TO_VALERI_ROOM"), nullptr);
    door_->SetClickable(false);
    DisableCatcher("CATHCER_TELEPORT_TO_VALERI_ROOM");
    DisableCatcher("CATHCER_TELEPORT_TO_VALERI_ROOM_MG");

    if (BaseGameObj* candleDust = FindObject("DUST_CANDLE_LEFT_COLUMN_MP"))
        candleDust->SetPos(kCandleDustOffX, kCandleDustOffY);
    if (VertexAnimObj* candle = FindVertexAnimObj("WTORARIGHT_VAO")) {
        candle->frame = kRightCandleFrame;
        candle->fps *= kRightCandleRate;
    }

    ApplyMiniGameGate();
    ApplyTableState(0.0f, false);
    ApplySmokeState();
    // Plays once: OnMonologClosing sets kSmokePlayed.
    if (RoomDone() && !GetSceneBool(kSmokePlayed, false))
        StartSmokeCutScene();
    // A one-shot flag: it is cleared before the map blocking is applied.
    if (GetGlobalBool(street::kValeryBlocked, false)) {
        SetGlobalBool(street::kValeryBlocked, false);
        Map::SuperBlockingValery(true);
    }
    ShowMapTutorialStep();
}

// The door to Valerie's room stays shut until the house mini-game is solved; its catcher is the
// way in until then.
void CH1_ValerieHouse_New::ApplyMiniGameGate()
{
    using namespace valeriehouse;
    // Playing and not-started both lead through the mini-game catcher. Solved opens the door, and
    // plays its opening only the first time. Any other value leaves both catchers disabled.
    switch (MiniGameSceneBase::StoredState(kMiniGameState)) {
    case kMiniGamePlaying:
    case kMiniGameNotStarted:
        EnableCatcher("CATHCER_TELEPORT_TO_VALERI_ROOM_MG");
        break;
    case kMiniGameSolved:
        door_->SetClickable(true);
        EnableCatcher("CATHCER_TELEPORT_TO_VALERI_ROOM");
        if (!GetSceneBool(kDoorOpeningPlayed, false)) {
            SetSceneBool(kDoorOpeningPlayed, true);
            door_->StartDelayed(kDoorOpeningDelay);
        }
        break;
    default:
        break;
    }
}

// Until the cut-scene has run, the smoke's light and stills are out of sight.
void CH1_ValerieHouse_New::ApplySmokeState()
{
    using namespace valeriehouse;
    if (GetSceneBool(kSmokePlayed, false))
        return;
    if (CrossFadeLightMap* light = FindCrossFadeLightMap("CH1-ValerieHouse_smoke"))
        light->Stop();
    for (const char* id : {"CH1-ValerieHouse_smoke-1_sm", "CH1-ValerieHouse_smoke-2_sm", "CH1-ValerieHouse_InTheMask"})
        HideObject(id, 0.0f, 0.0f);
}

void CH1_ValerieHouse_New::ShowMapTutorialStep()
{
    if (!Tutorial::IsStepDisabled(kMapTutorialStep))
        Tutorial::ShowStep(kMapTutorialStep, "");
}

// The movie plays inside a timed monologue whose one empty line outlasts it.
void CH1_ValerieHouse_New::StartSmokeCutScene()
{
    PlayMovie("VALERIE_HOUSE_SMOKE_MOVIE", 0.0f);
    PlayAmbient(this, kSmokeAmbient, true);
    // A single empty line of 1000 s keeps the monologue up for the whole movie.
    const std::vector<MonologLine> lines{MonologLine(u"", kSmokeLineSeconds, -1.0f, false, -1.0f)};
    monolog_ = new CutSceneMonolog(this, kSmokeGui, kSmokeMonolog, lines, this, true, true, true, true, false, true);
    monolog_->ShowSkipText();
}

void CH1_ValerieHouse_New::OnMovieFinished(MovieObj* movie)
{
    // The movie's end takes the same path as the monologue closing.
    if (GetObjectId(movie) == "VALERIE_HOUSE_SMOKE_MOVIE")
        OnMonologClosing(kSmokeMonolog);
}

void CH1_ValerieHouse_New::OnMonologClosing(int id)
{
    using namespace valeriehouse;
    // smokeEnded_ lets only the first of those two paths run.
    if (id != kSmokeMonolog || smokeEnded_)
        return;
    smokeEnded_ = true;
    // The hall is left at once: the bars stay until the street replaces it.
    if (monolog_)
        monolog_->SetBarsSlide(false);
    SetSceneBool(kSmokePlayed, true);
    JournalSystem::AddNote(kValerieHouseEscapeNote, this, false);
    EnableCatcher("CATHCER_TELEPORT_BACK");
    // Clicks the back catcher at its own position, so the scene leaves at once; the catcher has to
    // be enabled first.
    if (MotionCatcher* back = FindMotionCatcher("CATHCER_TELEPORT_BACK"))
        back->OnLeftButtonDown(back, back->x, back->y);
    PlayAmbient(this, kValerieHouseAmbient, true);
}

void CH1_ValerieHouse_New::OnMonologEnd(int id)
{
    KeySceneBase::OnMonologEnd(id);
    // monolog_ is cleared only for the smoke monologue.
    if (id == kSmokeMonolog)
        monolog_ = nullptr;
}

void CH1_ValerieHouse_New::OnTimer(int timerId)
{
    using namespace valeriehouse;
    switch (timerId) {
    case kReleaseTimer:
        ReleaseInput();
        break;
    case kLockOpenTimer: {
        // Input is released 0.6 s after the lock opens, 1.2 s after the lock animation ends.
        AddTimer(kReleaseTimer, kLockStep);
        InventoryPanel* inventory = GetInventory();
        inventory->ShowHeldItem(kHeldItemFade);
        inventory->ConsumeHeldItem();
        // The table state is set before ApplyTableState reads it.
        SetSceneInt(kTableState, kTableOpen);
        ApplyTableState(kLockStep, false);
        CompleteHint(kValerieHouseLockObjective);
        break;
    }
    case kSheetReturnTimer:
        TurnLeafletSheet(turningSheet_, 1);
        break;
    default:
        break;
    }
}

// The lock gives way whether or not its close-up is still open: the timer that uses the pin up and
// gives the input back runs in any case.
void CH1_ValerieHouse_New::OnVaoFinished(VertexAnimObj* animation)
{
    if (!animation || animation->GetId() != kLockAnimation)
        return;
    // The lock timer runs even when the table close-up has closed.
    AddTimer(kLockOpenTimer, kLockStep);
    if (CloseUpLoaderBase* table = OpenCloseUp(kTableCloseUp))
        table->ShowObject("CH1-ValerieHouse-TableCU_PATTERNxPART_f", 0.0f);
    animation->FadeTo(0, kLockStep, 0);
}

void CH1_ValerieHouse_New::OnCloseUpOpened(const std::string& closeUpId)
{
    if (closeUpId == kTableCloseUp) {
        ApplyTableState(0.0f, true);
    } else if (closeUpId == kLetterCloseUp) {
        ShowWrongItemRemark(u"BB_C1_VALERIE_HOUSE_LATTER_CU", 0.0f);
    } else if (closeUpId == kLeafletCloseUp) {
        CompleteHint(kLeafletObjective);
        BindSheetTexts();
        ApplyLeafletState(true);
    }
}

void CH1_ValerieHouse_New::OnCloseUpClosed(const std::string& closeUpId)
{
    if (closeUpId == kLetterCloseUp)
        OnLetterClosed();
}

// Closing the letter counts as reading it: the clue the house mini-game asks for.
void CH1_ValerieHouse_New::OnLetterClosed()
{
    using namespace valeriehouse;
    JournalSystem::AddNote(kValerieHouseLetterNote, this, true);
    CompleteHint(kValerieHouseLetterObjective);
    SetGlobalInt(kClue, 1);
    BlockInput();
    AddTimer(kReleaseTimer, kInputStep);
    SetSceneBool(kLetterRead, true);
    // EmptiedTest can close the table close-up, so whether it was open is noted first.
    const bool tableWasOpen = OpenCloseUp(kTableCloseUp) != nullptr;
    EmptiedTest();
    if (tableWasOpen && !OpenCloseUp(kTableCloseUp)) {
        // Closing the table starts the release anew.
        KillTimerNow(kReleaseTimer);
        BlockInput();
        AddTimer(kReleaseTimer, kInputStep);
    }
    ApplyTableState(kValerieHouseActionStep, false);
}

void CH1_ValerieHouse_New::EmptiedTest()
{
    using namespace valeriehouse;
    // All three of knife, letter and jewel are needed; the table then becomes emptied and its open
    // close-up is closed.
    if (!GetSceneBool(kKnifeTaken, false) || !GetSceneBool(kLetterRead, false) || !GetSceneBool(kJewelTaken, false))
        return;
    SetSceneInt(kTableState, kTableEmptied);
    if (CloseUpLoaderBase* table = OpenCloseUp(kTableCloseUp))
        CloseUpLoaderBase::Close(table);
}

void CH1_ValerieHouse_New::OnItemTaken(BaseGameObj*, const std::u16string& item)
{
    using namespace valeriehouse;
    if (item == u"CH1-KNIFE") {
        CompleteHint(kKnifeObjective);
        SetSceneBool(kKnifeTaken, true);
    } else if (item == u"CH1-RED-JEWEL") {
        CompleteHint(kJewelObjective);
        SetSceneBool(kJewelTaken, true);
    } else {
        // Other items skip the emptied test and the re-application.
        return;
    }
    EmptiedTest();
    ApplyTableState(kValerieHouseActionStep, false);
}

} // namespace Zuvo
