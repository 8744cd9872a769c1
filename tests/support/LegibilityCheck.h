#pragma once
// Whether a player can read a text on the screen, judged by its pixels: the letters are drawn, none
// of them is covered by what is drawn above, nothing else's letters show through a picture's plate, a
// text keeps to the ground it is written on, a line of letters stands tall enough, and they stand out
// from what lies under them. A text object's letters are the pixels it changes; a picture's (a
// label painted into placeholder art) are the pixels that stand out from its plate.

#include "tests/support/TextInk.h"

#include "gfx/Rect.h"

#include <string>

namespace Zuvo {
class BaseGameObj;
} // namespace Zuvo

namespace testsupport {

class GameHarness;

class LegibilityCheck {
public:
    // The fewest rows a line of letters may stand on: a text the game writes, the tall letters of a
    // 14-pixel font; a label painted into a picture, whose size the game's layout fixes (a caption 12
    // high), fewer.
    static constexpr int kLeastTextLineHeight = 11;
    static constexpr int kLeastLineHeight = 8;
    // The largest share of a text's letters that may stand on another ground than the rest (a speck
    // of a particle under a letter): more, and the text runs off its plate or over something else.
    static constexpr double kMostOffGround = 0.03;
    // The least contrast ratio of the letters with what lies under them (the usual floor for large
    // text; dark brown on brown is about 2, white on pale yellow about 1.2).
    static constexpr double kLeastContrast = 3.0;
    // How far the middle of the letters may lie from the middle of what they label: a few pixels, or
    // a tenth of its height or width where that is more (a descender moves the ink's middle).
    static constexpr int kCentreTolerance = 3;
    static constexpr int kCentreTolerancePart = 10;

    explicit LegibilityCheck(GameHarness& harness) : harness_(harness) {}

    // Empty when the object's letters can be read; else why not.
    std::string Legible(Zuvo::BaseGameObj& object);
    // Empty when the middle of the object's letters lies on the middle of the other's rectangle.
    std::string CentredOn(Zuvo::BaseGameObj& object, const Zuvo::BaseGameObj& other);

private:
    struct Reading {
        // Why the letters cannot be measured; empty when they can.
        std::string error;
        // A text object's letters, not a picture's.
        bool isText = false;
        // Where the ink was looked for, and the ink, in that area's pixels.
        Zuvo::Rect area;
        TextInk ink;
        // Ink pixels that what is drawn above the object changes, and who draws there.
        int covered = 0;
        std::string coveredBy;
        // A picture's letters that are not its own (what lies under it, showing through its plate), and
        // a text's letters that stand on another ground than the rest; who draws there.
        TextInk strayLetters;
        std::string strayBy;
    };
    Reading Read(Zuvo::BaseGameObj& object);

    GameHarness& harness_;
};

} // namespace testsupport
