#pragma once
// The drawing path's speed shortcuts give the frame the plain path gives, pixel for pixel. One
// setting turns them off at run time, so that a played frame can be compared with and without them
// and each one's saving measured: ZUVO_RENDER_SHORTCUTS=off turns every one off, a comma-separated
// list of their names ("copies,cells" or "copies, cells") only those. Read once, at the first
// question; a name that is none of theirs is told in the log and on standard error, and ignored.
// The names follow the order of the kinds below.

#include <array>
#include <cstddef>
#include <string>
#include <vector>

enum class RenderShortcut {
    // A stretched opaque background, and the still draws after it, put back from a copy of their
    // pixels (GLBackdropCopies, GLStillSequence).
    Copies,
    // Opaque samples drawn unblended, texel-for-pixel draws sampled at the nearest texel, a texture
    // of one value drawn as a flat colour, an opaque black or white fill made a clear.
    Fragments,
    // The transparent cells of large textures left out of draws that they leave unchanged, and their
    // cells of one value drawn as a flat colour (GLTextureCells).
    Cells,
    // A game left alone presents only the frames a share of a core allows (IdlePresentPacing).
    IdlePacing,
    // The inside of a stretched picture of one value drawn as a flat colour, only its edges, where
    // linear samples reach the texture's padding, sampled (SampleLimitSplit).
    FlatInsides,
};

// As many as the kinds: the last one's number and one.
constexpr size_t kRenderShortcutKinds = static_cast<size_t>(RenderShortcut::FlatInsides) + 1;

// What a setting asks: the shortcuts it leaves on, by kind, and the names in it that are no
// shortcut's (blanks around a name do not count; empty names are none).
struct RenderShortcutSetting {
    std::array<bool, kRenderShortcutKinds> on{};
    std::vector<std::string> unknown;
};
RenderShortcutSetting ReadRenderShortcutSetting(const char* setting);

bool RenderShortcutOn(RenderShortcut shortcut);
