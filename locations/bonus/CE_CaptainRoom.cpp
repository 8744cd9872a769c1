/*
 * Sets up the captain's cabin and answers its timers, the end of an animation, taken items and
 * close-ups opening or closing. Each handler records progress in profile bools and hint
 * objectives, then calls the Update routines so the looks follow the keys. Timers split the steps:
 * placing the statue sets the GUI layer count to 1, and 0.5 s later the box-opens timer sets it
 * back to 0, fades the lid and records the box as open. When the monkey's eating animation ends it
 * switches to the looped happy one, and the monkey-eaten timer later restores the GUI and
 * refreshes the monkey.
 */
#include "locations/bonus/CE_CaptainRoom.h"

#include "app/ProfileVariables.h"
#include "hud/HoMsg.h"
#include "hud/journal/JournalSystem.h"
#include "hud/smell/SmellCatcher.h"
#include "locations/bonus/CE_CaptainRoomKeys.h"
#include "objects/MagicParticleEffect_ext.h"
#include "objects/VertexAnimObj.h"
#include "scene/AmbientSound.h"
#include "scene/CloseUpLoaderBase.h"

namespace Zuvo {
namespace {

constexpr float kBoxOpeningDelay = 0.5f;
constexpr float kMonkeyRelease = 0.5f;
constexpr float kLidFade = 0.25f;

constexpr int kCaptainRoomLetterNote = 65;
constexpr int kCabinRecipe = 9;

constexpr int kCaptainRoomHarpoonObjective = 421;
constexpr int kEmblemPartObjective = 422;
constexpr int kCaptainRoomLetterObjective = 423;
constexpr int kCaptainRoomBrushObjective = 425;
constexpr int kCaptainRoomRecipeObjective = 426;

} // namespace

CE_CaptainRoom::CE_CaptainRoom(ZuvoAppBase* app, std::string backScene)
    : KeySceneBase(app, std::move(backScene), true)
{
}

// The base class loads first, then the looks are rebuilt for the cabin itself, with false for the
// close-up part.
void CE_CaptainRoom::OnSceneLoaded()
{
    using namespace captainroom;
    KeySceneBase::OnSceneLoaded();
    PlayAmbient(this, kAmbient, true);
    UpdateTable(false);
    UpdateMonkey(false);
    UpdateCaptain();
    // A visit that ended during the second speech left the monkey well and the mermaid unoffered.
    StartMermaidSpeechWhenDue();
}

// Callers must check for null: it is null when no close-up or a different one is open.
CloseUpLoaderBase* CE_CaptainRoom::OpenCloseUp(const char* closeUpId) const
{
    return GetOpenCloseUpId() == closeUpId ? GetCurrentCloseUp() : nullptr;
}

void CE_CaptainRoom::StartBoxOpening()
{
    SetGuiLayerCount(1);
    // During the 0.5 s delay the GUI layer count stays at 1, until kBoxOpensTimer sets it back to
    // 0.
    AddTimer(kBoxOpensTimer, kBoxOpeningDelay);
}

void CE_CaptainRoom::OnTimer(int timerId)
{
    using namespace captainroom;
    switch (timerId) {
    case kMonkeyEatenTimer:
        SetGuiLayerCount(0);
        UpdateMonkey(true);
        break;
    case kMonkeyJuiceTimer:
        // The juice starts only if the monkey close-up is still open when the timer fires.
        if (CloseUpLoaderBase* monkey = OpenCloseUp(kMonkeyCloseUp))
            if (MagicParticleEffect_ext* juice = monkey->FindParticleEffect("MONKEY_EAT_JUICE"))
                juice->Start();
        break;
    case kBoxOpensTimer:
        SetGuiLayerCount(0);
        if (CloseUpLoaderBase* table = OpenCloseUp(kTableCloseUp))
            if (BaseGameObj* lid = table->FindObject("CE-FemaleCaptainCabin-TableCU_close-box_f"))
                lid->FadeTo(0, kLidFade, 0);
        // The box is recorded as open even when the table close-up has been shut, so the lid
        // lookup above found nothing.
        SetSceneBool(kBoxOpened, true);
        UpdateTable(true);
        break;
    case kRemarkTimer:
        HideRemark();
        break;
    case kSpeakingEndsTimer:
        StopSpeaking();
        break;
    default:
        break;
    }
}

void CE_CaptainRoom::OnVaoFinished(VertexAnimObj* animation)
{
    using namespace captainroom;
    if (animation->GetId() != "vao_monkey_eat")
        return;
    if (CloseUpLoaderBase* monkey = OpenCloseUp(kMonkeyCloseUp)) {
        monkey->HideObject("vao_monkey_eat", 0.0f);
        if (VertexAnimObj* happy = monkey->FindVertexAnimObj("vao_monkey_happy")) {
            // The happy animation loops, so it stays on after eating for as long as the close-up
            // is open.
            happy->looped = true;
            happy->PlayAnimation(0.0f);
        }
    }
    // The key is set whether or not the close-up is open; StartMermaidSpeechWhenDue reads it
    // later.
    SetSceneBool(kMonkeyHappy, true);
    AddTimer(kMonkeyEatenTimer, kMonkeyRelease);
}

void CE_CaptainRoom::OnItemTaken(BaseGameObj* object, const std::u16string&)
{
    using namespace captainroom;
    const std::string id = object->GetId();
    if (id == "inv_CE-PART-GERB_o") {
        SetSceneBool(kEmblemPartTaken, true);
        CompleteHint(kEmblemPartObjective);
        UpdateTable(true);
        // The emblem part and the brush lie on the table, so taking either may finish it; the
        // harpoon does not.
        CheckTableDone();
    } else if (id == "inv_CE-BRUSH_o") {
        SetSceneBool(kBrushTaken, true);
        CompleteHint(kCaptainRoomBrushObjective);
        CheckTableDone();
    } else if (id == "inv_CE-HARPOON_o") {
        SetSceneBool(kHarpoonTaken, true);
        CompleteHint(kCaptainRoomHarpoonObjective);
    }
}

void CE_CaptainRoom::OnCloseUpOpened(const std::string& closeUpId)
{
    using namespace captainroom;
    if (closeUpId == kTableCloseUp) {
        WrongItemRemark(u"CE-FemaleCaptainCabin-TableCU-BB");
        UpdateTable(true);
        // A statue placed in a visit that ended before its box could open opens it now.
        if (GetSceneBool(kNeptunePut, false) && !GetSceneBool(kBoxOpened, false))
            StartBoxOpening();
    } else if (closeUpId == kLetterCloseUp) {
        // Just opening the letter counts as reading it.
        SetSceneBool(kLetterRead, true);
        CompleteHint(kCaptainRoomLetterObjective);
    } else if (closeUpId == kMonkeyCloseUp) {
        WrongItemRemark(u"CE-FemaleCaptainCabin-MonkeyCU-BB");
        UpdateMonkey(true);
    }
}

void CE_CaptainRoom::OnCloseUpClosed(const std::string& closeUpId)
{
    using namespace captainroom;
    if (closeUpId == kTableCloseUp) {
        UpdateTable(false);
    } else if (closeUpId == kLetterCloseUp) {
        UpdateTable(true);
        // The journal note comes when the letter is put away, not when it is opened.
        JournalSystem::AddNote(kCaptainRoomLetterNote, this, true);
    } else if (closeUpId == kMonkeyCloseUp) {
        UpdateMonkey(false);
        // Closing the monkey close-up is where a well monkey's speech gets started.
        StartMermaidSpeechWhenDue();
    } else if (closeUpId == kRecipeCloseUp) {
        CompleteHint(kCaptainRoomRecipeObjective);
        // Closing the recipe close-up counts as taking the recipe and unlocks its smell recipe.
        SetSceneBool(kRecipeTaken, true);
        if (SmellCatcher* catcher = GetSmellCatcher())
            catcher->ShowRecipeUnlocked(kCabinRecipe);
        UpdateTable(true);
        CheckTableDone();
    }
}

} // namespace Zuvo
