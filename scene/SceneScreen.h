#pragma once
// The screen the scenes are laid out on, and the cursor they show over it.

namespace Zuvo {

// The whole layout, which the black fade and the close-ups' veil cover.
inline constexpr float kScreenWidth = 1280.0f;
inline constexpr float kScreenHeight = 768.0f;
// The arrow cursor, and where the tip of a cursor picture lies in it.
inline constexpr char16_t kArrowCursor[] = u"ANIM_CURSOR_ARROW";
inline constexpr float kCursorOffsetX = 28.0f;
inline constexpr float kCursorOffsetY = 29.0f;

} // namespace Zuvo
