// The figures in the player's hands: a bone clicked round its three angles with the bone hanging on
// it following, the clue page opened and closed over the figures, and the drop area that waits for
// the clue.

#include "minigames/CH1_NobleQuarter_VersailleMiniGameV2.h"

#include "app/ProfileVariables.h"
#include "audio/SoundEffectList.h"
#include "hud/HoMsg.h"
#include "minigames/CH1_NobleQuarter_VersailleMiniGameV2Keys.h"
#include "app/TextTools.h"
#include "objects/VertexAnimObj.h"
#include "objects/VertexAnimationEntry.h"

namespace Zuvo {

namespace {

using NobleQuarterVersailleV2Game = CH1_NobleQuarter_VersailleMiniGameV2;

constexpr int kJointLayer = 31;
// One hot spot serves both the work cursor and the arrow cursor.
constexpr float kNobleQuarterVersailleV2MovesCursorHotX = 28.0f;
constexpr float kNobleQuarterVersailleV2MovesCursorHotY = 29.0f;

} // namespace

// ---- The drop area ----

// The scene's own name: inside the drop area `NobleQuarterVersailleV2Game` names the area's accessor.
NobleQuarterVersailleV2Game::ApplyObj::ApplyObj(CH1_NobleQuarter_VersailleMiniGameV2* game) : StartItemDropArea(game, u"", versaillebones::kNoClueRemark)
{
}

void NobleQuarterVersailleV2Game::ApplyObj::OnEmptyHand()
{
    using namespace versaillebones;
    // An empty hand over the figures before the clue is seen gets the no-clue remark at once;
    // items are ignored because IsStartItem always returns false.
    ShowRemark(kNoClueRemark, 0.0f);
}

// ---- A figure ----

NobleQuarterVersailleV2Game::GameObj::GameObj(NobleQuarterVersailleV2Game* game, int figureIndex) : BaseGameObj(game), index(figureIndex)
{
    // The figure is rendered so it lives in the scene, though it draws nothing.
    game->AddToRender(this, 0);
}

// ---- A bone ----

NobleQuarterVersailleV2Game::BoneObj::BoneObj(NobleQuarterVersailleV2Game* game, GameObj* owner, int boneIndex, int start, std::array<int, kAngleCount> angles,
                       float jointX, float jointY)
    : AnimSprite(game), figure(owner), index(boneIndex), startState(start), joint(new BaseGameObj(game)), game_(game),
      angles_(angles)
{
    // The joint is a 1 by 1 object at the table's scene point; JoinBones reads its position for
    // the pivot and reattaches it.
    SetMouseListener(this);
    SetHoverPriority(true);
    game->AddToRender(joint, 0);
    joint->SetPos(jointX, jointY);
    joint->SetSize(1.0f, 1.0f);
    joint->SetLayer(kJointLayer);
}

void NobleQuarterVersailleV2Game::BoneObj::OnMouseDown(BaseGameObj*, float, float, int button, int clickCount)
{
    using namespace versaillebones;
    // Only left single clicks on an enabled bone count, and bones are disabled while the clue page
    // is open; the game state is not checked here.
    if (button != 0 || clickCount != 1 || !enabled_)
        return;
    game_->HoldInput();
    PlaySfx(kBoneSound);
    // States cycle 0, 1, 2, 0: state 2 plus one wraps to 0, the target.
    state = (state + 1) % kAngleCount;
    Turn(kTurnSeconds);
    // The child is turned again because its offset depends on this bone's new state. It takes 0.3
    // s, and kSettledTimer fires 0.3 s after the click, when both turns are done.
    if (childBone)
        childBone->Turn(kChildTurnSeconds);
    game_->AddTimer(kSettledTimer, kSettleDelay);
}

void NobleQuarterVersailleV2Game::BoneObj::OnMouseEnter(BaseGameObj*)
{
    SetGlow(true);
    game_->ChangeCursor(u"ANIM_CURSOR_WORK", kNobleQuarterVersailleV2MovesCursorHotX, kNobleQuarterVersailleV2MovesCursorHotY);
}

void NobleQuarterVersailleV2Game::BoneObj::OnMouseLeave(BaseGameObj*)
{
    SetGlow(false);
    game_->ChangeCursor(u"ANIM_CURSOR_ARROW", kNobleQuarterVersailleV2MovesCursorHotX, kNobleQuarterVersailleV2MovesCursorHotY);
}

// A parent at its first angle stands as the figure is drawn and adds nothing.
float NobleQuarterVersailleV2Game::BoneObj::ParentOffset() const
{
    // For example, figure 0's bone 1 has angles -80, -30 and -40. At state 1, its child (bone 0,
    // at state 0 with angle -21) turns to -51; at state 0, the child is back at -21.
    if (!parentBone || parentBone->state == parentBone->targetState)
        return 0.0f;
    return parentBone->Angle(parentBone->state);
}

void NobleQuarterVersailleV2Game::BoneObj::Turn(float seconds)
{
    using namespace versaillebones;
    RotateTo(Angle(state) + ParentOffset(), seconds, kLinear);
}

void NobleQuarterVersailleV2Game::BoneObj::TurnAlone(float seconds)
{
    using namespace versaillebones;
    RotateTo(Angle(state), seconds, kLinear);
}

void NobleQuarterVersailleV2Game::BoneObj::SetEnabled(bool on)
{
    // Both the mouse and the flag are set, because OnMouseDown checks the flag as well.
    EnableMouse(on);
    enabled_ = on;
}

void NobleQuarterVersailleV2Game::BoneObj::Save() const
{
    using namespace versaillebones;
    // For example, figure 2's bone 1 saves under "Obj-002-001".
    SetSceneInt(StrFormatW(kBoneKeyFormat, figure->index, index), state);
}

int NobleQuarterVersailleV2Game::BoneObj::SavedState() const
{
    using namespace versaillebones;
    const int saved = GetSceneInt(StrFormatW(kBoneKeyFormat, figure->index, index), 0);
    // A missing key reads 0, and so does any stored value outside 0 to 2, e.g. 5 or -1.
    return saved >= 0 && saved < kAngleCount ? saved : 0;
}

// ---- The clue page ----

void NobleQuarterVersailleV2Game::OnCatcherAction(const std::string& id, bool)
{
    using namespace versaillebones;
    // The success flag is ignored.
    if (id == kOpenClue)
        OpenClue();
    else if (id == kCloseClue)
        CloseClue();
}

void NobleQuarterVersailleV2Game::OpenClue()
{
    // Input is held and the bones are disabled while the page plays forward from frame 0;
    // OnVaoFinished then swaps the catchers.
    HoldInput();
    SetBonesEnabled(false);
    cluePage_->reverse = false;
    cluePage_->PlayAnimation(0.0f);
}

void NobleQuarterVersailleV2Game::CloseClue()
{
    using namespace versaillebones;
    // The open catcher is live again at once; the page plays backwards from its last frame, or
    // from frame 0 when it has no animation.
    EnableCatcher(kOpenClue);
    HoldInput();
    closingClue_ = true;
    cluePage_->reverse = true;
    const int frames = cluePage_->animation ? cluePage_->animation->frameCount : 1;
    cluePage_->PlayAnimation(static_cast<float>(frames - 1));
}

void NobleQuarterVersailleV2Game::OnVaoFinished(VertexAnimObj* object)
{
    using namespace versaillebones;
    if (object != cluePage_)
        return;
    // Opened: input is released through SetGuiLayerCountLater with no delay, but the bones stay
    // disabled, so only the close catcher responds.
    if (!closingClue_) {
        SetGuiLayerCountLater(0, 0.0f);
        DisableCatcher(kOpenClue);
        EnableCatcher(kCloseClue);
        return;
    }
    // Closed: bones and input return and the catchers swap back. The page is rewound to frame 0,
    // played forward and stopped, ready for the next open.
    SetBonesEnabled(true);
    ReleaseInput();
    closingClue_ = false;
    DisableCatcher(kCloseClue);
    EnableCatcher(kOpenClue);
    cluePage_->reverse = false;
    cluePage_->PlayAnimation(0.0f);
    cluePage_->StopAnimation(false);
}

} // namespace Zuvo
