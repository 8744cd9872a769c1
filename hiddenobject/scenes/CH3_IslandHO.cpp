/*
 * Runs the island's four tool chains on ToolSteps flags. steps_ registers the knife, hammer and
 * worm against their catchers. A handler marks a flag with MarkDone and then calls the chain's
 * Apply method, which reads the flags, so the same methods restore the scene on load. Each step
 * animation plays through steps_.PlayStep, and OnVaoFinished calls steps_.Unlock when it ends and
 * hands out the compass image or the rose.
 */
#include "hiddenobject/scenes/CH3_IslandHO.h"

#include "audio/SoundEffectList.h"
#include "scene/AmbientSound.h"
#include "scene/DreamInteractiveObjExt.h"

#include <array>

namespace Zuvo {
namespace {

constexpr char16_t kIslandAmbient[] = u"Res/Sounds/Music/ambients/small_city.ogg";

constexpr char kKnife[] = "CH3-IslandHO_knife_a";
constexpr char kIslandHammer[] = "CH3-IslandHO_molot_a";
constexpr char kWorm[] = "CH3-IslandHO_worm_a";
constexpr char kAppleCatcher[] = "CATCHER_CLICK_APPLE";
constexpr char kBottleCatcher[] = "CATCHER_CLICK_BUTTLE";
constexpr char kIslandBirdCatcher[] = "CATCHER_CLICK_BIRD";
constexpr char kTurtleCatcher[] = "CATCHER_CLICK_TURTLE";
constexpr char kKnifeAnimation[] = "Knife_VAO";
constexpr char kWormAnimation[] = "WormIdle_VAO";
constexpr char kBirdAnimation[] = "BirdIdle_VAO";
constexpr char kFlyAwayAnimation[] = "BirdFlyAway_VAO";
constexpr char kTurtleAnimation[] = "TurtleIdle_VAO";
constexpr char kSwimAnimation[] = "TurtleSwim_VAO";
constexpr char kBottleAnimation[] = "Hammer_VAO";
constexpr char kHammerStill[] = "CH3-IslandHO_hammer_f";
constexpr char kBottleStill[] = "CH3-IslandHO_bottle_f";
constexpr char kCompassImage[] = "inv_CH3-COMPASS-IMAGE_o";
constexpr char kRose[] = "CH3-IslandHO_rose_o";

// Pieces of the picture that no visit shows.
constexpr std::array<const char*, 7> kHiddenAtLoad{
    kIslandHammer, kWorm, "CH3-Island-HO_path_f", "CH3-IslandHO_lapa_a", "CH3-IslandHO_head_a", "CH3-IslandHO_body_a",
    "CH3-IslandHO_lapa2_f"};

// Persistent flags read with ToolSteps::IsDone; every Apply method returns early until its chain's
// first flag is set.
constexpr char16_t kIslandKnifeUsed[] = u"isKnifeApp";
constexpr char16_t kWormShown[] = u"isIdleWorm";
constexpr char16_t kWormTaken[] = u"isWormTaken";
constexpr char16_t kWormUsed[] = u"isWormApp";
constexpr char16_t kTurtleClicked[] = u"isTurtle";
constexpr char16_t kTurtleGone[] = u"isTurtleGO";
constexpr char16_t kHammerTaken[] = u"isHammerTaken";
constexpr char16_t kIslandHammerUsed[] = u"isHammerApp";
// Marks that the delayed bottle fade has been started, so later loads skip the timer.
constexpr char16_t kBottleFadeStarted[] = u"isFirstTime";

constexpr float kIslandToolFade = 0.3f;
constexpr float kBottleFadeDelay = 2.0f;
constexpr float kBottleFade = 0.5f;

// Remarks that AnswerBareClick matches by catcher id, for clicks OnCatcherAction does not handle
// itself.
const std::array<CatcherRemark, 3> kIslandRemarks{{
    {kAppleCatcher, u"BB_CH3_ISLAND_HO_USE_KNIFE"},
    {kBottleCatcher, u"BB_CH3_ISLAND_HO_USE_HAMMER"},
    {kIslandBirdCatcher, u"BB_CH3_ISLAND_HO_USE_WORM"},
}};

// The answer points at the tool to take (the knife, the worm in the apple, the hammer under the
// turtle), the second effect at where it goes.
const std::array<ToolHintRule, 3> kIslandHints{{
    {{kCompassImage}, kIslandKnifeUsed, HintSpot::At(211.29f, 299.0f), HintSpot::At(400.0f, 281.0f)},
    {{kCompassImage}, kWormUsed, HintSpot::At(400.0f, 281.0f), HintSpot::At(802.0f, 86.0f)},
    {{kRose}, kIslandHammerUsed, HintSpot::At(794.29f, 505.0f), HintSpot::At(631.0f, 426.0f)},
}};

} // namespace

void CH3_IslandHO::OnSceneLoaded()
{
    HidenSceneBase::OnSceneLoaded();
    PlayAmbient(this, kIslandAmbient, true);
    for (const char* id : kHiddenAtLoad)
        HideObject(id, 0.0f, 0.0f);
    // The hammer and the worm start hidden because they become tools only later in their chains;
    // the Apply calls show them again when the flags say so.
    knife_ = steps_.AddTool(kKnife, kAppleCatcher);
    hammer_ = steps_.AddTool(kIslandHammer, kBottleCatcher);
    worm_ = steps_.AddTool(kWorm, kIslandBirdCatcher);
    hammer_->Hide(0.0f);
    worm_->Hide(0.0f);
    ApplyAppleState();
    ApplyBirdState();
    ApplyTurtleState();
    ApplyBottleState();
}

// Before the knife nothing changes. After it, kWormShown puts the worm on its first frame, and
// kWormTaken shows the worm tool, clears both apple animations and retires the apple catcher.
void CH3_IslandHO::ApplyAppleState()
{
    if (!ToolSteps::IsDone(kIslandKnifeUsed))
        return;
    knife_->Hide(0.0f);
    if (ToolSteps::IsDone(kWormShown))
        ShowVertexAnimationFirstFrame(kWormAnimation, 0.0f);
    if (ToolSteps::IsDone(kWormTaken)) {
        worm_->Show(0.0f);
        steps_.SetOpaque(kWormAnimation, false);
        steps_.SetOpaque(kKnifeAnimation, false);
        DisableCatcher(kAppleCatcher);
    }
}

void CH3_IslandHO::ApplyBirdState()
{
    // Once the worm is used, the worm tool, the idle bird and the bird catcher all go.
    if (!ToolSteps::IsDone(kWormUsed))
        return;
    worm_->Hide(0.0f);
    HideObject(kBirdAnimation, 0.0f, 0.0f);
    DisableCatcher(kIslandBirdCatcher);
}

void CH3_IslandHO::ApplyTurtleState()
{
    if (!ToolSteps::IsDone(kTurtleClicked))
        return;
    // The first call after the click plays the swim and marks kTurtleGone, so later loads jump to
    // the swim's last frame instead of replaying it.
    if (!ToolSteps::IsDone(kTurtleGone)) {
        steps_.PlayStep(nullptr, 0.0f, kSwimAnimation, {}, "ch3-island/click_turtle");
        steps_.SetOpaque(kTurtleAnimation, false);
        ToolSteps::MarkDone(kTurtleGone);
    } else {
        steps_.SetOpaque(kTurtleAnimation, false);
        ShowVertexAnimationLastFrame(kSwimAnimation, 0.0f);
    }
    // The hammer the turtle lay on becomes a tool; the turtle's place takes no more clicks.
    if (ToolSteps::IsDone(kHammerTaken)) {
        DisableCatcher(kTurtleCatcher);
        hammer_->Show(0.0f);
        steps_.SetOpaque(kHammerStill, false);
    }
}

void CH3_IslandHO::ApplyBottleState()
{
    if (!ToolSteps::IsDone(kIslandHammerUsed))
        return;
    hammer_->Hide(0.0f);
    DisableCatcher(kBottleCatcher);
    // The whole bottle fades out once, a while after it broke; later visits find it gone.
    if (!ToolSteps::IsDone(kBottleFadeStarted)) {
        ToolSteps::MarkDone(kBottleFadeStarted);
        AddTimer(kBottleTimer, kBottleFadeDelay);
    } else {
        steps_.SetOpaque(kBottleStill, false);
    }
}

void CH3_IslandHO::OnTimer(int timerId)
{
    HidenSceneBase::OnTimer(timerId);
    if (timerId != kBottleTimer)
        return;
    // Fades to 0 over kBottleFade; a missing object is skipped.
    if (BaseGameObj* bottle = FindObject(kBottleStill))
        bottle->FadeTo(0, kBottleFade, 0);
}

void CH3_IslandHO::OnUsedOnTarget(DreamInteractiveObj* item)
{
    // Each tool plays its step and marks its flag before the Apply method reads it.
    if (item == knife_) {
        steps_.PlayStep(knife_, kIslandToolFade, kKnifeAnimation, {}, "ch3-island/cut_apple");
        ToolSteps::MarkDone(kIslandKnifeUsed);
        ApplyAppleState();
        // The worm's idle picture is the cut apple's from the next load on.
        ToolSteps::MarkDone(kWormShown);
    } else if (item == hammer_) {
        steps_.PlayStep(hammer_, kIslandToolFade, kBottleAnimation, {}, "ch3-island/break_bottle");
        ToolSteps::MarkDone(kIslandHammerUsed);
        ApplyBottleState();
    } else if (item == worm_) {
        steps_.PlayStep(worm_, kIslandToolFade, kFlyAwayAnimation, {}, "ch3-island/bird_feed");
        ToolSteps::MarkDone(kWormUsed);
        ApplyBirdState();
    }
}

void CH3_IslandHO::OnVaoFinished(VertexAnimObj* animation)
{
    const std::string id = GetObjectId(animation);
    // Each of the four step animations releases steps_ when it ends; the fly-away and the bottle
    // break also retire their catcher and release the compass image or the rose.
    if (id == kFlyAwayAnimation) {
        steps_.Unlock();
        DisableCatcher(kIslandBirdCatcher);
        SetObjectInContainer(kCompassImage, false);
    } else if (id == kBottleAnimation) {
        steps_.Unlock();
        SetObjectInContainer(kRose, false);
        DisableCatcher(kBottleCatcher);
    } else if (id == kKnifeAnimation || id == kSwimAnimation) {
        steps_.Unlock();
    }
}

void CH3_IslandHO::OnCatcherAction(const std::string& id, bool)
{
    // An apple click counts only after the knife; before that it falls through to AnswerBareClick
    // and gets the knife remark.
    if (id == kAppleCatcher && ToolSteps::IsDone(kIslandKnifeUsed)) {
        ToolSteps::MarkDone(kWormTaken);
        ApplyAppleState();
    } else if (id == kTurtleCatcher) {
        // The first turtle click marks kTurtleClicked and plays the swim, and the second marks
        // kHammerTaken, which shows the hammer and disables the catcher.
        ToolSteps::MarkDone(ToolSteps::IsDone(kTurtleClicked) ? kHammerTaken : kTurtleClicked);
        ApplyTurtleState();
    } else {
        ToolSteps::AnswerBareClick(id, kIslandRemarks);
    }
}

bool CH3_IslandHO::OnHintButton(bool& found, float point[2])
{
    const bool shown = HidenSceneBase::OnHintButton(found, point);
    steps_.RedirectHint(GetHintTargetId(), point, kIslandHints);
    return shown;
}

} // namespace Zuvo
