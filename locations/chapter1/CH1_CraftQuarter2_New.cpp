/*
 * Builds the second craft street when it loads and finishes the actions its close-ups start.
 * Loading makes the tannery door, starts the ambient sound and the oven loop, adds dust, and then
 * applies each story element from its profile keys at once and without remarks. Opening a close-up
 * applies its element with a remark and starts its sound loop, which closing fades out. A catcher
 * action blocks input; the matching timer, animation end or movie end then uses up the held item,
 * sets the key, reapplies the element and releases input. The note, glass, figurines and rats are
 * stored only at that end.
 */
#include "locations/chapter1/CH1_CraftQuarter2_New.h"

#include "app/ProfileVariables.h"
#include "audio/SoundEffectList.h"
#include "hud/HoMsg.h"
#include "hud/inventory/InventoryPanel.h"
#include "locations/chapter1/CH1_CraftQuarter2_NewKeys.h"
#include "locations/chapter1/CloseUpItemGift.h"
#include "locations/chapter1/LocationCommon.h"
#include "locations/chapter1/LocationDust.h"
#include "objects/EmptyMouseListener.h"
#include "objects/MagicParticleEffect.h"
#include "objects/MovieObj.h"
#include "objects/VertexAnimObj.h"
#include "scene/AmbientSound.h"
#include "scene/CloseUpLoaderBase.h"
#include "scene/MotionCatcher.h"
#include "scene/VaoDoors.h"

namespace Zuvo {
namespace {

constexpr char16_t kCraftQuarter2Ambient[] = u"Res/Sounds/Music/ambients_ch1/town_stove.ogg";
constexpr char kOvenLoop[] = "ch1_craft_quarter_2/oven_loop";
constexpr char kOvenCloseUpLoop[] = "ch1_craft_quarter_2/oven_close_up";
constexpr char kRatsLoop[] = "ch1_craft_quarter_2/rats_loop";
constexpr float kCraftQuarter2LoopFadeSpeed = 5.0f;
constexpr char16_t kCraftQuarter2DoorAnimation[] = u"CraftQuarter2Door";
constexpr int kCraftQuarter2DoorLayer = 28;
constexpr float kCraftQuarter2MouldsStep = 0.8f;
constexpr float kGlowFade = 0.3f;
constexpr float kGlassSettles = 1.0f;
constexpr float kCraftQuarter2ActionStep = 0.5f;

constexpr int kLetterPostedObjective = 43;
constexpr int kCraftQuarter2FigurinesObjective = 42;
constexpr int kGlassObjective = 41;
constexpr int kFrameObjective = 40;
constexpr int kRatsObjective = 47;

} // namespace

CH1_CraftQuarter2_New::CH1_CraftQuarter2_New(ZuvoAppBase* app, std::string backScene)
    : KeySceneBase(app, std::move(backScene), true)
{
}

CloseUpLoaderBase* CH1_CraftQuarter2_New::OpenCloseUp(const char* closeUpId) const
{
    return GetOpenCloseUpId() == closeUpId ? GetCurrentCloseUp() : nullptr;
}

// Pairs with the HideHeldItem done when the action started: the item is shown again, then
// consumed.
void CH1_CraftQuarter2_New::UseUpHeldItem()
{
    InventoryPanel* inventory = GetInventory();
    inventory->ShowHeldItem(kHeldItemFade);
    inventory->ConsumeHeldItem();
}

void CH1_CraftQuarter2_New::OnSceneLoaded()
{
    KeySceneBase::OnSceneLoaded();
    // The door stays unclickable until ApplyTanneryDoorState finds the door unlocked.
    door_ = new VaoDoors(this, kCraftQuarter2DoorAnimation, kCraftQuarter2DoorLayer, FindObject("CATHCER_TELEPORT_TANNERY"), nullptr);
    door_->SetClickable(false);
    HideObject("CH1-CraftQuarter2_kolco_f", 0.0f, 0.0f);
    PlayAmbient(this, kCraftQuarter2Ambient, true);
    LoopSfx(kOvenLoop, kCraftQuarter2LoopFadeSpeed);
    AddLocationDust(*this);

    // Zero fade and no announce, so the scene takes its saved look at once.
    ApplyGlassblowerState(0.0f, false);
    ApplyMailboxState(0.0f, false);
    ApplyTanneryDoorState(0.0f);
    ApplyRacetrackState();
}

void CH1_CraftQuarter2_New::OnTimer(int timerId)
{
    using namespace craftstreet2;
    switch (timerId) {
    // The moulds' pictures follow each other. They are not tense when put in, not all tense 0.8 s
    // later here, and all tense when the settled timer fires another 0.8 s later and the apply
    // shows them. The middle picture is skipped if the oven was closed in between, but the chain
    // still goes on.
    case kMouldsGlowTimer:
        if (CloseUpLoaderBase* oven = OpenCloseUp(kOvenCloseUp))
            oven->ShowObject("CH1-CraftQurter2-GlassblowerCU_glass-moulds-not-all-tense_f", kGlowFade);
        AddTimer(kMouldsSettledTimer, kCraftQuarter2MouldsStep);
        PlaySfx("ch1_craft_quarter_2/put_form");
        break;
    case kMouldsSettledTimer:
        ReleaseInput();
        ApplyGlassblowerState(kGlowFade, false);
        break;
    // Fires kGlassSettles after the pour animation ends. Only now is the raw glass used up and
    // kGlassIn stored; the apply then shows the tense mass and offers the flask catcher.
    case kGlassPouredTimer:
        ReleaseInput();
        UseUpHeldItem();
        SetSceneBool(kGlassIn, true);
        CompleteHint(kGlassObjective);
        ApplyGlassblowerState(kGlowFade, false);
        break;
    default:
        break;
    }
}

void CH1_CraftQuarter2_New::OnCloseUpOpened(const std::string& closeUpId)
{
    if (closeUpId == kMailboxCloseUp) {
        ApplyMailboxState(0.0f, true);
    } else if (closeUpId == kTanneryDoorCloseUp) {
        ShowRemark(u"BB_C1_CRAFTS2_TANNERY_DOOR_CU_OPEN", 0.0f);
        ApplyTanneryDoorState(0.0f);
    } else if (closeUpId == kOvenCloseUp) {
        ApplyGlassblowerState(0.0f, true);
        // The clip's animation lies over the oven: it takes the pointer without keeping it from
        // the catchers beneath.
        if (VertexAnimObj* clip = GetCurrentCloseUp()->FindVertexAnimObj("GLASSBLOWEER_VAO")) {
            clip->SetHoverPriority(false);
            // An existing listener is kept; the empty one is added only so the clip can take the
            // pointer.
            if (!clip->mouseListener)
                clip->SetMouseListener(EmptyMouseListener::Instance());
            clip->EnableMouse(true);
        }
        LoopSfx(kOvenCloseUpLoop, kCraftQuarter2LoopFadeSpeed);
    } else if (closeUpId == kRacetrackCloseUp) {
        ShowRemark(u"BB_C1_CRAFTS2_RATS_OPEN", 0.0f);
        GetCurrentCloseUp()->PlayMovie("RATS_MOVIE", 0.0f);
        LoopSfx(kRatsLoop, kCraftQuarter2LoopFadeSpeed);
        ApplyRacetrackState();
    }
}

void CH1_CraftQuarter2_New::OnCloseUpClosed(const std::string& closeUpId)
{
    // Only the close-up loops stop; the oven loop started at load keeps playing.
    if (closeUpId == kOvenCloseUp)
        FadeOutSfx(kOvenCloseUpLoop, kCraftQuarter2LoopFadeSpeed);
    else if (closeUpId == kRacetrackCloseUp)
        FadeOutSfx(kRatsLoop, kCraftQuarter2LoopFadeSpeed);
}

void CH1_CraftQuarter2_New::OnItemTaken(BaseGameObj*, const std::u16string& item)
{
    using namespace craftstreet2;
    // The frame is the only taken item this scene answers. Its apply may close the oven if the
    // figurines are already taken.
    if (item != u"CH1-FRAME")
        return;
    CompleteHint(kFrameObjective);
    SetSceneBool(kFrameTaken, true);
    ApplyGlassblowerState(0.0f, false);
}

void CH1_CraftQuarter2_New::OnVaoFinished(VertexAnimObj* animation)
{
    using namespace craftstreet2;
    const std::string id = animation->GetId();
    // This is the end of the posting started by CATHCER_PUT_LETTER, and it counts only while the
    // mailbox is still open.
    if (id == "LETTERS_VAO" && OpenCloseUp(kMailboxCloseUp)) {
        ReleaseInput();
        UseUpHeldItem();
        CompleteHint(kLetterPostedObjective);
        SetSceneBool(kNotePosted, true);
        ApplyMailboxState(kCraftQuarter2ActionStep, false);
        return;
    }
    CloseUpLoaderBase* oven = OpenCloseUp(kOvenCloseUp);
    if (!oven)
        return;
    // The pour ends with the half-tense mass shown; the glass is counted in later by
    // kGlassPouredTimer.
    if (id == "GLASSBLOWEER1_VAO") {
        oven->ShowObject("CH1-CraftQurter2-GlassblowerCU_half-tense-glassy-mass_f", 0.0f);
        AddTimer(kGlassPouredTimer, kGlassSettles);
    } else if (id == "GLASSBLOWEER_VAO") {
        // The clip's catch has ended: the clip is used up, the figurines come from the flask
        // catcher, and the finished animation is hidden so the emptied oven shows.
        UseUpHeldItem();
        GiveItemFromCloseUp(*GetInventory(), oven, "CATHCER_INSERT_TAKE_FLASK", u"CH1-NEPTUNE-FIGURINES");
        CompleteHint(kCraftQuarter2FigurinesObjective);
        SetSceneBool(kFigurinesTaken, true);
        ApplyGlassblowerState(0.0f, false);
        oven->HideObject("GLASSBLOWEER_VAO", 0.0f);
        ReleaseInput();
    }
}

void CH1_CraftQuarter2_New::OnMovieFinished(MovieObj* movie)
{
    using namespace craftstreet2;
    CloseUpLoaderBase* racetrack = OpenCloseUp(kRacetrackCloseUp);
    if (!racetrack)
        return;
    const std::string id = movie->GetId();
    // The rats movie restarts each time it ends, so it loops while the racetrack close-up is open.
    if (id == "RATS_MOVIE") {
        racetrack->PlayMovie("RATS_MOVIE", 0.0f);
    } else if (id == "rats_runs") {
        // The potion's run has ended. The key is set and the teleport opened by
        // ApplyRacetrackState before the close-up closes.
        UseUpHeldItem();
        SetSceneBool(kRatsGone, true);
        ApplyRacetrackState();
        CompleteHint(kRatsObjective);
        CloseUpLoaderBase::Close(racetrack);
        ReleaseInput();
        ShowRemark(u"BB_C1_CRAFTS2_RATS_EXORCISM", 0.0f);
    }
}

} // namespace Zuvo
