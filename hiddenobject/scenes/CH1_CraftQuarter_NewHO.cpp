/*
 * Runs both passes of a two-pass scene and a three-step hidden-object tutorial. Pass 1 has the
 * book chain (nippers, gem, a click), the clown box (lever, a click, then two timers and an
 * animation) and four objects lying over animations. Pass 2 adds the casket (key, a click) and the
 * drum (stick and animation), and its load sets every pass-1 flag. Each Apply function walks its
 * chain's saved flags in order and returns at the first unset one, enabling that stage's click
 * catcher where it has one. The TutorialListener shows layouts for steps 8 to 10 and keeps the
 * hint button off while one is open.
 */
#include "hiddenobject/scenes/CH1_CraftQuarter_NewHO.h"

#include "app/ProfileVariables.h"
#include "audio/SoundEffectList.h"
#include "hiddenobject/HidenObj.h"
#include "hiddenobject/scenes/HiddenSceneTools.h"
#include "hud/HoMsg.h"
#include "hud/hints/HintPanelBtn.h"
#include "hud/tutorial/Tutorial.h"
#include "locations/chapter1/HiddenObjectTutorial.h"
#include "objects/VertexAnimObj.h"
#include "scene/AmbientSound.h"
#include "scene/DreamInteractiveObjExt.h"
#include "scene/MotionCatcher.h"

namespace Zuvo {
namespace {

constexpr char16_t kCraftQuarterNewAmbient[] = u"Res/Sounds/Music/ambients_ch1/town_right.ogg";
constexpr char kCraftQuarterNewPrefix[] = "CH1-CraftQuarter-VanHO_";
constexpr char kFirstReward[] = "inv_CH1-CARNIVAL-MASK_o";

constexpr char kNippersCatcher[] = "CATHCER_NIPPERS_CLICK";
constexpr char kCraftQuarterNewBookCatcher[] = "CATHCER_BOOK_CLICK";
constexpr char kBookOpenCatcher[] = "CATHCER_BOOK_CLICK_SEC";
constexpr char kValveCatcher[] = "CATHCER_VALVE_APP";
constexpr char kCraftQuarterNewBoxCatcher[] = "CATHCER_BOX_CLICK";
constexpr char kKeyCatcher[] = "CATHCER_KEY_APP";
constexpr char kCasketCatcher[] = "CATHCER_CASKET_CLICK";
constexpr char kDrumCatcher[] = "CATHCER_DRUMSTICK_APP";

constexpr char kFanAnimation[] = "VEER_VAO";
constexpr char kRatAnimation[] = "RAT_VAO";
constexpr char kDogAnimation[] = "SOBAKA_VAO";
constexpr char kButterflyAnimation[] = "KRILYA_BABOCKI_VAO";
constexpr char kNippersAnimation[] = "KYSACHKI_KAMEN_VAO";
constexpr char kClownIdleAnimation[] = "KLOUNAYDL_VAO";
constexpr char kBoxOpenAnimation[] = "KLOUNVISKAKIVAET_VAO";
constexpr char kDrumAnimation[] = "Baraban_VAO";

constexpr char16_t kFanTaken[] = u"isTakeBeep";
// The rat's flag carries the name of its animation.
constexpr char16_t kRatTaken[] = u"RAT_VAO";
constexpr char16_t kClownTaken[] = u"isTaken";
constexpr char16_t kDogTaken[] = u"isTakeDog";
constexpr char16_t kButterflyTaken[] = u"isTakeBaterfly";
constexpr char16_t kNippersUsed[] = u"isNippersApp";
constexpr char16_t kGemInBook[] = u"isBookWithDiamond";
constexpr char16_t kBookOpen[] = u"isBookClickSec";
constexpr char16_t kLeverPut[] = u"isPutValve";
constexpr char16_t kCraftQuarterNewBoxOpen[] = u"isOpenBox";
constexpr char16_t kKeyUsed[] = u"isKeyWorked";
constexpr char16_t kCasketOpen[] = u"isCasketClick";
constexpr char16_t kDrumOpen[] = u"isDrubWorked";

// What pass 2 finds done of pass 1.
constexpr const char16_t* kFirstPassFlags[] = {kFanTaken,  kNippersUsed, kGemInBook, kBookOpen,
                                               kRatTaken,  kLeverPut,    kCraftQuarterNewBoxOpen,   kClownTaken};

// The craft quarter's own step, which points at the wagon, is over once the wagon is entered.
constexpr int kEnterWagonStep = 7;
// These step numbers are shared with Tutorial; the listener's switch and the layouts below use the
// same values.
constexpr int kFindStep = 8;
constexpr int kToolStep = 9;
constexpr int kContainerStep = 10;

constexpr float kCraftQuarterNewStepFade = 0.5f;
constexpr float kFanFoundFade = 1.25f;
constexpr float kCraftQuarterNewFoundFade = 1.0f;
constexpr float kDrumPatchFade = 0.31f;
// The drum patch fades over 0.31 seconds once its timer, started together with the drum animation,
// has run 28.767124 seconds.
constexpr float kDrumPatchSeconds = 28.767124f;

std::string CraftQuarterNewId(const char* name)
{
    return std::string(kCraftQuarterNewPrefix) + name;
}

// The move a step teaches has been made: the step closes if it is open, and a step still to come is
// never shown, since it would wait for a move that cannot be made again.
void FinishTutorialStep(int step)
{
    Tutorial::CloseStep(step);
    Tutorial::DisableStep(step);
}

// An unsaved flag reads false.
bool Flag(const char16_t* key)
{
    return GetSceneBool(key, false);
}

// The objects that lie invisible over the animation that shows them: their flag, set by the find,
// takes the animation away.
struct FoundInAnimation {
    const char* object;
    const char16_t* takenFlag;
    const char* animation;
    float foundFade;
};

// On being found, the fan fades from its animation over 1.25 seconds and the others over 1.0; on
// load the fade is zero.
const FoundInAnimation kFoundInAnimations[] = {
    {"fan-ho1_o", kFanTaken, kFanAnimation, kFanFoundFade},
    {"rat-ho1_o", kRatTaken, kRatAnimation, kCraftQuarterNewFoundFade},
    {"dog-ho2_o", kDogTaken, kDogAnimation, kCraftQuarterNewFoundFade},
    {"butterfly-in-basket-ho2_2", kButterflyTaken, kButterflyAnimation, kCraftQuarterNewFoundFade},
};

// The tutorial's steps of this scene: the text box, the arrows from it and the lifted target.
constexpr int kCoverGui = 2;
constexpr int kPieceLayer = 1;
constexpr int kHudGui = 4;

const TutorialStepLayout kFindLayout{kFindStep,
                                     kCoverGui,
                                     kPieceLayer,
                                     409.0f,
                                     193.0f,
                                     kHudGui,
                                     kPieceLayer,
                                     u"TT_TUTORIAL_HIDDANTACIDEN_OBJ",
                                     {{409.0f, 193.0f, 859.29f, 343.0f, kHudGui, kPieceLayer}}};
// The tool step has two arrows from one origin; the container step's arrow ends at the same point
// as the tool step's second arrow.
const TutorialStepLayout kToolLayout{kToolStep,
                                     kCoverGui,
                                     kPieceLayer,
                                     467.0f,
                                     190.0f,
                                     kHudGui,
                                     kPieceLayer,
                                     u"TT_TUTORIAL_HIDDEN_INTERACTIVE",
                                     {{467.0f, 190.0f, 894.12f, 119.0f, kHudGui, kPieceLayer},
                                      {467.0f, 190.0f, 368.94f, 547.0f, kHudGui, kPieceLayer}}};
// Unlike the other two layouts, the container layout passes 0 where they pass kHudGui.
const TutorialStepLayout kContainerLayout{kContainerStep,
                                          kCoverGui,
                                          kPieceLayer,
                                          796.0f,
                                          175.0f,
                                          0,
                                          kPieceLayer,
                                          u"TT_TUTORIAL_HIDDEN_CONTAINER",
                                          {{796.0f, 175.0f, 368.94f, 547.0f, 0, kPieceLayer}}};

} // namespace

// The listener keeps a reference to this scene, which its callbacks use to reach the hint button
// and the lifted targets.
CH1_CraftQuarter_NewHO::CH1_CraftQuarter_NewHO(ZuvoAppBase* app, std::string backScene)
    : HidenSceneBase(app, std::move(backScene)), tutorialListener_(new TutorialListener(*this))
{
}

bool CH1_CraftQuarter_NewHO::IsSecondPass() const
{
    return Zuvo::IsSecondPass(*FindHiddenObjectSceneLists(kSceneKey));
}

// Holds input for steps without an animation: the count goes to 1 now and back to 0 after the
// given seconds, for example 0.5 for the gem's fade.
void CH1_CraftQuarter_NewHO::LockInputFor(float seconds)
{
    SetGuiLayerCount(1);
    SetGuiLayerCountLater(0, seconds);
}

void CH1_CraftQuarter_NewHO::OnSceneLoaded()
{
    HidenSceneBase::OnSceneLoaded();
    PlayAmbient(this, kCraftQuarterNewAmbient, true);
    Tutorial::DisableStep(kEnterWagonStep);
    nippers_ = MakeTool(*this, CraftQuarterNewId("nippers-ho1_a"), kNippersCatcher, CraftQuarterNewId("nippers-ho1_s"));
    gem_ = MakeTool(*this, CraftQuarterNewId("gem-ho1_a"), kCraftQuarterNewBookCatcher, "");
    lever_ = MakeTool(*this, CraftQuarterNewId("lever-for-clown-box-ho1_a"), kValveCatcher,
                      CraftQuarterNewId("lever-for-clown-box-ho1_s"));
    // The clown is made invisible too, though its idle animation is handled by ApplyClownBoxState
    // rather than by the table.
    for (const char* hidden : {"fan-ho1_o", "rat-ho1_o", "clown-ho1_o", "butterfly-in-basket-ho2_2"})
        if (BaseGameObj* object = FindObject(CraftQuarterNewId(hidden)))
            object->SetAlpha(0);
    // In pass 2, kFirstPassFlags are set before the Apply calls below, so the pass-1 chains come
    // up finished whatever was saved.
    if (IsSecondPass()) {
        for (const char16_t* flag : kFirstPassFlags)
            SetSceneBool(flag, true);
        key_ = MakeTool(*this, CraftQuarterNewId("key-ho2_a"), kKeyCatcher, "");
        drumStick_ = MakeTool(*this, CraftQuarterNewId("drum-stick-ho2_a"), kDrumCatcher,
                              CraftQuarterNewId("drum-stick-ho2_s"));
        // The casket and drum are applied only in pass 2, after key_ and drumStick_ are made,
        // since both functions use those tools.
        ApplyCasketState(0.0f);
        ApplyDrumState(0.0f);
    } else {
        // In pass 1 the pass-2 catchers are turned off and those tools are not made.
        DisableCatcher(kKeyCatcher);
        DisableCatcher(kCasketCatcher);
        DisableCatcher(kDrumCatcher);
    }
    EnableMouseOf(FindObject(kButterflyAnimation), false);
    for (const FoundInAnimation& found : kFoundInAnimations)
        ApplyAnimationState(found.takenFlag, found.animation, 0.0f);
    ApplyBookState(0.0f);
    ApplyClownBoxState(0.0f);
    // The tutorial runs only after every state has been applied.
    ShowNextHiddenObjectTutorialStep();
}

void CH1_CraftQuarter_NewHO::ApplyAnimationState(const char16_t* takenFlag, const char* animation, float fade)
{
    if (Flag(takenFlag))
        HideObject(animation, fade, 0.0f);
}

void CH1_CraftQuarter_NewHO::ApplyBookState(float fade)
{
    // The open catcher is turned off up front and turned back on only while the gem sits in a
    // closed book.
    DisableCatcher(kBookOpenCatcher);
    // The gem appears only after the nippers' animation has ended and set their flag.
    if (!Flag(kNippersUsed)) {
        gem_->Hide(0.0f);
        return;
    }
    HideObject(kNippersAnimation, 0.0f, 0.0f);
    DisableCatcher(kNippersCatcher);
    nippers_->Hide(0.0f);
    if (!Flag(kGemInBook)) {
        gem_->Show(0.0f);
        return;
    }
    gem_->Hide(0.0f);
    HideObject(CraftQuarterNewId("book-without-stone-patch-ho1_f"), fade, 0.0f);
    DisableCatcher(kCraftQuarterNewBookCatcher);
    if (!Flag(kBookOpen)) {
        EnableCatcher(kBookOpenCatcher);
        return;
    }
    DisableCatcher(kBookOpenCatcher);
    HideObject(CraftQuarterNewId("close-book-patch-ho1_z"), fade, 0.0f);
    SetObjectInContainer(CraftQuarterNewId("tarot-death-ho1_1"), false);
}

void CH1_CraftQuarter_NewHO::ApplyClownBoxState(float fade)
{
    // Both box animations are hidden first; the idle clown comes back only when the box is open
    // and the clown not yet found.
    HideObject(kBoxOpenAnimation, fade, 0.0f);
    HideObject(kClownIdleAnimation, fade, 0.0f);
    if (!Flag(kLeverPut)) {
        DisableCatcher(kCraftQuarterNewBoxCatcher);
        return;
    }
    DisableCatcher(kValveCatcher);
    lever_->Hide(0.0f);
    HideObject(CraftQuarterNewId("clown-box-without-lever-patch-ho1_f"), fade, 0.0f);
    // The box catcher is live only between the lever going in and the box opening.
    if (!Flag(kCraftQuarterNewBoxOpen)) {
        EnableCatcher(kCraftQuarterNewBoxCatcher);
        return;
    }
    DisableCatcher(kCraftQuarterNewBoxCatcher);
    if (Flag(kClownTaken))
        HideObject(kClownIdleAnimation, fade, 0.0f);
    else
        ShowObject(kClownIdleAnimation, fade, 0.0f);
    HideObject(CraftQuarterNewId("clown-box-cover-patch-ho1_f"), fade, 0.0f);
    HideObject(CraftQuarterNewId("clown-box-lever-push-ho1_f"), fade, 0.0f);
    SetObjectInContainer(CraftQuarterNewId("clown-ho1_o"), false);
}

void CH1_CraftQuarter_NewHO::ApplyCasketState(float fade)
{
    // Until the key is used, the casket catcher stays off.
    if (!Flag(kKeyUsed)) {
        DisableCatcher(kCasketCatcher);
        return;
    }
    key_->Hide(0.0f);
    DisableCatcher(kKeyCatcher);
    HideObject(CraftQuarterNewId("chest-without-key-patch_f"), fade, 0.0f);
    if (!Flag(kCasketOpen)) {
        EnableCatcher(kCasketCatcher);
        return;
    }
    DisableCatcher(kCasketCatcher);
    HideObject(CraftQuarterNewId("key-first-position-patch_f"), fade, 0.0f);
    HideObject(CraftQuarterNewId("close-chest-patch_z"), fade, 0.0f);
    SetObjectInContainer(CraftQuarterNewId("eye-ho2_o"), false);
}

void CH1_CraftQuarter_NewHO::ApplyDrumState(float fade)
{
    // The drum flag is set only when its animation ends, so a reload shows that animation's last
    // frame.
    if (!Flag(kDrumOpen))
        return;
    HideObject(CraftQuarterNewId("full-dram-patch_f"), fade, 0.0f);
    DisableCatcher(kDrumCatcher);
    ShowVertexAnimationLastFrame(kDrumAnimation, 0.0f);
    drumStick_->Hide(0.0f);
    SetObjectInContainer(CraftQuarterNewId("lily-ho2_o"), false);
}

void CH1_CraftQuarter_NewHO::OnUsedOnTarget(DreamInteractiveObj* item)
{
    if (item == nippers_) {
        // The nippers' flag is saved only at the animation's end, unlike the gem's, lever's and
        // key's, which are saved at once.
        PlayVertexAnimation(kNippersAnimation, 0.0f);
        nippers_->Hide(0.0f);
        SetGuiLayerCount(1);
        PlaySfx("ch1_craft_quarter/pliers_work");
    } else if (item == gem_) {
        gem_->Hide(0.0f);
        // Input is held for the same 0.5 seconds that the book's patch takes to fade.
        LockInputFor(kCraftQuarterNewStepFade);
        SetSceneBool(kGemInBook, true);
        ApplyBookState(kCraftQuarterNewStepFade);
        PlaySfx("ch1_craft_quarter/insert_diamond");
    } else if (item == lever_) {
        lever_->Hide(0.0f);
        SetSceneBool(kLeverPut, true);
        ApplyClownBoxState(kCraftQuarterNewStepFade);
        LockInputFor(kCraftQuarterNewStepFade);
        // Putting the lever in ends the tool step and shows the next tutorial step.
        FinishTutorialStep(kToolStep);
        ShowNextHiddenObjectTutorialStep();
        PlaySfx("ch1_craft_quarter/insert_plastic");
    } else if (item == key_) {
        key_->Hide(0.0f);
        SetSceneBool(kKeyUsed, true);
        ApplyCasketState(kCraftQuarterNewStepFade);
        LockInputFor(kCraftQuarterNewStepFade);
        PlaySfx("ch1_craft_quarter/small_key_insert");
    } else if (item == drumStick_) {
        SetGuiLayerCount(1);
        PlayVertexAnimation(kDrumAnimation, 0.0f);
        drumStick_->Hide(0.0f);
        // The drum patch is faded by kDrumPatchTimer 28.767124 seconds in, not at the animation's
        // end.
        AddTimer(kDrumPatchTimer, kDrumPatchSeconds);
        PlaySfx("ch1_craft_quarter/drum");
    }
}

void CH1_CraftQuarter_NewHO::OnVaoFinished(VertexAnimObj* animation)
{
    const std::string id = GetObjectId(animation);
    if (id == kNippersAnimation) {
        SetSceneBool(kNippersUsed, true);
        ApplyBookState(0.0f);
        SetGuiLayerCount(0);
    } else if (id == kBoxOpenAnimation) {
        // The box flag is set only here, at the end of the open animation that kBoxOpenTimer
        // starts.
        SetSceneBool(kCraftQuarterNewBoxOpen, true);
        ApplyClownBoxState(0.0f);
        SetGuiLayerCount(0);
    } else if (id == kDrumAnimation) {
        SetSceneBool(kDrumOpen, true);
        ApplyDrumState(0.0f);
        SetGuiLayerCount(0);
    }
}

void CH1_CraftQuarter_NewHO::OnCatcherAction(const std::string& id, bool)
{
    if (id == kValveCatcher) {
        ShowWrongItemRemark(u"BB_CH1_CraftQuarter_HO_use_lever", 0.0f);
    } else if (id == kNippersCatcher) {
        ShowWrongItemRemark(u"BB_CH1_CraftQuarter_HO_use_pliers", 0.0f);
    } else if (id == kCraftQuarterNewBookCatcher) {
        ShowWrongItemRemark(u"BB_CH1_CraftQuarter_HO_use_cristal", 0.0f);
    } else if (id == kDrumCatcher) {
        ShowWrongItemRemark(u"BB_CH1_CraftQuarter_HO_use_drum", 0.0f);
    } else if (id == kKeyCatcher) {
        ShowWrongItemRemark(u"BB_CH1_CraftQuarter_HO_use_key", 0.0f);
    } else if (id == kBookOpenCatcher) {
        LockInputFor(kCraftQuarterNewStepFade);
        SetSceneBool(kBookOpen, true);
        ApplyBookState(kCraftQuarterNewStepFade);
        PlaySfx("ch1_craft_quarter/open_cover");
    } else if (id == kCraftQuarterNewBoxCatcher) {
        // The box opens in steps: the lever push patch fades over 0.5 s now, a zero-delay timer
        // fades the cover patch, and 0.5 s later the open animation starts. The animation's end
        // sets the flag and drops the layer count.
        SetGuiLayerCount(1);
        HideObject(CraftQuarterNewId("clown-box-lever-push-ho1_f"), kCraftQuarterNewStepFade, 0.0f);
        AddTimer(kBoxCoverTimer, 0.0f);
        FinishTutorialStep(kContainerStep);
        PlaySfx("ch1_craft_quarter/spring");
    } else if (id == kCasketCatcher) {
        // The casket flag is saved at the click. After 0.5 s the timer applies it and drops the
        // layer count another 0.5 s on, so input is held for about one second.
        SetSceneBool(kCasketOpen, true);
        HideObject(CraftQuarterNewId("key-first-position-patch_f"), kCraftQuarterNewStepFade, 0.0f);
        SetGuiLayerCount(1);
        AddTimer(kCasketTimer, kCraftQuarterNewStepFade);
        PlaySfx("ch1_craft_quarter/small_key_move");
    }
}

void CH1_CraftQuarter_NewHO::OnTimer(int timerId)
{
    // The base handler runs first for every timer id.
    HidenSceneBase::OnTimer(timerId);
    switch (timerId) {
    case kBoxCoverTimer:
        HideObject(CraftQuarterNewId("clown-box-cover-patch-ho1_f"), kCraftQuarterNewStepFade, 0.0f);
        AddTimer(kBoxOpenTimer, kCraftQuarterNewStepFade);
        break;
    case kBoxOpenTimer:
        PlayVertexAnimation(kBoxOpenAnimation, 0.0f);
        PlaySfx("ch1_craft_quarter/open_small_box");
        break;
    case kCasketTimer:
        SetGuiLayerCountLater(0, kCraftQuarterNewStepFade);
        ApplyCasketState(kCraftQuarterNewStepFade);
        break;
    case kDrumPatchTimer:
        HideObject(CraftQuarterNewId("full-dram-patch_f"), kDrumPatchFade, 0.0f);
        break;
    default:
        break;
    }
}

void CH1_CraftQuarter_NewHO::OnHiddenObjectFound(HidenObj* object)
{
    // Any find closes the find step.
    Tutorial::CloseStep(kFindStep);
    ShowNextHiddenObjectTutorialStep();
    const std::string id = object->GetId();
    // The clown's flag drives the box chain, not the animation table.
    if (id == CraftQuarterNewId("clown-ho1_o")) {
        SetSceneBool(kClownTaken, true);
        ApplyClownBoxState(kCraftQuarterNewFoundFade);
    }
    for (const FoundInAnimation& found : kFoundInAnimations) {
        if (id == CraftQuarterNewId(found.object)) {
            SetSceneBool(found.takenFlag, true);
            ApplyAnimationState(found.takenFlag, found.animation, found.foundFade);
        }
    }
}

bool CH1_CraftQuarter_NewHO::OnHintButton(bool& found, float point[2])
{
    const bool shown = HidenSceneBase::OnHintButton(found, point);
    // The steps before each shut-in object, in order: the first not yet made decides where the hint
    // points, and a tool still to use gets the second effect.
    const struct {
        const char* target;
        const char16_t* doneFlag;
        const char* catcher;
        const BaseGameObj* tool;
    } steps[] = {
        {"clown-ho1_o", kLeverPut, kCraftQuarterNewBoxCatcher, lever_},
        {"clown-ho1_o", kCraftQuarterNewBoxOpen, kCraftQuarterNewBoxCatcher, nullptr},
        {"tarot-death-ho1_1", kNippersUsed, kNippersCatcher, nippers_},
        {"tarot-death-ho1_1", kGemInBook, kCraftQuarterNewBookCatcher, gem_},
        {"eye-ho2_o", kKeyUsed, kKeyCatcher, key_},
        {"eye-ho2_o", kCasketOpen, kCasketCatcher, nullptr},
        {"lily-ho2_o", kDrumOpen, kDrumCatcher, drumStick_},
    };
    // Two rows may share a target; the loop takes the first whose flag is unset, so a box that is
    // still locked points at the lever before its catcher.
    const std::string& target = GetHintTargetId();
    for (const auto& step : steps) {
        if (target == CraftQuarterNewId(step.target) && !Flag(step.doneFlag)) {
            // Click stages pass a null tool along with their catcher.
            RedirectHint(*this, point, step.catcher, step.tool);
            break;
        }
    }
    return shown;
}

CH1_CraftQuarter_NewHO::TutorialListener::TutorialListener(CH1_CraftQuarter_NewHO& owner)
    : TutorialListenerObj(&owner), owner_(owner)
{
}

void CH1_CraftQuarter_NewHO::TutorialListener::OnStepShown(int step, std::string)
{
    // The hint button takes no mouse while a step is shown and takes it again once a step closes.
    EnableMouseOf(owner_.GetHintButton(), false);
    switch (step) {
    case kFindStep:
        // The find step lifts the first reward object, the tool step the lever, and the container
        // step the box catcher.
        pieces_.Show(&owner_, kFindLayout, owner_.FindObject(kFirstReward), nullptr);
        break;
    case kToolStep:
        pieces_.Show(&owner_, kToolLayout, owner_.lever_, nullptr);
        break;
    case kContainerStep:
        pieces_.Show(&owner_, kContainerLayout, owner_.FindMotionCatcher(kCraftQuarterNewBoxCatcher), nullptr);
        break;
    default:
        break;
    }
}

void CH1_CraftQuarter_NewHO::TutorialListener::OnStepClosed(int step)
{
    EnableMouseOf(owner_.GetHintButton(), true);
    if (step == kFindStep || step == kToolStep || step == kContainerStep) {
        // A closed step of this scene is disabled so that it is not shown again.
        Tutorial::DisableStep(step);
        pieces_.Close();
    }
}

} // namespace Zuvo
