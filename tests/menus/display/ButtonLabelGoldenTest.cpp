// The dialogs' labelled buttons drawn by the OpenGL back end with the game's own sample pictures and
// font, read back and compared with a golden picture (tests/menus/data/golden/dialog_buttons.png).
// The test also measures where each label's letters landed: a label whose letters stand above its
// button, or off its middle, fails whatever the golden says.

#include "app/TextTools.h"
#include "menus/dialogs/ButtonWithText.h"
#include "objects/Sprite.h"
#include "objects/Text.h"
#include "scene/ZuvoScene.h"
#include "tests/support/GoldenScene.h"
#include "tests/support/TestPaths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using namespace Zuvo;

namespace {

class ButtonLabelGoldenTest : public testsupport::GoldenSceneFixture {
protected:
    ButtonLabelGoldenTest()
        : GoldenSceneFixture(testsupport::TestDataDir(), testsupport::BuildDir(), testsupport::BuildDir() + "/game",
                             u"Res/resdb/resources.xml")
    {
    }
};

struct Ink {
    int left = 1 << 20;
    int right = -1;
    int top = 1 << 20;
    int bottom = -1;
    bool found() const { return right >= 0; }
};

// The sample buttons' pale frame, left out of the search.
constexpr int kFrameWidth = 4;

// The button's inside, within its frame; a sample picture that leaves edges clear (marginX at each
// side, marginY at the top and the bottom) has its plate within them.
testsupport::FrameRect Inside(const ButtonWithText& button, int marginX, int marginY)
{
    const int x1 = static_cast<int>(std::lround(button.x - button.width / 2)) + marginX + kFrameWidth;
    const int y1 = static_cast<int>(std::lround(button.y - button.height / 2)) + marginY + kFrameWidth;
    return {x1, y1, static_cast<int>(button.width) - 2 * (marginX + kFrameWidth),
            static_cast<int>(button.height) - 2 * (marginY + kFrameWidth)};
}

// The label's pixels inside the button: the sample buttons are a dark brown, their labels pale, so a
// pixel whose red is well above the button's (110) is the label's.
Ink LabelInk(const testsupport::Frame& frame, const testsupport::FrameRect& inside)
{
    Ink ink;
    for (int y = std::max(inside.y, 0); y < std::min(inside.y + inside.height, frame.height); ++y)
        for (int x = std::max(inside.x, 0); x < std::min(inside.x + inside.width, frame.width); ++x)
            if ((frame.at(x, y) & 0xFF) >= 170) {
                ink.left = std::min(ink.left, x);
                ink.right = std::max(ink.right, x);
                ink.top = std::min(ink.top, y);
                ink.bottom = std::max(ink.bottom, y);
            }
    return ink;
}

TEST_F(ButtonLabelGoldenTest, EveryLabelStandsInTheMiddleOfItsButton)
{
    MakeScene();
    Sprite* panel = scene->AddSprite(u"IMAGE_options_confirmback", 0, 160, 120, 310, 230, 0);
    ASSERT_NE(panel, nullptr);

    // A look of each height and label size; labels without descenders, so that the letters' rows are
    // those of the capitals and the lower-case letters standing on the line.
    struct Case {
        int style;
        const char16_t* label;
        float x;
        float y;
        int marginX = 0;
        int marginY = 0;
    };
    const Case cases[] = {
        {ButtonWithText::kStyleMenu, u"Continue", 160, 36},
        {ButtonWithText::kStyleSkipTutorial, u"Close", 160, 90},
        // The game-mode button's plate is a band across the middle of its picture.
        {ButtonWithText::kStyleMode, u"Casual", 160, 150, 8, 19},
        // The yes and no plates keep clear of their pictures' sides, so that two set close stand apart.
        {ButtonWithText::kStyleYes, u"Yes", 90, 214, 6},
        {ButtonWithText::kStyleNo, u"No", 230, 214, 6},
    };
    std::vector<ButtonWithText*> buttons;
    for (const Case& c : cases) {
        auto* button = new ButtonWithText(c.style, scene.get(), 0);
        button->SetPos(c.x, c.y);
        button->label->SetText(c.label);
        buttons.push_back(button);
    }
    scene->FlushQueues();
    for (int i = 0; i < 5; ++i)
        scene->Update();
    scene->Draw(graphics.get());
    const testsupport::Frame frame = ReadFrame();
    EXPECT_TRUE(golden.matches(frame, "dialog_buttons"));

    for (size_t i = 0; i < buttons.size(); ++i) {
        const std::string name = Zuvo::NarrowString(cases[i].label);
        SCOPED_TRACE(name);
        const ButtonWithText& button = *buttons[i];
        const testsupport::FrameRect inside = Inside(button, cases[i].marginX, cases[i].marginY);
        const Ink ink = LabelInk(frame, inside);
        ASSERT_TRUE(ink.found()) << "no label drawn on the button";
        // The letters are as tall as the label's size makes them, and their middle row is the button's
        // (within the pixel that snapping and filtering may move them; the lift they once had was 13).
        EXPECT_GE(ink.bottom - ink.top + 1, static_cast<int>(button.label->sizeY * 0.6f));
        EXPECT_NEAR((ink.top + ink.bottom) / 2.0, button.y, 2.0) << "rows " << ink.top << " to " << ink.bottom;
        EXPECT_NEAR((ink.left + ink.right) / 2.0, button.x, 2.0) << "columns " << ink.left << " to " << ink.right;
        EXPECT_GT(ink.top, inside.y) << "the letters reach the button's top edge";
        EXPECT_LT(ink.bottom, inside.y + inside.height - 1) << "the letters reach the button's bottom edge";
    }
}

} // namespace
