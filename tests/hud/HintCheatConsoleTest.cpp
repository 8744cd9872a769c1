// The developer console: typing, running commands with their echo and output, "help", the history
// under the arrow keys, the output lines' layout and closing.

#include "app/TextTools.h"
#include "tests/hud/ConsoleFixture.h"

#include <gtest/gtest.h>

namespace {

using Zuvo::HintCheatConsole;
using Lines = std::vector<std::u16string>;

// Adds two commands for the tests below. Each command answers a lone "help" argument with its own
// help text.
class HintCheatConsoleTest : public hudtest::ConsoleFixture {
protected:
    // "echo" repeats its arguments, one line each; "fail" takes no arguments.
    void AddCommands()
    {
        // Any call other than "echo help" copies every word after the command name to the output,
        // one line each. A bare "echo" therefore returns no lines.
        console->AddCommand(u"echo", [](const Lines& words, Lines& out) {
            if (words.size() == 2 && words[1] == u"help") {
                out.push_back(u"echo WORDS: prints each word");
                return HintCheatConsole::kDone;
            }
            out.insert(out.end(), words.begin() + 1, words.end());
            return HintCheatConsole::kDone;
        });
        // The "never shown" line tests that output from a call that returns kWrongArguments is
        // dropped. The help branch also returns kWrongArguments, yet help still prints its lines.
        console->AddCommand(u"fail", [](const Lines& words, Lines& out) {
            if (words.size() == 2 && words[1] == u"help") {
                out.push_back(u"fail: always wrong");
                out.push_back(u"(really)");
                return HintCheatConsole::kWrongArguments;
            }
            out.push_back(u"never shown");
            return HintCheatConsole::kWrongArguments;
        });
    }
};

TEST_F(HintCheatConsoleTest, TypingTakesPrintableCharactersAndBackspace)
{
    // Tab, carriage return and DEL are dropped; space and letters are typed.
    for (char16_t ch : std::u16string(u"ab \tc\r\x7F"))
        console->OnConsoleChar(ch);
    EXPECT_EQ(Input(), u"ab c");
    // Character 8 deletes the last character.
    console->OnConsoleChar(8);
    EXPECT_EQ(Input(), u"ab ");
    for (int i = 0; i < 5; ++i)
        console->OnConsoleChar(8);
    EXPECT_EQ(Input(), u"") << "backspace on an empty line does nothing";
}

TEST_F(HintCheatConsoleTest, WordsAreRunsOfNonSpaces)
{
    // Only spaces separate words: the tab stays inside "a\tb". Blank input gives no words.
    const std::pair<std::u16string, Lines> cases[] = {
        {u"", {}},
        {u"    ", {}},
        {u"help", {u"help"}},
        {u"  help  ", {u"help"}},
        {u"a  b c", {u"a", u"b", u"c"}},
        {u"a\tb c", {u"a\tb", u"c"}},
    };
    for (const auto& [text, words] : cases)
        EXPECT_EQ(HintCheatConsole::SplitWords(text), words) << Zuvo::NarrowString(text);
}

TEST_F(HintCheatConsoleTest, EnterEchoesTheLineWithTheFirstOutputLine)
{
    AddCommands();
    struct Case {
        std::u16string line;
        Lines printed;
    };
    // The echo puts the typed line in brackets, then four spaces and the first output line;
    // further lines follow on their own. Matching is case-sensitive, so "Echo" is unknown. A line
    // of spaces has no words and is reported unknown, but it is still remembered.
    const Case cases[] = {
        {u"", {}},
        {u"   ", {u"[   ]    Unknown command"}},
        {u"nothing here", {u"[nothing here]    Unknown command"}},
        {u"Echo x", {u"[Echo x]    Unknown command"}},
        {u"echo", {u"[echo]    "}},
        {u"echo one two", {u"[echo one two]    one", u"two"}},
        {u"fail now", {u"[fail now]    Wrong arguments"}},
    };
    size_t historySize = 0;
    for (const Case& c : cases) {
        const size_t before = HintCheatConsole::GetOutput().size();
        Enter(c.line);
        const Lines& output = HintCheatConsole::GetOutput();
        EXPECT_EQ(Lines(output.begin() + static_cast<long>(before), output.end()), c.printed)
            << Zuvo::NarrowString(c.line);
        EXPECT_EQ(Input(), u"");
        if (!c.line.empty())
            ++historySize;
        EXPECT_EQ(HintCheatConsole::GetHistory().size(), historySize) << "an empty line is not remembered";
    }
    // The front of the history is the newest command.
    EXPECT_EQ(HintCheatConsole::GetHistory().front(), u"fail now");
}

TEST_F(HintCheatConsoleTest, HelpListsEveryCommandsHelpInNameOrder)
{
    Enter(u"help");
    EXPECT_EQ(HintCheatConsole::GetOutput(), Lines{u"[help]    "}) << "an empty table: only the echo";

    AddCommands();
    Enter(u"  help  ");
    // With commands added, help runs each one with "help" in name order and follows each one's
    // lines with a blank line. The earlier echo of the first "help" stays in the session output.
    EXPECT_EQ(HintCheatConsole::GetOutput(),
              (Lines{u"[help]    ", u"[  help  ]    ", u"echo WORDS: prints each word", u"", u"fail: always wrong",
                     u"(really)", u""}));
}

TEST_F(HintCheatConsoleTest, TheArrowsWalkTheTenNewestCommands)
{
    for (const char16_t* line : {u"first", u"second", u"third"})
        Enter(line);
    const int up = HintCheatConsole::kKeyUp;
    const int down = HintCheatConsole::kKeyDown;
    // Up from the newest walks back to "first", then to an empty line, then wraps to "third". Down
    // from "third" gives the empty line, then "first", then "second".
    const std::pair<int, std::u16string> walk[] = {
        {up, u"third"}, {up, u"second"}, {up, u"first"}, {up, u""}, {up, u"third"},
        {down, u""},    {down, u"first"}, {down, u"second"},
    };
    for (const auto& [key, shown] : walk) {
        console->OnConsoleKey(key);
        EXPECT_EQ(Input(), shown) << console->GetHistoryIndex();
    }
    console->OnConsoleKey(HintCheatConsole::kKeyEnter);
    EXPECT_EQ(console->GetHistoryIndex(), 1) << "running a line keeps the place in the history";

    // After 12 more commands, the history has more than ten entries. From the empty position, one
    // Down lands on index 9: cmd11 sits at 0, so index 9 holds cmd2.
    for (int i = 0; i < 12; ++i)
        Enter(u"cmd" + Zuvo::WidenString(std::to_string(i)));
    while (console->GetHistoryIndex() != -1)
        console->OnConsoleKey(up);
    console->OnConsoleKey(down);
    EXPECT_EQ(console->GetHistoryIndex(), 9);
    EXPECT_EQ(Input(), u"cmd2") << "the tenth newest of a longer history";
    console->OnConsoleKey(47); // other keys do nothing
    console->OnConsoleKey(HintCheatConsole::kKeyV); // V without Control types nothing
    EXPECT_EQ(Input(), u"cmd2");
}

TEST_F(HintCheatConsoleTest, OutputLinesStackUpwardFromTheInputLine)
{
    Enter(u"a");
    Enter(u"b");
    const auto& texts = console->GetLineTexts();
    // Each of the two unknown commands printed one line.
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0]->GetText(), u"[a]    Unknown command");
    // The input line sits at 360. The first output line is 20 above it, and the next one 20 higher
    // again.
    EXPECT_FLOAT_EQ(texts[0]->y, 340.0f);
    EXPECT_FLOAT_EQ(texts[1]->y, 320.0f);
    EXPECT_EQ(texts[1]->alignment, Zuvo::Text::kAlignLeft);
    EXPECT_EQ(texts[1]->color, (Zuvo::Color{200, 200, 200, 255}));
    EXPECT_EQ(texts[1]->parent, console);

    // A console of a later scene shows the same lines.
    NewScene();
    // Output and history belong to the session, not to a console, so a console built in a new
    // scene rebuilds the same two lines.
    auto* later = new hudtest::TestConsole(scene.get());
    later->RebuildConsoleLines();
    EXPECT_EQ(later->GetLineTexts().size(), 2u);
}

TEST_F(HintCheatConsoleTest, ClosingMovesThePanelAwayAndGivesTheSceneBack)
{
    scene->SetGuiLayerCount(3);
    console->CloseConsole();
    EXPECT_FALSE(console->IsConsoleOpen());
    // Closing sets the cursor back to the arrow at once.
    EXPECT_EQ(scene->GetCursorId(), u"ANIM_CURSOR_ARROW");
    Run(0.2f);
    // The GUI layers stay taken for at least 0.2 s and are released by 0.22 s.
    EXPECT_EQ(scene->GetGuiLayerCount(), 3);
    Run(0.02f);
    EXPECT_EQ(scene->GetGuiLayerCount(), 0);
    // The scene stops stepping the panel's layer as it arrives: its last frame may be missing.
    EXPECT_NEAR(console->y, -192.0f, 4.0f);
}

} // namespace
