// The game menu button: its plate's slides for the monologues, the hover looks, the pause menu on a
// single left press, and the replay slot that keeps it out of sight.

#include "hud/GameMenuBtn.h"
#include "menus/dialogs/GamePauseMenu.h"
#include "tests/hud/HudFixture.h"

#include <gtest/gtest.h>

namespace {

using Zuvo::GameMenuBtn;

// Builds one GameMenuBtn on the fixture scene and keeps a pointer to it for the tests.
class GameMenuBtnTest : public hudtest::HudFixture {
protected:
    GameMenuBtn& Make()
    {
        button = new GameMenuBtn(scene.get());
        scene->FlushQueues();
        return *button;
    }
    // Counts pause menus across GUI layers 1 to 4 and the scene objects, so a menu is found
    // whichever layer the button puts it on.
    int PauseMenus() const
    {
        int count = 0;
        for (int gui = 1; gui <= 4; ++gui)
            for (Zuvo::BaseGameObj* object : scene->GetGuiLayer(gui))
                count += dynamic_cast<Zuvo::GamePauseMenu*>(object) != nullptr;
        for (Zuvo::BaseGameObj* object : scene->GetSceneObjects())
            count += dynamic_cast<Zuvo::GamePauseMenu*>(object) != nullptr;
        return count;
    }
    GameMenuBtn* button = nullptr;
};

// SlideIn is called while the plate is midway. After 0.1 s the plate is already above its halfway
// point, so the slide starts from where the plate is, not from the hidden end.
TEST_F(GameMenuBtnTest, ThePlateSlidesOutAndBackFromWhereverItIs)
{
    GameMenuBtn& menu = Make();
    EXPECT_FLOAT_EQ(menu.x, 243.0f);
    EXPECT_FLOAT_EQ(menu.y, 735.0f);
    menu.SlideOut();
    Run(0.2f);
    const float halfway = menu.GetPlate()->y;
    EXPECT_GT(halfway, GameMenuBtn::kPlateY);
    EXPECT_LT(halfway, GameMenuBtn::kPlateHiddenY);
    menu.SlideIn();
    Run(0.1f);
    EXPECT_LT(menu.GetPlate()->y, halfway);
    Run(0.35f);
    // A total of 0.45 s after SlideIn, the plate rests exactly at kPlateY.
    EXPECT_FLOAT_EQ(menu.GetPlate()->y, GameMenuBtn::kPlateY);
    menu.SlideOut();
    Run(0.45f);
    EXPECT_FLOAT_EQ(menu.GetPlate()->y, GameMenuBtn::kPlateHiddenY);
    // The button keeps a fixed 14 offset from the plate, so it moves with the plate.
    EXPECT_FLOAT_EQ(menu.y, GameMenuBtn::kPlateHiddenY + 14.0f) << "the button rides on the plate";
}

TEST_F(GameMenuBtnTest, HoverLooksAndTheMenuOnASingleLeftPress)
{
    GameMenuBtn& menu = Make();
    menu.OnMouseEnter(&menu);
    EXPECT_EQ(menu.GetImageId(), u"IMAGE_MenuBtnOn");
    menu.OnMouseLeave(&menu);
    EXPECT_EQ(menu.GetImageId(), u"IMAGE_MenuBtnNormal");
    // A right-button press and a double left click are both ignored: the flush that follows finds
    // no pause menu.
    menu.OnMouseDown(&menu, menu.x, menu.y, 1, 1);
    menu.OnMouseDown(&menu, menu.x, menu.y, 0, 2);
    scene->FlushQueues();
    EXPECT_EQ(PauseMenus(), 0);
    menu.OnMouseEnter(&menu);
    menu.OnMouseDown(&menu, menu.x, menu.y, 0, 1);
    scene->FlushQueues();
    // After the accepted press the image is back to Normal, even though the mouse entered just
    // before.
    EXPECT_EQ(menu.GetImageId(), u"IMAGE_MenuBtnNormal");
    EXPECT_EQ(PauseMenus(), 1);
}

TEST_F(GameMenuBtnTest, InTheReplaySlotItIsOutOfSight)
{
    // The slot matters only while the button is built, so it is set back to 0 right after for the
    // checks and later tests.
    Zuvo::Profile::GetInstance()->SetCurrentSlot(3);
    GameMenuBtn& menu = Make();
    Zuvo::Profile::GetInstance()->SetCurrentSlot(0);
    EXPECT_FLOAT_EQ(menu.GetPlate()->x, -5000.0f);
    EXPECT_LT(menu.x + menu.width / 2, 0.0f);
}

} // namespace
