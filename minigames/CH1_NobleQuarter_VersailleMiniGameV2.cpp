/*
 * Builds six figures of jointed bones from kBones, binds scene sprites to bones by id, and links
 * the bones so that each turns about its joint and chained bones ride on their parent. On every
 * load, OnSceneLoaded joins the bones, then sets them from their start states or restores saved
 * ones, depending on the game state. A bone click holds input and starts kSettledTimer; OnTimer
 * then saves every bone and either wins through kWinTimer and kLeaveTimer or releases input. Bone
 * states are kept as scene ints keyed by figure and bone.
 */
#include "minigames/CH1_NobleQuarter_VersailleMiniGameV2.h"

#include "app/ProfileVariables.h"
#include "minigames/CH1_NobleQuarter_VersailleMiniGameV2Keys.h"
#include "minigames/common/MiniGameBlocks.h"
#include "objects/TextML.h"
#include "objects/VertexAnimObj.h"
#include "scene/AmbientSound.h"
#include "scene/MotionCatcherTeleport.h"
#include "scene/ObjectDescription.h"

#include <string_view>

namespace Zuvo {

namespace {

using NobleQuarterVersailleV2Game = CH1_NobleQuarter_VersailleMiniGameV2;

// One row of kBones: the figure it joins, its start state as an index into its three angles, and
// its joint's scene point. For example, the first row starts figure 0's bone 0 at state 2, angle
// -117, so one click wraps it to state 0, angle -21.
struct BoneLayout {
    int figure;
    int startState;
    std::array<int, NobleQuarterVersailleV2Game::kAngleCount> angles;
    float jointX, jointY;
};

// The bones in figure order, each figure's in bone order: where each starts, its three angles and
// the scene point of its joint.
constexpr BoneLayout kBones[] = {
    {0, 2, {-21, -67, -117}, 154, 282}, {0, 0, {-80, -30, -40}, 156, 230}, {0, 0, {-6, -50, 28}, 311, 187},
    {0, 0, {3, 40, 91}, 314, 266},      {0, 2, {0, -23, -57}, 248, 445},   {1, 2, {-29, -98, -60}, 351, 259},
    {1, 0, {0, -40, -70}, 350, 183},    {2, 2, {-74, -100, -24}, 441, 402}, {2, 1, {42, 80, -10}, 457, 307},
    {2, 0, {-25, -53, 23}, 433, 322},   {3, 1, {0, -45, -20}, 690, 183},   {3, 0, {60, 42, 20}, 686, 250},
    {4, 2, {0, -20, 30}, 762, 168},     {5, 2, {17, 54, 84}, 994, 249},    {5, 0, {0, 68, 32}, 998, 187},
    {5, 1, {-56, -100, -10}, 884, 234},
};

// The bones that hang on another bone of their figure.
struct Chain {
    int figure;
    int parent;
    int child;
};
// Indices within the figure, e.g. {0, 1, 0} hangs figure 0's bone 0 on its bone 1. Each parent
// here appears once, since a bone holds a single childBone.
constexpr Chain kChains[] = {{0, 1, 0}, {0, 2, 3}, {1, 1, 0}, {2, 2, 0}, {3, 0, 1}, {5, 1, 0}};

// The figure's id fragments, "man-1-bone-" to "man-6-bone-".
constexpr std::string_view kFigureFragments[NobleQuarterVersailleV2Game::kFigureCount] = {
    "man-1-bone-", "man-2-bone-", "man-3-bone-", "man-4-bone-", "man-5-bone-", "man-6-bone-"};
// Ids holding "part_a" but no bone fragment also go back to the loader as plain pictures, not to
// the base class.
constexpr std::string_view kPlainPicture = "part_a";

} // namespace

NobleQuarterVersailleV2Game::CH1_NobleQuarter_VersailleMiniGameV2(ZuvoAppBase* app, std::string parent)
    : MiniGameSceneBase(app, std::move(parent), false)
{
    // Figures come first so that every table row finds its figure. A bone's index is the count of
    // its figure's bones before it, e.g. the third row becomes figure 0's bone 2.
    for (int index = 0; index < kFigureCount; ++index)
        figures_.push_back(new GameObj(this, index));
    for (const BoneLayout& layout : kBones) {
        GameObj* figure = figures_[layout.figure];
        const int index = static_cast<int>(figure->bones.size());
        figure->bones.push_back(
            new BoneObj(this, figure, index, layout.startState, layout.angles, layout.jointX, layout.jointY));
    }
}

BaseGameObj* NobleQuarterVersailleV2Game::CreateObject(const std::string& id, const ObjectDescription& description)
{
    for (int figure = 0; figure < kFigureCount; ++figure) {
        if (id.find(kFigureFragments[figure]) == std::string::npos)
            continue;
        const std::vector<BoneObj*>& bones = figures_[figure]->bones;
        const int bone = ParseIndexSuffix(id, 3, 1);
        // An id numbering no bone of the figure is left to the loader as a plain picture.
        if (bone < 0 || bone >= static_cast<int>(bones.size()))
            return nullptr;
        return ApplySpriteDesc(bones[bone], description);
    }
    if (id.find(kPlainPicture) != std::string::npos)
        return nullptr;
    return MiniGameSceneBase::CreateObject(id, description);
}

void NobleQuarterVersailleV2Game::OnSceneLoaded()
{
    using namespace versaillebones;
    MiniGameSceneBase::OnSceneLoaded();
    PlayAmbient(this, kAmbient, true);
    GetRulesText()->SetTextByKey(kPanelTitle);

    // The clue page is built on every load, drawn at alpha 225, and reports its animation's end to
    // OnVaoFinished.
    cluePage_ = CreateSceneVao(this, kCluePage);
    cluePage_->SetListener(this);
    cluePage_->SetAlpha(kCluePageAlpha);

    // Joined before any bone turns, since turning rotates about the pivots set here. Each load
    // starts with the page closed and only the open catcher live.
    JoinBones();
    closingClue_ = false;
    DisableCatcher(kCloseClue);

    switch (GetGameState()) {
    case kNotStarted:
        // TurnAlone ignores parent offsets, since every bone is set at once.
        ForEachBone([](BoneObj& bone) {
            bone.state = bone.startState;
            bone.TurnAlone(0.0f);
        });
        // Until the clue is seen, the page is hidden and a drop area that starts nothing stays
        // over the figures, so the state remains not started. A later load with the clue seen goes
        // straight to play.
        if (!GetGlobalBool(kClueSeen, false)) {
            cluePage_->SetVisible(false);
            new ApplyObj(this);
        } else {
            SetGameState(kPlaying);
        }
        SaveBones();
        break;
    case kPlaying:
        RestoreBones();
        break;
    case kSolved:
        // Solved: input is held and the scene leaves after 0.2 s.
        HoldInput();
        RestoreBones();
        AddTimer(kLeaveTimer, kLeaveAtOnceDelay);
        break;
    default:
        break;
    }
}

// Every bone turns about its joint; a bone that hangs on another rides on its joint, which the
// other bone carries.
void NobleQuarterVersailleV2Game::JoinBones()
{
    ForEachBone([this](BoneObj& bone) {
        // A bone the description left out still belongs to the scene.
        if (!bone.inRender)
            AddToRender(&bone, 0);
        // The joint's scene point, taken in the bone's own coordinates, becomes the pivot in place
        // of the centre, and the joint is attached to the bone at that spot.
        const FPoint pivot = bone.WorldToLocal(bone.joint->x, bone.joint->y);
        bone.rotateAboutCentre = false;
        bone.pivotX = pivot.x;
        bone.pivotY = pivot.y;
        bone.joint->AttachTo(&bone, true, true, false, true, pivot.x, pivot.y);
    });
    // This must follow the first pass: it detaches each child's joint, reattaches it to the parent
    // at the same spot, and hangs the child on that joint, so the parent's turn carries both the
    // joint and the child.
    for (const Chain& chain : kChains) {
        BoneObj* parent = GetBone(chain.figure, chain.parent);
        BoneObj* child = GetBone(chain.figure, chain.child);
        parent->childBone = child;
        child->joint->Detach();
        const FPoint onParent = parent->WorldToLocal(child->joint->x, child->joint->y);
        child->joint->AttachTo(parent, false, false, false, true, onParent.x, onParent.y);
        const FPoint onJoint = child->joint->WorldToLocal(child->x, child->y);
        child->AttachTo(child->joint, false, false, false, true, onJoint.x, onJoint.y);
        child->parentBone = parent;
    }
}

void NobleQuarterVersailleV2Game::OnTimer(int timerId)
{
    using namespace versaillebones;
    switch (timerId) {
    // Fires 0.3 s after a click, when the bone's turn and its child's turn are done.
    case kSettledTimer:
        SaveBones();
        // The win goes through kWinTimer with no delay, the same path Skip takes; input stays
        // held.
        if (IsSolved())
            AddTimer(kWinTimer, 0.0f);
        else
            ReleaseInput();
        break;
    case kWinTimer:
        SetGameState(kSolved);
        CompleteHint(kSolvedObjective);
        AddTimer(kLeaveTimer, kLeaveDelay);
        break;
    case kLeaveTimer:
        LeaveForParent();
        break;
    default:
        break;
    }
}

void NobleQuarterVersailleV2Game::LeaveForParent()
{
    // Acts as a left single click on the back catcher at its own position, and only if the catcher
    // exists and takes the mouse.
    if (MotionCatcherTeleport* back = GetBackCatcher(); back && back->IsMouseEnabled())
        back->mouseListener->OnMouseDown(back, back->x, back->y, 0, 1);
}

void NobleQuarterVersailleV2Game::Skip()
{
    using namespace versaillebones;
    MiniGameSceneBase::Skip();
    HoldInput();
    CompleteHint(kSolvedObjective);
    // Every bone goes to its target state 0; with all parents at target no offsets apply, so
    // TurnAlone gives what Turn would. kWinTimer fires as the 0.7 s turn ends.
    ForEachBone([](BoneObj& bone) {
        bone.state = bone.targetState;
        bone.TurnAlone(kSkipSeconds);
    });
    SaveBones();
    AddTimer(kWinTimer, kSkipSeconds);
}

bool NobleQuarterVersailleV2Game::IsSolved() const
{
    // True only when every bone is at state 0.
    bool solved = true;
    ForEachBone([&solved](const BoneObj& bone) { solved = solved && bone.state == bone.targetState; });
    return solved;
}

void NobleQuarterVersailleV2Game::SaveBones() const
{
    ForEachBone([](const BoneObj& bone) { bone.Save(); });
}

// All states first: a bone's angle depends on the bone it hangs on, which may come later.
void NobleQuarterVersailleV2Game::RestoreBones()
{
    // A disabled bone keeps its current state; SavedState maps a stored value outside 0 to 2 to 0.
    ForEachBone([](BoneObj& bone) {
        if (bone.IsEnabled())
            bone.state = bone.SavedState();
    });
    ForEachBone([](BoneObj& bone) { bone.Turn(0.0f); });
}

void NobleQuarterVersailleV2Game::SetBonesEnabled(bool on)
{
    ForEachBone([on](BoneObj& bone) { bone.SetEnabled(on); });
}

} // namespace Zuvo
