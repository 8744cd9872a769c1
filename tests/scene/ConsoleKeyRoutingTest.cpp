// A developer console hung into the real game's street on the sample data, driven by keys typed on
// the X server: characters reach the scene's key listeners and, while the console is open, its
// input line; releases reach only the open console, and the grave accent's key closes it without
// being typed.

#include "hud/console/HintCheatConsole.h"
#include "objects/Text.h"
#include "scene/HoGameScene.h"
#include "tests/support/GameHarness.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestPaths.h"
#include "tests/support/WalkthroughRunner.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace consolekeyroutingtest {

class StreetConsole : public Zuvo::HintCheatConsole {
public:
    explicit StreetConsole(Zuvo::ZuvoScene* scene) : HintCheatConsole(scene, 3)
    {
        Place(0, 640.0f, 192.0f, 1280.0f, 384.0f);
        GetInputLine()->SetFont(u"FONT_MINION24", 18.0f);
        GetInputLine()->Place(0, 640.0f, 360.0f, 1200.0f, 20.0f);
    }

    // As a developer's console opens: the scene's input goes to the console's layer.
    void Open()
    {
        OpenConsole();
        scene->SetGuiLayerCount(3);
    }

protected:
    void StyleLine(Zuvo::Text* line) override { line->SetFont(u"FONT_MINION24", 18.0f); }
};

// Notes every character the scene hands its key listeners.
class CharacterListener : public Zuvo::BaseGameObj {
public:
    using BaseGameObj::BaseGameObj;
    void OnKeyChar(char16_t ch) override { heard += ch; }
    std::u16string heard;
};

class ConsoleKeyRoutingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Zuvo::HintCheatConsole::ClearSession();
        ASSERT_TRUE(harness.StartError().empty()) << harness.StartError();
        ASSERT_EQ(RunScript("go CH1-StreetNew\nwait 2\nclick TT_NO\nwait 1\n"), "");
        street = dynamic_cast<Zuvo::HoGameScene*>(harness.CurrentScene());
        ASSERT_NE(street, nullptr);
        ASSERT_EQ(street->GetConsole(), nullptr) << "the game hangs no console into its scenes";
        listener = new CharacterListener(street);
        street->AddToRender(listener, 0);
        street->AddKeyListener(listener);
        console = new StreetConsole(street);
        street->SetConsole(console);
    }
    void TearDown() override { Zuvo::HintCheatConsole::ClearSession(); }

    std::string RunScript(const std::string& script)
    {
        return testsupport::RunScriptSteps(harness, script, output.str(), "console.walk");
    }
    std::u16string Input() const { return console->GetInputLine()->GetText(); }

    testsupport::GameHarness harness{testsupport::ProgramDir(), 1};
    testsupport::TempDir output;
    Zuvo::HoGameScene* street = nullptr;
    CharacterListener* listener = nullptr;
    StreetConsole* console = nullptr;
};

TEST_F(ConsoleKeyRoutingTest, AClosedConsoleHearsNothingWhileTheListenersHearEveryCharacter)
{
    // A line left in the closed console's input would run at a release of Enter that reached it.
    console->GetInputLine()->SetText(u"help");
    ASSERT_EQ(RunScript("type ab\nkey Return\n"), "");
    EXPECT_EQ(listener->heard, u"ab\r");
    EXPECT_EQ(Input(), u"help");
    EXPECT_TRUE(Zuvo::HintCheatConsole::GetHistory().empty()) << "a release reached the closed console";
}

TEST_F(ConsoleKeyRoutingTest, AnOpenConsoleTypesEditsAndRunsOnTheReleaseAlone)
{
    console->Open();
    ASSERT_EQ(RunScript("type helpx\nkey BackSpace\n"), "");
    EXPECT_EQ(Input(), u"help");
    EXPECT_EQ(listener->heard, u"helpx\b") << "the listeners hear the characters first, as before";

    // Enter's press does nothing and its release runs the line once.
    ASSERT_EQ(RunScript("key Return\n"), "");
    EXPECT_EQ(Input(), u"");
    EXPECT_EQ(Zuvo::HintCheatConsole::GetHistory(), std::vector<std::u16string>{u"help"});
    EXPECT_EQ(Zuvo::HintCheatConsole::GetOutput(), std::vector<std::u16string>{u"[help]    "});
    ASSERT_EQ(console->GetLineTexts().size(), 1u);
    EXPECT_EQ(console->GetLineTexts()[0]->GetText(), u"[help]    ");

    // The application keeps key presses from the widgets; one handed to the scene all the same does
    // nothing, and the up arrow's release brings the command back.
    street->KeyDown(Zuvo::HintCheatConsole::kKeyUp);
    EXPECT_EQ(Input(), u"");
    ASSERT_EQ(RunScript("key Up\n"), "");
    EXPECT_EQ(Input(), u"help");
}

TEST_F(ConsoleKeyRoutingTest, TheGraveAccentsKeyClosesTheConsoleWithoutTypingIt)
{
    console->Open();
    ASSERT_EQ(RunScript("type x`\n"), "");
    EXPECT_FALSE(console->IsConsoleOpen());
    EXPECT_EQ(Input(), u"x");
    EXPECT_EQ(listener->heard, u"x`");
    ASSERT_EQ(RunScript("wait 1\n"), "");
    EXPECT_EQ(street->GetGuiLayerCount(), 0) << "the scene has its input back";
    EXPECT_LT(console->y, 0.0f) << "the panel has moved up, out of the way";

    // Closed, it takes no more keys.
    ASSERT_EQ(RunScript("type y\nkey Return\n"), "");
    EXPECT_EQ(Input(), u"x");
    EXPECT_TRUE(Zuvo::HintCheatConsole::GetHistory().empty());
}

} // namespace consolekeyroutingtest
