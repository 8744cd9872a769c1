// The options window's and the game-mode dialog's controls as the game's own sample pictures draw them
// through the OpenGL back end, read back and compared with a golden picture
// (tests/menus/data/golden/control_looks.png). What the golden shows, looked at once:
// - a slider row as the options window builds it: a bracket closing each end of the track (the right
//   one the left one mirrored), the fill bar revealed halfway and the knob standing over it at that
//   point; nothing at the ends looks like a button, for they take no clicks;
// - the check box ticked ("on") and clear ("off"), each word in the middle of its box;
// - the options' close button, which also confirms the game mode, reading "OK";
// - the game-mode dialog's top at half its size, its band carrying the title "Choose a game mode".

#include "objects/Sprite.h"
#include "scene/ZuvoScene.h"
#include "tests/support/GoldenScene.h"
#include "tests/support/TestPaths.h"

#include <gtest/gtest.h>

namespace {

class ControlLookGoldenTest : public testsupport::GoldenSceneFixture {
protected:
    ControlLookGoldenTest()
        : GoldenSceneFixture(testsupport::TestDataDir(), testsupport::BuildDir(), testsupport::BuildDir() + "/game",
                             u"Res/resdb/resources.xml")
    {
    }

    Zuvo::Sprite* Add(const char16_t* image, int frame, float x, float y, float w, float h)
    {
        Zuvo::Sprite* sprite = scene->AddSprite(image, frame, x, y, w, h, 0);
        EXPECT_NE(sprite, nullptr) << "no sample picture";
        return sprite;
    }
};

TEST_F(ControlLookGoldenTest, SliderEndsBoxesButtonAndTheGameModeTitle)
{
    MakeScene();
    // The dialog's top band, at half size, across the upper part.
    Add(u"IMAGE_difficultylevel_difficulty-back_f", 0, 160, 173, 296, 346);
    // A slider row at the window's sizes: ends 30 x 43, 238 by 10 bar, 26 x 24 knob; 22 from each end
    // to the bar as in the window.
    Add(u"IMAGE_options_soundmin", 0, 25, 120, 30, 43);
    Add(u"IMAGE_options_soundmin", 0, 295, 120, 30, 43)->SetMirror(true, false);
    Zuvo::Sprite* bar = Add(u"IMAGE_options_progressbar", 0, 160, 120, 238, 10);
    bar->RevealFromLeft(0.5f);
    Add(u"IMAGE_options_slider", 0, 160, 120, 26, 24);
    Add(u"IMAGE_options_checkbutton", 0, 60, 195, 42, 45);
    Add(u"IMAGE_options_checkbutton", 1, 120, 195, 42, 45);
    Add(u"IMAGE_options_button", 0, 230, 195, 80, 59);
    scene->FlushQueues();
    scene->Draw(graphics.get());
    EXPECT_TRUE(golden.matches(ReadFrame(), "control_looks"));
}

} // namespace
