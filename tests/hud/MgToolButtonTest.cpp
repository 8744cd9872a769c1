// The mini-game tool button: its id from the element's name, the cursor and the owner's calls on
// entering and leaving, one click per blink, and a disabled button that reacts to nothing.

#include "hud/windows/MgToolButton.h"
#include "hud/windows/MgToolButtonListener.h"
#include "scene/ObjectDescription.h"
#include "tests/hud/HudFixture.h"

#include <gtest/gtest.h>

namespace {

using Zuvo::MgToolButton;

// Each listener call is logged as the event name and the id. Take hands back the log and empties
// it, so each check sees only the events since the previous one.
class ButtonEventLog : public Zuvo::MgToolButtonListener {
public:
    void OnToolButtonClick(int id, MgToolButton*) override { events.push_back("click " + std::to_string(id)); }
    void OnToolButtonEnter(int id, MgToolButton*) override { events.push_back("enter " + std::to_string(id)); }
    void OnToolButtonLeave(int id, MgToolButton*) override { events.push_back("leave " + std::to_string(id)); }
    std::vector<std::string> Take() { return std::exchange(events, {}); }
    std::vector<std::string> events;
};

class MgToolButtonTest : public hudtest::HudFixture {
protected:
    // The button is built from a description of 60 by 40 at (400, 300) on layer 3, with the log as
    // its owner. `digits` is how many trailing name characters the id is read from. Flushing makes
    // the button live in the scene.
    MgToolButton& Make(const std::string& name, int digits)
    {
        Zuvo::ObjectDescription description;
        description.image = "IMAGE_FG_BLACK";
        description.x = 400.0f;
        description.y = 300.0f;
        description.width = 60.0f;
        description.height = 40.0f;
        description.layer = 3;
        auto* button = new MgToolButton(name, scene.get(), &recorder, description, digits);
        scene->AddToRender(button, 0);
        scene->FlushQueues();
        return *button;
    }
    ButtonEventLog recorder;
};

TEST(MgToolButtonIdTest, TheIdIsTheNumberTheNamesLastDigitsBeginWith)
{
    struct Case {
        const char* name;
        int digits;
        int id;
    };
    // The tail is read like a leading number. With 2 digits, lever12 gives 12 and key-7 gives -7;
    // with 3, "r12" gives 0 and "03x" gives 3; the space in " 7" is skipped. A count of 0, or more
    // than the name holds, gives -1.
    for (const Case& c : {Case{"lever12", 2, 12}, Case{"lever12", 1, 2}, Case{"lever12", 3, 0}, Case{"key-7", 2, -7},
                          Case{"key 7", 2, 7}, Case{"reset", 0, -1}, Case{"ab", 3, -1}, Case{"tool03x", 3, 3}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(MgToolButton::IdFromName(c.name, c.digits), c.id);
    }
}

TEST_F(MgToolButtonTest, TheDescriptionPlacesItAndTheOwnerHearsEnterAndLeaveWithTheCursor)
{
    // The name keeps its full text as the object id, while its last two characters give 4.
    MgToolButton& button = Make("mg_button_04", 2);
    EXPECT_EQ(button.GetId(), "mg_button_04");
    EXPECT_EQ(button.GetButtonId(), 4);
    EXPECT_EQ(button.layer, 3);
    EXPECT_FLOAT_EQ(button.width, 60.0f);
    button.OnMouseEnter(&button);
    EXPECT_EQ(scene->GetCursorId(), u"ANIM_CURSOR_WORK");
    EXPECT_FLOAT_EQ(scene->GetCursorOffset().x, 28.0f);
    button.OnMouseLeave(&button);
    EXPECT_EQ(scene->GetCursorId(), u"ANIM_CURSOR_ARROW");
    EXPECT_EQ(recorder.Take(), (std::vector<std::string>{"enter 4", "leave 4"}));
}

TEST_F(MgToolButtonTest, OneClickPerBlinkWhateverTheButtonAndTheLinkedObjectBlinksTheOtherWay)
{
    MgToolButton& button = Make("lever", 0);
    // SetId replaces the id read from the name, so the click is logged as 9.
    button.SetId(9);
    button.SetPressTime(0.4f);
    auto* linked = new Zuvo::BaseGameObj(scene.get());
    scene->AddToRender(linked, 0);
    // The linked object starts transparent, so its rise during the blink can be measured.
    linked->SetAlpha(0);
    button.SetLinkedObject(linked);
    // A right double click still presses: any button and click count start the blink.
    button.OnMouseUp(&button, 0, 0, 1, 2);
    EXPECT_TRUE(button.IsPressed());
    Run(0.01f);
    EXPECT_EQ(recorder.Take(), (std::vector<std::string>{"click 9"})) << "heard at once";
    // A second click and an enter during the blink add nothing to the log.
    button.OnMouseUp(&button, 0, 0, 0, 1);
    button.OnMouseEnter(&button);
    // The button fades out and back within the press time, the linked object the other way.
    int lowest = 255;
    int highestLinked = 0;
    for (int step = 1; step < 40; ++step) {
        Run(0.01f);
        lowest = std::min(lowest, static_cast<int>(button.color.alpha));
        highestLinked = std::max(highestLinked, static_cast<int>(linked->color.alpha));
        // Step 38 ends at 0.39 s, still inside the 0.4 s press time.
        if (step == 38) {
            EXPECT_TRUE(button.IsPressed());
        }
    }
    // The half-time timer runs before that step's tween frame: the turn comes one frame (of 20)
    // before the bottom, and that step's frame already fades back: two frames' worth of alpha.
    constexpr int kTwoFramesOfFade = 26;
    EXPECT_LE(lowest, kTwoFramesOfFade);
    EXPECT_GE(highestLinked, 255 - kTwoFramesOfFade);
    // At 0.41 s the blink is over: the button is opaque again, the linked object is back to
    // transparent and the button is released.
    Run(0.02f);
    EXPECT_EQ(button.color.alpha, 255);
    EXPECT_EQ(linked->color.alpha, 0);
    EXPECT_FALSE(button.IsPressed());
    EXPECT_TRUE(recorder.Take().empty()) << "nothing during the blink";
    // Once the blink has ended, a click is heard again.
    button.OnMouseUp(&button, 0, 0, 0, 1);
    Run(0.01f);
    EXPECT_EQ(recorder.Take(), (std::vector<std::string>{"click 9"}));
}

TEST_F(MgToolButtonTest, ADisabledButtonReactsToNothing)
{
    MgToolButton& button = Make("tool1", 1);
    // The cursor is set beforehand so that any change made by the disabled button would show.
    scene->ChangeCursor(u"ANIM_CURSOR_ARROW", 28.0f, 29.0f);
    button.Disable();
    button.OnMouseEnter(&button);
    EXPECT_EQ(scene->GetCursorId(), u"ANIM_CURSOR_ARROW");
    button.OnMouseUp(&button, 0, 0, 0, 1);
    button.OnMouseLeave(&button);
    Run(1.0f);
    EXPECT_FALSE(button.IsPressed());
    EXPECT_EQ(button.color.alpha, 255);
    EXPECT_TRUE(recorder.Take().empty());
}

} // namespace
