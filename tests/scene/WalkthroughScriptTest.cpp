// The walkthrough script format: what each command reads as, comments and blank lines, and the
// line-numbered errors for what does not read.

#include "tests/support/WalkthroughScript.h"

#include <gtest/gtest.h>

using testsupport::ParseWalkthrough;
using testsupport::WalkthroughStep;

namespace {

// Feeds one script that uses every command, then checks a sample of the steps it yields. The
// comment line and the blank line give no step, so the 56 source lines yield 54 steps. From the
// blank line onward, the step index is the source line minus 3.
TEST(WalkthroughScriptTest, EveryCommandReadsWithItsArguments)
{
    // Each command form sits on its own line ending in "\n". Only the step indexes checked below
    // depend on this order, so a new line added in the middle shifts every later index and the
    // expected count.
    const std::string script = "# a walkthrough\n"
                               "start main-menu\n"
                               "probe TEST-A TEST-B\n"
                               "\n"
                               "go TEST-A   # the first scene\n"
                               "click A_box_f\n"
                               "click A_box_f right\n"
                               "double-click A_box_f\n"
                               "drag A_box_f to A_shelf_f\n"
                               "drag A_box_f by -10 20.5\n"
                               "use key on A_door_f\n"
                               "wait 0.35\n"
                               "expect visible A_box_f\n"
                               "expect hidden A_box_s\n"
                               "expect scene TEST-A\n"
                               "expect scene-value isOpen true\n"
                               "expect global-value NAME two words\n"
                               "expect message can't open\n"
                               "expect no-messages\n"
                               "screenshot start\n"
                               "type Tess\n"
                               "key Return\n"
                               "pause\n"
                               "expect screen main-menu\n"
                               "expect end\n"
                               "expect user-file users/User_0.xml a name\n"
                               "set 2 IS_GAME_WIN_113 1\n"
                               "expect at HINT_ARROW 750 670.5\n"
                               "set 0 ENABLED_SMELL_TYPE_ID_4 true\n"
                               "remember users/User_0_Slot_1.xml\n"
                               "expect unchanged users/User_0_Slot_1.xml\n"
                               "give CH1-KNIFE\n"
                               "expect inventory CH1-KNIFE CH1-PIN\n"
                               "expect inventory none\n"
                               "click-at 369 560.5 on A_box_f\n"
                               "drag-at 330 200 on A_wheel_f to 280.5 250\n"
                               "expect on-screen A_box_f\n"
                               "expect hint A_door_f\n"
                               "expect legible \"text:Full screen\"\n"
                               "expect centred image:IMAGE_box on A_box_f\n"
                               "user-folder read-only\n"
                               "user-folder full\n"
                               "window-size 900 500\n"
                               "expect messages 1\n"
                               "point A_door_f\n"
                               "expect cursor IMAGE_NOT_CUSTOM_WALK_2\n"
                               "expect tutorial-arrow A_door_f\n"
                               "expect seen A_door_f on A_doorway_c\n"
                               "follow hint\n"
                               "follow hint through ways\n"
                               "follow hints to objective 55\n"
                               "follow hints to scene CH1-FairSquareNew\n"
                               "resume story_ch1_02_valerie\n"
                               "expect spaced TT_CONTINUE text:Options \"text:Game mode\"\n"
                               "kill during-save\n"
                               "leave games of story_ch2_08_kings_game\n";
    // Filled by ParseWalkthrough with one WalkthroughStep per line that holds a command.
    std::vector<WalkthroughStep> steps;
    // Receives the line-numbered message when a line does not read. Here it is streamed into the
    // assertion so that a failure shows which line broke.
    std::string error;
    // ASSERT rather than EXPECT, because the indexing below would run past the end of a short
    // vector if parsing failed.
    ASSERT_TRUE(ParseWalkthrough(script, steps, error)) << error;
    // 56 lines minus the opening comment and the one blank line gives 54. Every index checked
    // below is taken against this count.
    ASSERT_EQ(steps.size(), 54u);
    EXPECT_EQ(steps[0].command, "start");
    EXPECT_EQ(steps[1].command, "probe");
    // The command word is kept apart, so arguments hold only the words after it.
    EXPECT_EQ(steps[1].arguments, (std::vector<std::string>{"TEST-A", "TEST-B"}));
    EXPECT_EQ(steps[2].line, 5);
    // The text is the line with the trailing "# the first scene" and the blanks before it removed,
    // so comments can follow a command.
    EXPECT_EQ(steps[2].text, "go TEST-A");
    // Free text after a key is split at blanks into separate words ("two", "words"). For expect,
    // the form word ("global-value") is the first argument.
    EXPECT_EQ(steps[14].arguments, (std::vector<std::string>{"global-value", "NAME", "two", "words"}));
    EXPECT_EQ(steps[17].line, 20);
    EXPECT_EQ(steps[23].arguments, (std::vector<std::string>{"user-file", "users/User_0.xml", "a", "name"}));
    // set keeps its slot, key and value as plain strings, so "2" and "1" are not converted here.
    EXPECT_EQ(steps[24].arguments, (std::vector<std::string>{"2", "IS_GAME_WIN_113", "1"}));
    // Decimal coordinates such as "670.5" stay in the arguments as written.
    EXPECT_EQ(steps[25].arguments, (std::vector<std::string>{"at", "HINT_ARROW", "750", "670.5"}));
    EXPECT_EQ(steps[26].arguments, (std::vector<std::string>{"0", "ENABLED_SMELL_TYPE_ID_4", "true"}));
    // A step whose only argument is a path below the per-user folder; the slashes stay inside one
    // word.
    EXPECT_EQ(steps[27].command, "remember");
    EXPECT_EQ(steps[27].arguments, (std::vector<std::string>{"users/User_0_Slot_1.xml"}));
    EXPECT_EQ(steps[28].arguments, (std::vector<std::string>{"unchanged", "users/User_0_Slot_1.xml"}));
    EXPECT_EQ(steps[29].command, "give");
    // An inventory check lists each expected item as its own argument, in script order.
    EXPECT_EQ(steps[30].arguments, (std::vector<std::string>{"inventory", "CH1-KNIFE", "CH1-PIN"}));
    // Hyphenated command words read as one command, so "click-at" is not read as "click" plus
    // something.
    EXPECT_EQ(steps[32].command, "click-at");
    EXPECT_EQ(steps[32].arguments, (std::vector<std::string>{"369", "560.5", "on", "A_box_f"}));
    EXPECT_EQ(steps[33].command, "drag-at");
    // All seven words of drag-at come back in order, with the "on" and "to" markers among them.
    EXPECT_EQ(steps[33].arguments, (std::vector<std::string>{"330", "200", "on", "A_wheel_f", "to", "280.5", "250"}));
    EXPECT_EQ(steps[34].arguments, (std::vector<std::string>{"on-screen", "A_box_f"}));
    EXPECT_EQ(steps[35].arguments, (std::vector<std::string>{"hint", "A_door_f"}));
    // The double quotes are dropped and the blank inside them is kept, giving one argument
    // "text:Full screen".
    EXPECT_EQ(steps[36].arguments, (std::vector<std::string>{"legible", "text:Full screen"}));
    EXPECT_EQ(steps[37].arguments, (std::vector<std::string>{"centred", "image:IMAGE_box", "on", "A_box_f"}));
    // Step 39 is "user-folder full", the second of the two user-folder lines.
    EXPECT_EQ(steps[39].arguments, (std::vector<std::string>{"full"}));
    // window-size keeps its width and height as two separate strings.
    EXPECT_EQ(steps[40].arguments, (std::vector<std::string>{"900", "500"}));
    EXPECT_EQ(steps[42].command, "point");
    EXPECT_EQ(steps[42].arguments, (std::vector<std::string>{"A_door_f"}));
    EXPECT_EQ(steps[43].arguments, (std::vector<std::string>{"cursor", "IMAGE_NOT_CUSTOM_WALK_2"}));
    EXPECT_EQ(steps[44].arguments, (std::vector<std::string>{"tutorial-arrow", "A_door_f"}));
    EXPECT_EQ(steps[45].arguments, (std::vector<std::string>{"seen", "A_door_f", "on", "A_doorway_c"}));
    EXPECT_EQ(steps[46].command, "follow");
    // "follow hint through ways" keeps "hint" as the first argument, just as a bare "follow hint"
    // would.
    EXPECT_EQ(steps[47].arguments, (std::vector<std::string>{"hint", "through", "ways"}));
    EXPECT_EQ(steps[48].arguments, (std::vector<std::string>{"hints", "to", "objective", "55"}));
    EXPECT_EQ(steps[49].arguments, (std::vector<std::string>{"hints", "to", "scene", "CH1-FairSquareNew"}));
    EXPECT_EQ(steps[50].command, "resume");
    EXPECT_EQ(steps[50].arguments, (std::vector<std::string>{"story_ch1_02_valerie"}));
    // Quoted and unquoted shown things can be mixed on one spaced line; only the quoted one keeps
    // its inner blank.
    EXPECT_EQ(steps[51].arguments, (std::vector<std::string>{"spaced", "TT_CONTINUE", "text:Options", "text:Game mode"}));
    EXPECT_EQ(steps[52].command, "kill");
    EXPECT_EQ(steps[52].arguments, (std::vector<std::string>{"during-save"}));
    EXPECT_EQ(steps[53].command, "leave");
    // The last line of the script reads like any other, whether or not the script ends in a
    // newline.
    EXPECT_EQ(steps[53].arguments, (std::vector<std::string>{"games", "of", "story_ch2_08_kings_game"}));
}

// A chained script names the one whose per-user folder it starts on; no other start does.
TEST(WalkthroughScriptTest, AChainedScriptNamesTheScriptItStartsAfter)
{
    // Each pair holds a script and the name StartsAfter should give. The first script shows that a
    // comment and a blank line before "start after" still leave it as the first step. The empty
    // script and the scripts without "start after" give "".
    const std::pair<std::string, std::string> cases[] = {
        {"# the second part\n\nstart after story_ch1_01_port\nclick TT_PLAY\nkill\n", "story_ch1_01_port"},
        {"start main-menu\nkill\n", ""},
        {"start loading-screen\nclick LOADING_CLICK_ANYWHERE\n", ""},
        {"go TEST-A\n", ""},
        {"", ""},
    };
    // A fresh steps vector and error string per case, so no case sees what the previous one
    // parsed.
    for (const auto& [script, earlier] : cases) {
        std::vector<WalkthroughStep> steps;
        std::string error;
        // Even the empty script must parse successfully; it yields no steps.
        ASSERT_TRUE(ParseWalkthrough(script, steps, error)) << error;
        // The script is streamed so that a failed case names itself.
        EXPECT_EQ(testsupport::StartsAfter(steps), earlier) << script;
    }
}

// Resumes collects the argument of each "resume" step in script order and skips every other step,
// including the "follow hint" between them.
TEST(WalkthroughScriptTest, AScriptNamesTheScriptsItStartsTheGameAgainOn)
{
    std::vector<WalkthroughStep> steps;
    std::string error;
    ASSERT_TRUE(ParseWalkthrough("start after story_a\nresume story_b\nfollow hint\nresume story_c\n", steps, error))
        << error;
    // "start after story_a" does not count as a resume; it is reported only by StartsAfter.
    EXPECT_EQ(testsupport::Resumes(steps), (std::vector<std::string>{"story_b", "story_c"}));
    EXPECT_EQ(testsupport::StartsAfter(steps), "story_a");
    // With no "leave games of" step, LeavesGamesOf gives an empty list rather than failing.
    EXPECT_EQ(testsupport::LeavesGamesOf(steps), std::vector<std::string>{});
}

// A sweep names the scripts whose games left open it leaves again.
TEST(WalkthroughScriptTest, ASweepNamesTheScriptsWhoseGamesItLeaves)
{
    // Two sweeps with a resume between them, the second sweep followed by an "unbegun" list of
    // line numbers.
    std::vector<WalkthroughStep> steps;
    std::string error;
    ASSERT_TRUE(ParseWalkthrough("leave games of story_a\nresume story_b\nleave games of story_c unbegun 12 40\n",
                                 steps, error))
        << error;
    // LeavesGamesOf takes the script name after "games of" from each sweep, ignoring any "unbegun"
    // numbers after it.
    EXPECT_EQ(testsupport::LeavesGamesOf(steps), (std::vector<std::string>{"story_a", "story_c"}));
    // Those numbers stay in the arguments as strings for whoever runs the sweep.
    EXPECT_EQ(steps[2].arguments, (std::vector<std::string>{"games", "of", "story_c", "unbegun", "12", "40"}));
    // The resume between the sweeps is collected by Resumes and not mixed into LeavesGamesOf.
    EXPECT_EQ(testsupport::Resumes(steps), std::vector<std::string>{"story_b"});
}

// A replay may leave out what only looks at the screen, but never a step that moves the game on: a
// pointer's move, game time, or a check that waits for the strip.
TEST(WalkthroughScriptTest, OnlyTheLooksAtTheScreenChangeNothing)
{
    // Single lines without a trailing newline, each paired with what OnlyLooks should say. The
    // expect forms that read the game's state (inventory, scene, end) count as changing something,
    // like point, click and wait.
    const std::pair<const char*, bool> cases[] = {
        {"screenshot board", true},
        {"expect on-screen A_box_f", true},
        {"expect legible text:Music", true},
        {"expect centred text:Play on A_box_f", true},
        {"expect spaced TT_PLAY TT_EXIT", true},
        {"expect seen A_door_f on A_doorway_c", true},
        {"expect tutorial-arrow A_door_f", true},
        {"expect cursor hand", true},
        {"expect hint A_door_f", true},
        {"expect inventory CH1-KNIFE", false},
        {"expect scene TEST-A", false},
        {"expect end", false},
        {"point A_door_f", false},
        {"click A_box_f", false},
        {"wait 1", false},
    };
    // Each case is parsed on its own and must give exactly one step, which is then tested through
    // front().
    for (const auto& [line, looks] : cases) {
        std::vector<WalkthroughStep> steps;
        std::string error;
        ASSERT_TRUE(ParseWalkthrough(line, steps, error)) << error;
        // OnlyLooks judges a single parsed step, so it decides from the command and its first
        // argument.
        EXPECT_EQ(testsupport::OnlyLooks(steps.front()), looks) << line;
    }
}

// Blanks inside double quotes stay in one argument, while blanks outside quotes only separate
// words.
TEST(WalkthroughScriptTest, AQuotedWordKeepsItsBlanks)
{
    // The second line starts with a tab and a space, doubles the blank after "expect" and ends in
    // a blank. The third line opens a quote that never closes.
    const std::string script = "expect scene-value \"Color-3, 2\" 4\n"
                               "\t expect  global-value \"A  B\"   two words \n"
                               "expect message \"an unclosed  text\n";
    std::vector<WalkthroughStep> steps;
    std::string error;
    // An unclosed quote is not an error: all three lines must parse.
    ASSERT_TRUE(ParseWalkthrough(script, steps, error)) << error;
    ASSERT_EQ(steps.size(), 3u);
    // The comma and blank in "Color-3, 2" survive because they sit inside the quotes.
    EXPECT_EQ(steps[0].arguments, (std::vector<std::string>{"scene-value", "Color-3, 2", "4"}));
    EXPECT_EQ(steps[1].command, "expect");
    // Leading, doubled and trailing blanks give no empty arguments and do not hide the command
    // word.
    EXPECT_EQ(steps[1].arguments, (std::vector<std::string>{"global-value", "A  B", "two", "words"}));
    // An unclosed quote runs to the end of the line.
    EXPECT_EQ(steps[2].arguments, (std::vector<std::string>{"message", "an unclosed  text"}));
}

// Each bad script must fail with one exact message. An unknown command gets "unknown command" with
// the word in quotes. Any other bad line gets "line N: \"<text>\" does not read as <usage>", where
// N is the 1-based line of the first line that does not read.
TEST(WalkthroughScriptTest, WhatDoesNotReadIsReportedByLine)
{
    // Every form of expect shares this single usage string, so any malformed expect line reports
    // the whole list.
    const std::string expectUsage = "expect visible|hidden|on-screen|hint|tutorial-arrow <object id> | expect at <object id> <x> <y> | expect seen <object id> on <object id> | expect legible <shown thing> | expect centred <shown thing> on <object id> | expect spaced <shown thing> <shown thing>... | expect cursor arrow|hand|<picture id> | expect scene <key> | expect screen <name> | expect scene-value|global-value <key> <text> | expect message <text> | expect messages <count> | expect remark [<text key>] | expect no-messages | expect end | expect user-file <path> <text> | expect unchanged <path> | expect inventory <item>... | expect inventory none";
    const std::string clickAtUsage = "click-at <scene x> <scene y> on <object id>";
    const std::string dragAtUsage = "drag-at <scene x> <scene y> on <object id> to <scene x> <scene y>";
    const std::string setUsage = "set <save slot> <global key> <whole number>|true|false";
    const std::string startUsage = "start main-menu | start loading-screen | start after <script> (the first step only)";
    const std::string followUsage =
        "follow hint | follow hint through ways | follow hints to objective <id> | follow hints to scene <key>";
    const std::string leaveUsage = "leave games of <script> [unbegun <line>...]";
    const std::pair<std::string, std::string> cases[] = {
        {"go A\nfly away\n", "line 2: unknown command \"fly\""},
        {"go\n", "line 1: \"go\" does not read as go <scene key>"},
        {"go A B\n", "line 1: \"go A B\" does not read as go <scene key>"},
        {"click a left\n", "line 1: \"click a left\" does not read as click <object id> [right]"},
        {"drag a onto b\n", "line 1: \"drag a onto b\" does not read as drag <object id> to <object id> | drag <object id> by <dx> <dy>"},
        {"drag a by x 2\n", "line 1: \"drag a by x 2\" does not read as drag <object id> to <object id> | drag <object id> by <dx> <dy>"},
        {"use key at door\n", "line 1: \"use key at door\" does not read as use <inventory item> on <object id>"},
        {"click-at 369\n", "line 1: \"click-at 369\" does not read as " + clickAtUsage},
        {"click-at left 560 on a\n", "line 1: \"click-at left 560 on a\" does not read as " + clickAtUsage},
        // A point alone says nothing of what the player means to click there.
        {"click-at 369 560\n", "line 1: \"click-at 369 560\" does not read as " + clickAtUsage},
        {"click-at 369 560 at a\n", "line 1: \"click-at 369 560 at a\" does not read as " + clickAtUsage},
        {"drag-at 330 200 to 280 250\n", "line 1: \"drag-at 330 200 to 280 250\" does not read as " + dragAtUsage},
        {"drag-at 330 200 on a 280 250\n", "line 1: \"drag-at 330 200 on a 280 250\" does not read as " + dragAtUsage},
        {"drag-at 330 200 on a onto 280 250\n", "line 1: \"drag-at 330 200 on a onto 280 250\" does not read as " + dragAtUsage},
        {"drag-at 330 top on a to 280 250\n", "line 1: \"drag-at 330 top on a to 280 250\" does not read as " + dragAtUsage},
        {"drag-at 330 200 on a to 280 low\n", "line 1: \"drag-at 330 200 on a to 280 low\" does not read as " + dragAtUsage},
        {"wait soon\n", "line 1: \"wait soon\" does not read as wait <seconds>"},
        {"wait -1\n", "line 1: \"wait -1\" does not read as wait <seconds>"},
        {"expect shown a\n", "line 1: \"expect shown a\" does not read as " + expectUsage},
        {"expect\n", "line 1: \"expect\" does not read as " + expectUsage},
        {"expect legible\n", "line 1: \"expect legible\" does not read as " + expectUsage},
        {"expect centred a b\n", "line 1: \"expect centred a b\" does not read as " + expectUsage},
        {"expect centred a onto b\n", "line 1: \"expect centred a onto b\" does not read as " + expectUsage},
        {"expect spaced a\n", "line 1: \"expect spaced a\" does not read as " + expectUsage},
        {"go A\nstart main-menu\n", "line 2: \"start main-menu\" does not read as " + startUsage},
        {"start scenes\n", "line 1: \"start scenes\" does not read as " + startUsage},
        {"start after\n", "line 1: \"start after\" does not read as " + startUsage},
        {"start main-menu after\n", "line 1: \"start main-menu after\" does not read as " + startUsage},
        {"go A\nstart after ce_abbey\n", "line 2: \"start after ce_abbey\" does not read as " + startUsage},
        {"kill now\n", "line 1: \"kill now\" does not read as kill | kill during-save"},
        {"kill during-save now\n", "line 1: \"kill during-save now\" does not read as kill | kill during-save"},
        {"type it's\n", "line 1: \"type it's\" does not read as type <text without blanks or quotes>"},
        {"pause now\n", "line 1: \"pause now\" does not read as pause"},
        {"set two KEY 1\n", "line 1: \"set two KEY 1\" does not read as " + setUsage},
        {"set 2 KEY\n", "line 1: \"set 2 KEY\" does not read as " + setUsage},
        {"set 2 KEY yes\n", "line 1: \"set 2 KEY yes\" does not read as " + setUsage},
        {"give\n", "line 1: \"give\" does not read as give <inventory item>"},
        {"give a b\n", "line 1: \"give a b\" does not read as give <inventory item>"},
        {"expect inventory\n", "line 1: \"expect inventory\" does not read as " + expectUsage},
        {"expect end now\n", "line 1: \"expect end now\" does not read as " + expectUsage},
        {"expect remark TT_HINT_KEY_SCENE_NONE now\n",
         "line 1: \"expect remark TT_HINT_KEY_SCENE_NONE now\" does not read as " + expectUsage},
        {"expect user-file settings.xml\n", "line 1: \"expect user-file settings.xml\" does not read as " + expectUsage},
        {"expect scene-value key\n", "line 1: \"expect scene-value key\" does not read as " + expectUsage},
        {"expect at HINT_ARROW 750\n", "line 1: \"expect at HINT_ARROW 750\" does not read as " + expectUsage},
        {"expect at HINT_ARROW left 670\n", "line 1: \"expect at HINT_ARROW left 670\" does not read as " + expectUsage},
        {"expect unchanged a b\n", "line 1: \"expect unchanged a b\" does not read as " + expectUsage},
        {"expect on-screen\n", "line 1: \"expect on-screen\" does not read as " + expectUsage},
        {"expect hint a b\n", "line 1: \"expect hint a b\" does not read as " + expectUsage},
        {"expect tutorial-arrow\n", "line 1: \"expect tutorial-arrow\" does not read as " + expectUsage},
        // A picture is seen somewhere: the step says where.
        {"expect seen a\n", "line 1: \"expect seen a\" does not read as " + expectUsage},
        {"expect seen a b\n", "line 1: \"expect seen a b\" does not read as " + expectUsage},
        {"expect seen a onto b\n", "line 1: \"expect seen a onto b\" does not read as " + expectUsage},
        {"start loading\n", "line 1: \"start loading\" does not read as " + startUsage},
        {"remember\n", "line 1: \"remember\" does not read as remember <path below the per-user folder>"},
        {"user-folder gone\n", "line 1: \"user-folder gone\" does not read as user-folder read-only|full"},
        {"window-size 900\n", "line 1: \"window-size 900\" does not read as window-size <width> <height>"},
        {"window-size 0 500\n", "line 1: \"window-size 0 500\" does not read as window-size <width> <height>"},
        {"expect messages some\n", "line 1: \"expect messages some\" does not read as " + expectUsage},
        {"follow\n", "line 1: \"follow\" does not read as " + followUsage},
        {"follow the hint\n", "line 1: \"follow the hint\" does not read as " + followUsage},
        {"follow hint through\n", "line 1: \"follow hint through\" does not read as " + followUsage},
        {"follow hint along ways\n", "line 1: \"follow hint along ways\" does not read as " + followUsage},
        {"follow hints to objective\n", "line 1: \"follow hints to objective\" does not read as " + followUsage},
        {"follow hints to objective lock\n", "line 1: \"follow hints to objective lock\" does not read as " + followUsage},
        {"follow hint to objective 55\n", "line 1: \"follow hint to objective 55\" does not read as " + followUsage},
        {"resume\n", "line 1: \"resume\" does not read as resume <script>"},
        {"resume a b\n", "line 1: \"resume a b\" does not read as resume <script>"},
        {"leave games story_a\n", "line 1: \"leave games story_a\" does not read as " + leaveUsage},
        {"leave game of story_a\n", "line 1: \"leave game of story_a\" does not read as " + leaveUsage},
        {"leave games of\n", "line 1: \"leave games of\" does not read as " + leaveUsage},
        {"leave games of a b\n", "line 1: \"leave games of a b\" does not read as " + leaveUsage},
        {"leave games of a unbegun\n", "line 1: \"leave games of a unbegun\" does not read as " + leaveUsage},
        {"leave games of a unbegun 12 b\n", "line 1: \"leave games of a unbegun 12 b\" does not read as " + leaveUsage},
        {"leave games of a unbegun 0\n", "line 1: \"leave games of a unbegun 0\" does not read as " + leaveUsage},
        {"leave games of a unbegun 1.5\n", "line 1: \"leave games of a unbegun 1.5\" does not read as " + leaveUsage},
    };
    // Fresh steps and error per case, so a message left by one case cannot satisfy the next.
    for (const auto& [script, message] : cases) {
        std::vector<WalkthroughStep> steps;
        std::string error;
        // EXPECT rather than ASSERT, so every bad script is checked even after one case goes
        // wrong.
        EXPECT_FALSE(ParseWalkthrough(script, steps, error)) << script;
        // The whole message is compared, so the line number, the quoted text and the usage wording
        // must all match exactly.
        EXPECT_EQ(error, message) << script;
    }
}

} // namespace
