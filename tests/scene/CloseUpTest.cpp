// Close-ups opened by their catchers over a location: the veil, the objects of the close-up's own
// description, the frame around the widest (then tallest) picture, the stack of open close-ups with
// the open id, the back zone switched off while one is open, and closing by the veil.

#include "scene/CloseUpLoaderBase.h"
#include "scene/MotionCatcherCloseUpper.h"
#include "scene/MotionCatcherTeleport.h"
#include "tests/scene/LocationFixture.h"

#include <algorithm>

namespace {

using scenetest::Journal;
using Zuvo::CloseUpLoaderBase;

class CloseUpTest : public scenetest::LocationFixture {
protected:
    CloseUpTest()
    {
        WriteScene("TEST-Hall",
                   "<CatcherCloseUp id=\"CATCHER_desk\" pos=\"300 300\" size=\"100 100\" closeUpId=\"desk\" "
                   "frameType=\"square\" layer=\"4\"/>\n"
                   "<CatcherCloseUp id=\"CATCHER_note\" pos=\"600 300\" size=\"100 100\" closeUpId=\"note\" "
                   "noframe=\"\" layer=\"4\"/>\n"
                   "<CatcherCloseUp id=\"CATCHER_clock\" pos=\"900 300\" size=\"100 100\" closeUpId=\"clock\" "
                   "frameType=\"circleMiddle\" layer=\"4\"/>\n");
        // The catcher is the widest record but never gives the picture; of the two 500 wide the
        // taller does.
        WriteScene("TEST-Hall/closeups/desk",
                   "<CatcherClick id=\"CATCHER_wide\" pos=\"640 380\" size=\"900 100\" layer=\"1\"/>\n"
                   "<Picture id=\"TEST_desk_f\" pos=\"640 380\" size=\"500 300\" layer=\"2\"/>\n"
                   "<Picture id=\"TEST_deskback_f\" pos=\"600 350\" size=\"500.7 340\" layer=\"3\"/>\n"
                   "<CatcherCloseUp id=\"CATCHER_drawer\" pos=\"640 380\" size=\"80 80\" closeUpId=\"drawer\" "
                   "layer=\"1\"/>\n");
        WriteScene("TEST-Hall/closeups/drawer", "<Picture id=\"TEST_drawer_f\" pos=\"640 384\" size=\"300 200\"/>\n");
        WriteScene("TEST-Hall/closeups/note", "<Picture id=\"TEST_note_f\" pos=\"640 384\" size=\"400 300\"/>\n");
        WriteScene("TEST-Hall/closeups/clock", "<Picture id=\"TEST_clock_f\" pos=\"640 384\" size=\"380 380\"/>\n");
        Load("TEST-Hall", "TEST-Yard");
    }

    CloseUpLoaderBase* Open(Zuvo::BaseGameObj* catcher)
    {
        Press(catcher);
        location->FlushQueues();
        return location->GetCurrentCloseUp();
    }
};

TEST_F(CloseUpTest, ACloseUpBuildsItsObjectsUnderAVeilAndFramesTheWidestTallestPicture)
{
    ASSERT_NE(location->GetBackCatcher(), nullptr);
    CloseUpLoaderBase* desk = Open(location->FindObject("CATCHER_desk"));
    ASSERT_NE(desk, nullptr);
    EXPECT_EQ(location->GetOpenCloseUpId(), "desk");
    EXPECT_EQ(desk->GetIds(), (std::vector<std::string>{"CATCHER_wide", "TEST_desk_f", "TEST_deskback_f", "CATCHER_drawer"}));

    const CloseUpLoaderBase::ContentRect& rect = desk->GetContentRect();
    EXPECT_FLOAT_EQ(rect.width, 500.7f);
    EXPECT_FLOAT_EQ(rect.height, 340.0f);
    EXPECT_FLOAT_EQ(rect.left, 600.0f - 500.7f / 2.0f);
    EXPECT_FLOAT_EQ(rect.top, 350.0f - 170.0f);
    // Four edges, four corners and the exit button.
    EXPECT_EQ(desk->GetFrameSprites().size(), 9u);
    EXPECT_FALSE(desk->GetFrameSprites().back()->visible) << "the exit button shows only while hovered";

    // The veil comes up to half dark over 0.25 s; the close-up's catcher reports as one.
    Frames(30);
    EXPECT_EQ(desk->color.alpha, 128);
    auto* wide = desk->FindMotionCatcher("CATCHER_wide");
    ASSERT_NE(wide, nullptr);
    EXPECT_TRUE(wide->IsInCloseUp());
    Press(wide);
    EXPECT_EQ(heard, (Journal{"close-up action CATCHER_wide true"}));
    // The back zone rests while a close-up is open.
    EXPECT_TRUE(location->GetBackCatcher()->IsDisabled());
}

TEST_F(CloseUpTest, NestedCloseUpsStackAndCloseBackToTheOneBelow)
{
    CloseUpLoaderBase* desk = Open(location->FindObject("CATCHER_desk"));
    CloseUpLoaderBase* drawer = Open(desk->FindObject("CATCHER_drawer"));
    ASSERT_NE(drawer, desk);
    EXPECT_EQ(location->GetOpenCloseUps(), (std::vector<CloseUpLoaderBase*>{desk, drawer}));
    EXPECT_EQ(location->GetOpenCloseUpId(), "drawer");

    // A click on the veil closes the top one; the one below is open again.
    drawer->OnLeftButtonDown(drawer, 10.0f, 10.0f);
    EXPECT_TRUE(drawer->IsClosing());
    EXPECT_EQ(location->GetOpenCloseUpId(), "desk");
    EXPECT_EQ(heard, (Journal{"closed drawer"}));
    EXPECT_TRUE(location->GetBackCatcher()->IsDisabled());
    EXPECT_TRUE(drawer->FindObject("TEST_drawer_f")->removed) << "its objects go at once";
    // A click on the content is no click on the veil.
    desk->OnLeftButtonDown(desk->FindObject("TEST_desk_f"), 0.0f, 0.0f);
    EXPECT_FALSE(desk->IsClosing());

    CloseUpLoaderBase::Close(desk);
    CloseUpLoaderBase::Close(desk);
    EXPECT_EQ(heard, (Journal{"closed drawer", "closed desk"})) << "a second close does nothing more";
    EXPECT_EQ(location->GetOpenCloseUpId(), "");
    EXPECT_FALSE(location->GetBackCatcher()->IsDisabled());
    // Gone 0.28 s later.
    Steps(30);
    const auto& objects = location->GetSceneObjects();
    EXPECT_EQ(std::find(objects.begin(), objects.end(), desk), objects.end());
}

TEST_F(CloseUpTest, ASecondPressOnTheOpenerWhileItsCloseUpIsUpOpensNoCopy)
{
    Zuvo::BaseGameObj* opener = location->FindObject("CATCHER_desk");
    // A double press: the second comes before the first close-up has been drawn.
    Press(opener);
    Press(opener);
    location->FlushQueues();
    ASSERT_EQ(location->GetOpenCloseUps().size(), 1u);
    CloseUpLoaderBase* desk = location->GetCurrentCloseUp();
    Frames(30);
    Press(opener);
    location->FlushQueues();
    EXPECT_EQ(location->GetOpenCloseUps(), (std::vector<CloseUpLoaderBase*>{desk})) << "nor once it is up";

    // Once closed it opens again, and a nested close-up still stacks over it.
    CloseUpLoaderBase::Close(desk);
    CloseUpLoaderBase* again = Open(opener);
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again, desk);
    CloseUpLoaderBase* drawer = Open(again->FindObject("CATCHER_drawer"));
    EXPECT_EQ(location->GetOpenCloseUps(), (std::vector<CloseUpLoaderBase*>{again, drawer}));
}

TEST_F(CloseUpTest, ANoteHasNoFrameAndACircleHasItsRoundFrame)
{
    CloseUpLoaderBase* note = Open(location->FindObject("CATCHER_note"));
    EXPECT_TRUE(note->IsNote());
    EXPECT_TRUE(note->GetFrameSprites().empty());
    note->OnLeftButtonDown(note, 0.0f, 0.0f);
    EXPECT_TRUE(note->IsClosing());

    CloseUpLoaderBase* clock = Open(location->FindObject("CATCHER_clock"));
    EXPECT_TRUE(clock->HasCircularFrame());
    ASSERT_EQ(clock->GetFrameSprites().size(), 2u);
    const Zuvo::Sprite* circle = clock->GetFrameSprites()[0];
    const Zuvo::Sprite* exit = clock->GetFrameSprites()[1];
    EXPECT_EQ(circle->GetImageId(), u"IMAGE_CIRCLECU_MIDDLE");
    EXPECT_FLOAT_EQ(circle->x, 640.0f);
    EXPECT_FLOAT_EQ(exit->x, 640.0f + 139.0f);
    EXPECT_FLOAT_EQ(exit->y, 384.0f - 128.0f);
    EXPECT_EQ(exit->customPolygon.size(), 8u);
}

TEST_F(CloseUpTest, AMissingDescriptionLeavesTheVeilAndAFrameAroundNothing)
{
    auto* closeUp = new CloseUpLoaderBase(location.get());
    closeUp->Build("nowhere", 3, 0, false, "square");
    EXPECT_TRUE(closeUp->GetIds().empty());
    EXPECT_FLOAT_EQ(closeUp->GetContentRect().width, 0.0f);
    const std::vector<std::string> boxes = Boxes();
    EXPECT_TRUE(std::any_of(boxes.begin(), boxes.end(),
                            [](const std::string& box) { return box.find("TEST-Hall") != std::string::npos; }));
}

} // namespace
