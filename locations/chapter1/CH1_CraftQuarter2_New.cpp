#include "locations/chapter1/CH1_CraftQuarter2_New.h"

#include "app/ProfileVariables.h"
#include "audio/SoundEffectList.h"
#include "hud/HoMsg.h"
#include "hud/inventory/InventoryPanel.h"
#include "locations/chapter1/CH1_CraftQuarter2_NewKeys.h"
#include "locations/chapter1/CloseUpItemGift.h"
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

using namespace craftstreet2;

constexpr char16_t kAmbient[] = u"Res/Sounds/Music/ambients_ch1/town_stove.ogg";
constexpr char kOvenLoop[] = "ch1_craft_quarter_2/oven_loop";
constexpr char kOvenCloseUpLoop[] = "ch1_craft_quarter_2/oven_close_up";
constexpr char kRatsLoop[] = "ch1_craft_quarter_2/rats_loop";
constexpr float kLoopFadeSpeed = 5.0f;
constexpr char16_t kDust[] = u"StandartDust";
constexpr int kDustLayer = 7;
constexpr float kDustStart = 10.0f;
constexpr char16_t kDoorAnimation[] = u"CraftQuarter2Door";
constexpr int kDoorLayer = 28;
constexpr float kHeldItemFade = 0.25f;
constexpr float kMouldsStep = 0.8f;
constexpr float kGlowFade = 0.3f;
constexpr float kGlassSettles = 1.0f;
constexpr float kActionStep = 0.5f;

constexpr int kLetterPostedObjective = 43;
constexpr int kFigurinesObjective = 42;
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

void CH1_CraftQuarter2_New::UseUpHeldItem()
{
    InventoryPanel* inventory = GetInventory();
    inventory->ShowHeldItem(kHeldItemFade);
    inventory->ConsumeHeldItem();
}

void CH1_CraftQuarter2_New::OnSceneLoaded()
{
    KeySceneBase::OnSceneLoaded();
    door_ = new VaoDoors(this, kDoorAnimation, kDoorLayer, FindObject("CATHCER_TELEPORT_TANNERY"), nullptr);
    door_->SetClickable(false);
    HideObject("CH1-CraftQuarter2_kolco_f", 0.0f, 0.0f);
    PlayAmbient(this, kAmbient, true);
    LoopSfx(kOvenLoop, kLoopFadeSpeed);
    if (MagicParticleEffect* dust = AddParticleEffect(kDust, kDustLayer, 1, 0))
        dust->StartAtInterval1(kDustStart);

    ApplyGlassblowerState(0.0f, false);
    ApplyMailboxState(0.0f, false);
    ApplyTanneryDoorState(0.0f);
    ApplyRacetrackState();
}

void CH1_CraftQuarter2_New::OnTimer(int timerId)
{
    switch (timerId) {
    case kMouldsGlowTimer:
        if (CloseUpLoaderBase* oven = OpenCloseUp(kOvenCloseUp))
            oven->ShowObject("CH1-CraftQurter2-GlassblowerCU_glass-moulds-not-all-tense_f", kGlowFade);
        AddTimer(kMouldsSettledTimer, kMouldsStep);
        PlaySfx("ch1_craft_quarter_2/put_form");
        break;
    case kMouldsSettledTimer:
        ReleaseInput();
        ApplyGlassblowerState(kGlowFade, false);
        break;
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
            if (!clip->mouseListener)
                clip->SetMouseListener(EmptyMouseListener::Instance());
            clip->EnableMouse(true);
        }
        LoopSfx(kOvenCloseUpLoop, kLoopFadeSpeed);
    } else if (closeUpId == kRacetrackCloseUp) {
        ShowRemark(u"BB_C1_CRAFTS2_RATS_OPEN", 0.0f);
        GetCurrentCloseUp()->PlayMovie("RATS_MOVIE", 0.0f);
        LoopSfx(kRatsLoop, kLoopFadeSpeed);
        ApplyRacetrackState();
    }
}

void CH1_CraftQuarter2_New::OnCloseUpClosed(const std::string& closeUpId)
{
    if (closeUpId == kOvenCloseUp)
        FadeOutSfx(kOvenCloseUpLoop, kLoopFadeSpeed);
    else if (closeUpId == kRacetrackCloseUp)
        FadeOutSfx(kRatsLoop, kLoopFadeSpeed);
}

void CH1_CraftQuarter2_New::OnItemTaken(BaseGameObj*, const std::u16string& item)
{
    if (item != u"CH1-FRAME")
        return;
    CompleteHint(kFrameObjective);
    SetSceneBool(kFrameTaken, true);
    ApplyGlassblowerState(0.0f, false);
}

void CH1_CraftQuarter2_New::OnVaoFinished(VertexAnimObj* animation)
{
    const std::string id = animation->GetId();
    if (id == "LETTERS_VAO" && OpenCloseUp(kMailboxCloseUp)) {
        ReleaseInput();
        UseUpHeldItem();
        CompleteHint(kLetterPostedObjective);
        SetSceneBool(kNotePosted, true);
        ApplyMailboxState(kActionStep, false);
        return;
    }
    CloseUpLoaderBase* oven = OpenCloseUp(kOvenCloseUp);
    if (!oven)
        return;
    if (id == "GLASSBLOWEER1_VAO") {
        oven->ShowObject("CH1-CraftQurter2-GlassblowerCU_half-tense-glassy-mass_f", 0.0f);
        AddTimer(kGlassPouredTimer, kGlassSettles);
    } else if (id == "GLASSBLOWEER_VAO") {
        UseUpHeldItem();
        GiveItemFromCloseUp(*GetInventory(), oven, "CATHCER_INSERT_TAKE_FLASK", u"CH1-NEPTUNE-FIGURINES");
        CompleteHint(kFigurinesObjective);
        SetSceneBool(kFigurinesTaken, true);
        ApplyGlassblowerState(0.0f, false);
        oven->HideObject("GLASSBLOWEER_VAO", 0.0f);
        ReleaseInput();
    }
}

void CH1_CraftQuarter2_New::OnMovieFinished(MovieObj* movie)
{
    CloseUpLoaderBase* racetrack = OpenCloseUp(kRacetrackCloseUp);
    if (!racetrack)
        return;
    const std::string id = movie->GetId();
    if (id == "RATS_MOVIE") {
        racetrack->PlayMovie("RATS_MOVIE", 0.0f);
    } else if (id == "rats_runs") {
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
