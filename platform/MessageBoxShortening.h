#pragma once
// A message box's text made short enough for the screen's height. The box grows with its lines and
// SDL centres it, so a notice naming a file below a very long home folder, or many notices gathered
// in one box, would put its first lines, its last lines and its button off the screen. What goes is
// what says least: first the middle of each path too long for a line, then lines from the middle of
// the text; the first sentence (what happened, with the reason) and the last one (what it means for
// the player) stay whole.

#include "platform/MessageBoxLines.h"

#include <string>
#include <string_view>

namespace platform {

// The text broken into lines as BreakIntoLines breaks it, no wider than the width and at most the
// number of lines. Where it has more, every path (a word holding '/') wider than a line keeps its
// beginning and its end around kLeftOutMark, as long a part of each as the lines allow; if that is
// not enough, a line holding kLeftOutMark alone stands for the lines left out of the middle. A limit
// below three lines is taken as three: the first, the mark and the last. A width of 0 or less leaves
// the text as it is.
std::string FitIntoLines(std::string_view text, int widest, int mostLines, const TextWidth& widthOf);

} // namespace platform
