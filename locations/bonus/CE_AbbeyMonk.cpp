// The wounded monk: bandaged with the tourniquet, healed with the elixir, he talks three times (after
// the first look at him, after the bandage and once healed), then gives the monk figurine and, on a
// second click, recipe 8 of the mixing device, after which he stands cured in the nave.

#include "locations/bonus/CE_Abbey.h"

#include "app/ProfileVariables.h"
#include "app/SceneStep.h"
#include "audio/SoundEffectList.h"
#include "hud/HoMsg.h"
#include "hud/inventory/InventoryPanel.h"
#include "hud/journal/JournalSystem.h"
#include "hud/monologue/CutSceneMonolog.h"
#include "hud/smell/SmellCatcher.h"
#include "locations/bonus/CE_AbbeyKeys.h"
#include "locations/chapter1/CloseUpItemGift.h"
#include "locations/chapter1/MonologLine.h"
#include "objects/AnimSprite.h"
#include "objects/VertexAnimObj.h"
#include "scene/AmbientSound.h"
#include "scene/CloseUpLoaderBase.h"
#include "scene/MotionCatcher.h"

#include <vector>

namespace Zuvo {
namespace {

// Fade time for each change RestoreMonk makes after a click (tourniquet, figure, recipe, end of
// the thanks); in kMonkDone the close-up closes after twice this, 0.5 s.
constexpr float kAbbeyMonkStep = 0.25f;
// Full alpha, given by ShowMonkHands to the parts it shows.
constexpr int kAbbeyMonkOpaque = 255;
// Journal note added the first time the close-up opens on the wounded monk.
constexpr int kAbbeyMonkFirstTalkNote = 68;
// Recipe shown unlocked on the smell catcher by the second call of OnFigure.
constexpr int kMonkRecipe = 8;
// Hint objectives completed in turn by the tourniquet, the elixir, the figurine and the recipe.
constexpr int kTourniquetObjective = 520;
constexpr int kAbbeyMonkElixirObjective = 519;
constexpr int kFigureObjective = 521;
constexpr int kAbbeyMonkRecipeObjective = 522;

// Talking-head animation: RestoreMonk clips it to the head while a talk can still start, and to
// the whole monk once he is cured.
constexpr char kAbbeyMonkTalk[] = "ABBYMONKCUTALK_VAO";
// Blood animation: it plays while the monk is wounded and is faded out in every later state.
constexpr char kBlood[] = "ABBYMONKCUBLOOD_VAO";

// A clip of the close-up's animations: centre and size.
struct Clip {
    float x, y, width, height;
};
constexpr Clip kWholeMonk{760.0f, 338.0f, 294.0f, 334.0f};
constexpr Clip kMonkHead{791.0f, 244.0f, 133.0f, 132.0f};

// An id not found in the close-up is skipped.
void ClipTo(const CloseUpLoaderBase& monk, const char* id, const Clip& clip)
{
    if (BaseGameObj* animation = monk.FindObject(id))
        animation->SetClipRect(clip.x, clip.y, clip.width, clip.height);
}

// Fades the object to alpha 0 over fade seconds; a missing id is skipped.
void FadeOutInMonkCloseUp(const CloseUpLoaderBase& monk, const char* id, float fade)
{
    if (BaseGameObj* object = monk.FindObject(id))
        object->FadeTo(0, fade, 0);
}

// The nave's idle animation stops where it is and fades out.
void StopIdle(HoGameScene& scene, const char* id, float fade)
{
    if (VertexAnimObj* idle = scene.FindVertexAnimObj(id)) {
        idle->StopAnimation(false);
        idle->FadeTo(0, fade, 0);
    }
}

// A line: its voice and how long the talking head moves.
struct Voice {
    const char16_t* line;
    const char16_t* file;
    float talkSeconds;
};
// OnLineBegin looks these up by line text. The matching entry's file plays and kMonkQuietTimer is
// armed for talkSeconds, e.g. 6.7 s for the tourniquet line. The thanks talk has one entry per
// line.
constexpr Voice kVoices[] = {
    {u"CT_CE_ABBEY_MONK_TALK_ABOUT_HELP_AFTER_USE_TOURNIQUET", u"Res/Sounds/voices/CE_Abbey/Monk_1.ogg", 6.7f},
    {u"CT_CE_ABBEY_MONK_TALK_ABOUT_HELP_AFTER_USE_ELIXIR", u"Res/Sounds/voices/CE_Abbey/Monk_2.ogg", 5.0f},
    {u"CT_CE_ABBEY_MONK_DIALOG_ABOUT_HELP_1", u"Res/Sounds/voices/CE_Abbey/Monk_3_1.ogg", 17.2f},
    {u"CT_CE_ABBEY_MONK_DIALOG_ABOUT_HELP_2", u"Res/Sounds/voices/CE_Abbey/Monk_3_2.ogg", 14.4f},
};

// The first two talks are one line each lasting kUntilClicked (10000 s), so the panel click is
// what ends them; the thanks talk has two lines of 9.7 s. An id not handled yields no lines.
std::vector<MonologLine> LinesOf(CE_Abbey::Monologue id)
{
    constexpr float kUntilClicked = 10000.0f;
    constexpr float kThanksLine = 9.7f;
    constexpr float kCue = 8.7f;
    constexpr float kLineTimer = 1.0f;
    switch (id) {
    case CE_Abbey::kElixirTalk:
        return {MonologLine(u"CT_CE_ABBEY_MONK_TALK_ABOUT_HELP_AFTER_USE_ELIXIR", kUntilClicked, kCue, true, kLineTimer)};
    case CE_Abbey::kTourniquetTalk:
        return {MonologLine(u"CT_CE_ABBEY_MONK_TALK_ABOUT_HELP_AFTER_USE_TOURNIQUET", kUntilClicked, kCue, true,
                            kLineTimer)};
    case CE_Abbey::kThanksTalk:
        return {MonologLine(u"CT_CE_ABBEY_MONK_DIALOG_ABOUT_HELP_1", kThanksLine, kCue, true, kLineTimer),
                MonologLine(u"CT_CE_ABBEY_MONK_DIALOG_ABOUT_HELP_2", kThanksLine, kCue, true, kLineTimer)};
    }
    return {};
}

} // namespace

void CE_Abbey::StartMonologue(Monologue id)
{
    // Kept in currentMonolog_ until OnMonologClosing clears it; OnLineBegin reads the current line
    // through it.
    currentMonolog_ = new CutSceneMonolog(this, 2, id, LinesOf(id), this, false, false, true, true, true, true);
    // A click on the panel moves the talk on.
    currentMonolog_->GetBottomBar()->SetId("MONK_MONOLOG_PANEL");
}

void CE_Abbey::SetMonkCursor(int kind)
{
    // Acts only while the monk's close-up is open and holds the click catcher; otherwise the
    // cursor stays as it is.
    if (CloseUpLoaderBase* monk = OpenCloseUp(kMonkCloseUp))
        if (MotionCatcher* catcher = monk->FindMotionCatcher("CATHCER_MONK_CLICK"))
            catcher->SetCursorKind(kind);
}

// Sets the talking head, the note hand and the hand with the figurine shown or hidden at once,
// then starts the animations of the shown parts only.
void CE_Abbey::ShowMonkHands(bool talk, bool handNote, bool hand)
{
    CloseUpLoaderBase* monk = OpenCloseUp(kMonkCloseUp);
    if (!monk)
        return;
    const std::pair<const char*, bool> parts[] = {
        {kAbbeyMonkTalk, talk}, {"ABBYMONKCUHANDNOTE_VAO", handNote}, {"ABBYMONKCUHAND_VAO", hand}};
    for (const auto& [id, shown] : parts)
        if (BaseGameObj* part = monk->FindObject(id))
            part->FadeTo(shown ? kAbbeyMonkOpaque : 0, 0.0f, 0);
    for (const auto& [id, shown] : parts)
        if (shown)
            monk->PlayVertexAnimation(id, 0.0f);
}

// Rebuilds the monk from kMonkState, in the close-up when it is open and in the nave, so it can
// follow any step. With opened true it also gives the state's remark and starts the first or the
// second talk, each once.
void CE_Abbey::RestoreMonk(float fade, bool opened)
{
    using namespace abbey;
    // Story order is wounded, bandaged, cured, done, but kMonkBandaged is 0 and kMonkWounded 1, so
    // the states are only ever compared for equality.
    const int state = GetSceneStep(kMonkState, kMonkWounded, kMonkBandaged, kMonkDone);
    CloseUpLoaderBase* monk = OpenCloseUp(kMonkCloseUp);
    if (opened) {
        if (state == kMonkWounded)
            ShowWrongItemRemark(u"BB_CE_ABBEY_AFTER_FIRST_DIALOG_WITH_MONK", 0.0f);
        else if (state == kMonkBandaged)
            ShowWrongItemRemark(u"CT_CE_ABBEY_MONK_TALK_ABOUT_HELP_AFTER_USE_ELIXIR_PART2", 0.0f);
        else
            ShowRemark(u"BB_CE_ABBEY_MONK_CU_OPEN", 0.0f);
        if (monk) {
            // The cured monk's thanks use the whole-monk clip, which OnLineBegin sets again.
            const bool talking = state == kMonkBandaged || state == kMonkWounded;
            ClipTo(*monk, kBlood, kWholeMonk);
            ClipTo(*monk, kAbbeyMonkTalk, talking ? kMonkHead : kWholeMonk);
        }
        // The flag is set before the talk starts, so reopening the close-up later gives only the
        // remark and the work cursor.
        if (state == kMonkWounded && !GetSceneBool(kMonkFirstTalk, false)) {
            SetMonkCursor(MotionCatcher::kCursorTalk);
            SetSceneBool(kMonkFirstTalk, true);
            JournalSystem::AddNote(kAbbeyMonkFirstTalkNote, this, true);
            StartMonologue(kTourniquetTalk);
        } else if (state == kMonkBandaged && !GetSceneBool(kMonkSecondTalk, false)) {
            SetMonkCursor(MotionCatcher::kCursorTalk);
            SetSceneBool(kMonkSecondTalk, true);
            StartMonologue(kElixirTalk);
        } else {
            SetMonkCursor(MotionCatcher::kCursorWork);
        }
    }

    if (monk) {
        const bool cured = state == kMonkCured || state == kMonkDone;
        // The figure catcher works only in kMonkCured. Its second click moves the state to
        // kMonkDone, which disables it again.
        if (state != kMonkCured)
            monk->DisableCatcher("CATHCER_MONK_TAKE_FIGURE");
        else
            monk->EnableCatcher("CATHCER_MONK_TAKE_FIGURE");
        if (cured)
            monk->DisableCatcher("CATHCER_MONK_CLICK");
        if (state == kMonkWounded)
            monk->HideObject("CE-Abbey-MonkCU_Tourniquet_f", fade);
        else
            monk->ShowObject("CE-Abbey-MonkCU_Tourniquet_f", fade);
        if (cured)
            monk->HideObject("CE-Abbey-MonkCU_blood_f", fade);
        else
            monk->ShowObject("CE-Abbey-MonkCU_blood_f", fade);
        // Cured with the figurine not yet taken: both hands. Cured after it was taken: the
        // hand-paper animation. Before the cure: the note hand only.
        if (state == kMonkCured && !GetSceneBool(kFigureTaken, false)) {
            ShowMonkHands(false, true, true);
        } else if (state == kMonkCured) {
            ShowMonkHands(false, false, false);
            monk->PlayVertexAnimation("ABBYMONKCUHANDPAPER_VAO", 0.0f);
        } else {
            ShowMonkHands(false, true, false);
        }
        if (state == kMonkWounded)
            monk->PlayVertexAnimation(kBlood, 0.0f);
        else
            FadeOutInMonkCloseUp(*monk, kBlood, fade);
        if (!cured)
            monk->ShowVertexAnimationFirstFrame(kAbbeyMonkTalk, 0.0f);
        // In kMonkDone the close-up shuts itself after 2 * fade, 0.5 s when called from OnFigure.
        if (state == kMonkDone)
            CloseUpLoaderBase::CloseAfter(monk, 2 * fade);
    }

    // Each case starts its state's nave idle and fades out the idles of earlier states.
    switch (state) {
    case kMonkWounded:
        PlayVertexAnimation("ABBYMONKIDLEBOLN_VAO", 0.0f);
        break;
    case kMonkBandaged:
        PlayVertexAnimation("ABBYMONKIDLECUREDNOTUSEELIXIR_VAO", 0.0f);
        StopIdle(*this, "ABBYMONKIDLEBOLN_VAO", fade);
        break;
    case kMonkCured:
        PlayVertexAnimation("ABBYMONKIDLECURED_VAO", 0.0f);
        for (const char* idle :
             {"ABBYMONKIDLEBOLN_VAO", "ABBYMONKIDLECUREDEMPTYHAND_VAO", "ABBYMONKIDLECUREDNOTUSEELIXIR_VAO"})
            StopIdle(*this, idle, fade);
        break;
    // kMonkDone, and any other stored value, lands here; the nave's close-up catcher is disabled,
    // so the close-up cannot open again.
    default:
        PlayVertexAnimation("ABBYMONKIDLECUREDEMPTYHAND_VAO", 0.0f);
        for (const char* idle : {"ABBYMONKIDLEBOLN_VAO", "ABBYMONKIDLECURED_VAO"})
            StopIdle(*this, idle, fade);
        DisableCatcher("CATCHER_CU_MONK");
        break;
    }
    if (state == kMonkDone)
        EnableCatcher("CATCHER_MONK_CLICK");
    else
        DisableCatcher("CATCHER_MONK_CLICK");
}

// Only the wounded and bandaged states react to a click; a cured or done monk ignores it, whatever
// is held.
void CE_Abbey::OnMonk(const std::u16string& held)
{
    using namespace abbey;
    const int state = GetSceneStep(kMonkState, kMonkWounded, kMonkBandaged, kMonkDone);
    // Example: a wounded monk and the tourniquet. The item is consumed, the state becomes
    // bandaged, and RestoreMonk shows the tourniquet and starts the bandaged idle.
    if (state == kMonkWounded && held == u"CE-TOURNIQUET") {
        PlaySfx("CE_Abbey/bandage");
        CompleteHint(kTourniquetObjective);
        GetInventory()->ConsumeHeldItem();
        SetSceneInt(kMonkState, kMonkBandaged);
        RestoreMonk(kAbbeyMonkStep, false);
    } else if (state == kMonkWounded && held == InventoryPanel::kNothing) {
        // An empty click before the first talk only sets its flag; later empty clicks give the
        // remark.
        if (GetSceneBool(kMonkFirstTalk, false))
            ShowWrongItemRemark(u"BB_CE_ABBEY_AFTER_FIRST_DIALOG_WITH_MONK", 0.0f);
        else
            SetSceneBool(kMonkFirstTalk, true);
    } else if (state == kMonkBandaged && held == u"CE-HEALING-ELIXIR") {
        CompleteHint(kAbbeyMonkElixirObjective);
        GetInventory()->ConsumeHeldItem();
        SetSceneInt(kMonkState, kMonkCured);
        // The bottle's animation plays; its end heals the monk and starts his thanks.
        SetGuiLayerCount(1);
        PlaySfx("CE_Abbey/cure");
        GetCurrentCloseUp()->PlayVertexAnimation("ABBYMONKCUBOATLE_VAO", 0.0f);
    } else if (state == kMonkBandaged && held == InventoryPanel::kNothing) {
        // The elixir talk is given at most once, here or on opening in RestoreMonk, whichever
        // comes first; later empty clicks only give its second part as a remark.
        if (GetSceneBool(kMonkSecondTalk, false)) {
            ShowWrongItemRemark(u"CT_CE_ABBEY_MONK_TALK_ABOUT_HELP_AFTER_USE_ELIXIR_PART2", 0.0f);
            return;
        }
        SetMonkCursor(MotionCatcher::kCursorWork);
        SetSceneBool(kMonkSecondTalk, true);
        StartMonologue(kElixirTalk);
    } else if (state == kMonkWounded || state == kMonkBandaged) {
        SayWrongItem();
    }
}

// Two calls in turn: the first gives the figurine from the hand animation, the second unlocks
// recipe 8 and saves kMonkDone.
void CE_Abbey::OnFigure()
{
    using namespace abbey;
    if (!GetSceneBool(kFigureTaken, false)) {
        CompleteHint(kFigureObjective);
        GiveItemFromCloseUp(*GetInventory(), GetCurrentCloseUp(), "ABBYMONKCUHAND_VAO", u"CE-FIGURINE-OF-MONK");
        SetSceneBool(kFigureTaken, true);
    } else {
        CompleteHint(kAbbeyMonkRecipeObjective);
        // Without a smell catcher the hint and the state still move on.
        if (SmellCatcher* catcher = GetSmellCatcher())
            catcher->ShowRecipeUnlocked(kMonkRecipe);
        SetSceneInt(kMonkState, kMonkDone);
    }
    // Then RestoreMonk shows the paper after the first call, or closes the close-up after the
    // second.
    RestoreMonk(kAbbeyMonkStep, false);
}

void CE_Abbey::OnLineBegin(int id, int line)
{
    if (!currentMonolog_)
        return;
    const std::u16string text = currentMonolog_->GetCurrentLineText();
    for (const Voice& voice : kVoices)
        if (text == voice.line) {
            PlayVoiceOver(voice.file);
            AddTimer(kMonkQuietTimer, voice.talkSeconds);
        }
    if (id == kThanksTalk) {
        // At the first line of the thanks the head clip widens to the whole cured monk.
        if (CloseUpLoaderBase* monk = OpenCloseUp(kMonkCloseUp); monk && line == 0)
            ClipTo(*monk, kAbbeyMonkTalk, kWholeMonk);
        // During the thanks every line sets the talking head and note hand; other talks set them
        // only at their first line.
        ShowMonkHands(true, true, false);
    } else if (line == 0) {
        ShowMonkHands(true, true, false);
    }
}

void CE_Abbey::OnMonologClosing(int id)
{
    // OnLineBegin returns at once while this is null.
    currentMonolog_ = nullptr;
    if (CloseUpLoaderBase* monk = OpenCloseUp(kMonkCloseUp))
        monk->ShowVertexAnimationFirstFrame(kAbbeyMonkTalk, 0.0f);
    if (id == kTourniquetTalk)
        ShowWrongItemRemark(u"BB_CE_ABBEY_AFTER_FIRST_DIALOG_WITH_MONK", 0.0f);
    // After the thanks the full restore hides the talk and shows the cured monk's hands; after the
    // other talks only the work cursor comes back.
    if (id == kThanksTalk)
        RestoreMonk(kAbbeyMonkStep, false);
    else
        SetMonkCursor(MotionCatcher::kCursorWork);
}

} // namespace Zuvo
