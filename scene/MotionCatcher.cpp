#include "scene/MotionCatcher.h"

#include "app/TextTools.h"
#include "scene/MotionCatcherEventListener.h"
#include "scene/ZuvoScene.h"

namespace Zuvo {
namespace {

struct CursorOfKind {
    const char* name;
    bool atCorner; // hot spot (0, 0) instead of (28, 29)
};

constexpr CursorOfKind kCursors[] = {
    {"ANIM_CURSOR_ZOOM", false}, {"ANIM_CURSOR_WALK_", true}, {"ANIM_CURSOR_ARROW_WORK", false},
    {"ANIM_CURSOR_WORK", false}, {"ANIM_CURSOR_TAKE", false},   {"ANIM_CURSOR_BACK", true},
    {"ANIM_CURSOR_TALK", true},  {"ANIM_CURSOR_ARROW", true},
};
constexpr CursorOfKind kOtherCursor = {"ANIM_CURSOR_WALK", false};
constexpr float kOffsetX = 28.0f;
constexpr float kOffsetY = 29.0f;

} // namespace

MotionCatcher::MotionCatcher(ZuvoScene* scene, const std::u16string& glintContext,
                             MotionCatcherEventListener* listener, const std::string& id, int type, float arrowAngle,
                             bool sparkle)
    : BaseGameObj(scene), glintContext(glintContext), sparkle(sparkle), arrowAngle(arrowAngle), listener(listener),
      catcherId(id), type(type), cursorKind(type == kClickZone ? kCursorWork : kCursorArrowWork)
{
    SetMouseListener(this);
}

std::string MotionCatcher::GetCursorName()
{
    const bool known = cursorKind >= 0 && cursorKind < static_cast<int>(std::size(kCursors));
    const CursorOfKind& cursor = known ? kCursors[cursorKind] : kOtherCursor;
    cursorOffsetX = cursor.atCorner ? 0.0f : kOffsetX;
    cursorOffsetY = cursor.atCorner ? 0.0f : kOffsetY;
    // The walk cursors end in the walk direction's digit.
    return cursorKind == kCursorWalk ? cursor.name + std::to_string(walkDirection) : std::string(cursor.name);
}

void MotionCatcher::Disable(bool deactivate)
{
    catcherDisabled = true;
    if (deactivate)
        EnableMouse(false);
}

void MotionCatcher::Enable()
{
    catcherDisabled = false;
    EnableMouse(true);
}

void MotionCatcher::OnMouseEnter(BaseGameObj*)
{
    if (catcherDisabled || !hoverCursor)
        return;
    const std::u16string cursor = WidenString(GetCursorName());
    scene->ChangeCursor(cursor, cursorOffsetX, cursorOffsetY);
}

void MotionCatcher::OnMouseLeave(BaseGameObj*)
{
    if (catcherDisabled || !hoverCursor)
        return;
    scene->ChangeCursor(leaveCursor, kOffsetX, kOffsetY);
}

void MotionCatcher::OnLeftButtonDown(BaseGameObj*, float, float)
{
    if (catcherDisabled || type != kClickZone)
        return;
    if (!listener)
        OnClickAction(true);
    else if (inCloseUp)
        listener->OnCloseUpCatcherAction(catcherId, true);
    else
        listener->OnCatcherAction(catcherId, true);
}

} // namespace Zuvo
