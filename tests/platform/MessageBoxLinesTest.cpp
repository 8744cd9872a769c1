// A box's text broken to fit a width: at spaces, a long path after its separators, a part of it
// still too long between characters (never inside a UTF-8 character or the left-out mark), the
// text's own line breaks kept.

#include "platform/MessageBoxLines.h"
#include "tests/platform/CharacterCount.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

using messageboxtests::CharacterCount;

TEST(MessageBoxLinesTest, BreaksAtSpacesThenInsidePathsThenBetweenCharacters)
{
    struct Row {
        const char* name;
        const char* text;
        int widest;
        const char* lines;
    };
    const Row rows[] = {
        {"fits", "Progress cannot be saved.", 40, "Progress cannot be saved."},
        {"at spaces", "aaa bbb ccc", 7, "aaa bbb\nccc"},
        {"a word that fits exactly", "aaaa bbbb", 4, "aaaa\nbbbb"},
        {"runs of spaces", "aa   bb  ", 5, "aa bb"},
        {"a path after its separators", "kept as /home/tess/.local/share/x.xml.", 12,
         "kept as\n/home/tess/\n.local/\nshare/x.xml."},
        {"the next word after a path", "/aa/bb/cc is gone", 7, "/aa/bb/\ncc is\ngone"},
        {"a part too long between characters", "abcdefghij", 4, "abcd\nefgh\nij"},
        {"a path part too long", "/a/bcdefgh/i", 4, "/a/\nbcde\nfgh/\ni"},
        {"UTF-8 characters whole", "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9", 2,
         "\xC3\xA9\xC3\xA9\n\xC3\xA9\xC3\xA9\n\xC3\xA9"},
        {"own breaks and an empty line kept", "aa bb\n\ncc", 2, "aa\nbb\n\ncc"},
        {"the left-out mark whole", "ab...cd", 3, "ab\n...\ncd"},
        {"no width", "aaa bbb", 0, "aaa bbb"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(platform::BreakIntoLines(row.text, row.widest, CharacterCount), row.lines) << row.name;
}

// A notice of the game with a long home folder, at every width from a few characters up: no line
// is wider than the width, and no character is lost or added but the breaks.
TEST(MessageBoxLinesTest, EveryLineFitsAndNothingIsLost)
{
    const std::string notice =
        "A save could not be read: /home/tessaly.vandermeer-okonkwo/.local/share/ZuvoGames/Quintarra_Lumbrisk_ce/"
        "users/User_12_Slot_2.xml is not a whole profile, and there is no earlier save of it. That part of the game "
        "starts anew; the damaged one is kept as /home/tessaly.vandermeer-okonkwo/.local/share/ZuvoGames/"
        "Quintarra_Lumbrisk_ce/users/damaged/User_12_Slot_2.xml.13.";
    auto withoutBreaks = [](std::string text) {
        std::string kept;
        for (const char c : text)
            if (c != ' ' && c != '\n')
                kept.push_back(c);
        return kept;
    };
    for (int widest = 3; widest <= 120; ++widest) {
        const std::string broken = platform::BreakIntoLines(notice, widest, CharacterCount);
        std::istringstream lines(broken);
        for (std::string line; std::getline(lines, line);)
            EXPECT_LE(CharacterCount(line), widest) << widest << ": " << line;
        EXPECT_EQ(withoutBreaks(broken), withoutBreaks(notice)) << widest;
    }
}

} // namespace
