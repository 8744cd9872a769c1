// A box's text shortened to a number of lines: a text that fits is only broken; a path too long for
// a line loses its middle, as little of it as the lines allow, before any line goes; then lines go
// from the middle, never from the first sentence or the last, with the mark standing for them.

#include "platform/MessageBoxShortening.h"
#include "tests/platform/CharacterCount.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace messageboxshortening {

using messageboxtests::CharacterCount;
using platform::FitIntoLines;
using platform::kLeftOutMark;

std::vector<std::string> LinesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// The text without what breaking it into lines puts in or takes out.
std::string Printed(std::string_view text)
{
    std::string printed;
    std::copy_if(text.begin(), text.end(), std::back_inserter(printed), [](char c) { return c != ' ' && c != '\n'; });
    return printed;
}

bool EndsWith(const std::string& text, const std::string& end)
{
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

std::string Repeated(const std::string& part, int times)
{
    std::string text;
    for (int i = 0; i < times; ++i)
        text += part;
    return text;
}

// Every line within the width and no more lines than allowed.
void ExpectWithin(const std::string& fitted, int widest, int mostLines)
{
    const std::vector<std::string> lines = LinesOf(fitted);
    EXPECT_LE(static_cast<int>(lines.size()), mostLines) << fitted;
    for (const std::string& line : lines)
        EXPECT_LE(CharacterCount(line), widest) << line;
}

TEST(MessageBoxShorteningTest, ATextThatFitsIsOnlyBroken)
{
    const std::string path = "/home/tess/" + Repeated("long-folder-name/", 6) + "User_0.xml";
    const std::string texts[] = {"Progress cannot be saved.", "Progress cannot be saved to " + path + ": Disk full.",
                                 "line one\nline two\nline three"};
    for (const std::string& text : texts) {
        const std::string broken = platform::BreakIntoLines(text, 24, CharacterCount);
        EXPECT_EQ(FitIntoLines(text, 24, static_cast<int>(LinesOf(broken).size()), CharacterCount), broken);
    }
}

// Paths that alone take more lines than the box has lose their middle: each keeps its beginning and
// its end around the mark, as much of both as fits, and nothing else of the text goes.
TEST(MessageBoxShorteningTest, APathTooLongLosesItsMiddleBeforeAnyLineGoes)
{
    const std::string home = "/home/" + Repeated("tessaly.vandermeer-okonkwo/", 40);
    const std::string file = home + ".local/share/ZuvoGames/Quintarra_Lumbrisk_ce/users/bcp/User_12_Slot_2.xml";
    struct Row {
        const char* name;
        std::string before;
        std::vector<std::string> paths;
        std::string after;
        int widest;
        int mostLines;
    };
    const Row rows[] = {
        {"one path", "Progress cannot be saved to", {file + ":"}, "File name too long. The game goes on.", 40, 12},
        {"one path on a narrow box", "Progress cannot be saved to", {file + ":"}, "File name too long.", 12, 9},
        {"two paths", "The player file", {home + "User_12.xml", home + "bcp/User_12.xml"}, "cannot be read, nor", 50, 14},
        {"a path with letters of other scripts", "Saved to",
         {"/home/" + Repeated("\xC3\xA9l\xC3\xA8ve-\xE6\x9D\xB1\xE4\xBA\xAC/", 30) + "User_0.xml."}, "", 30, 8},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::string text = row.before;
        for (const std::string& path : row.paths)
            text += " " + path + " " + row.after;
        const std::string fitted = FitIntoLines(text, row.widest, row.mostLines, CharacterCount);
        ExpectWithin(fitted, row.widest, row.mostLines);
        // No line went: the text reads as it was but for the middle of each path.
        std::string rest = Printed(fitted);
        ASSERT_EQ(rest.rfind(Printed(row.before), 0), 0u) << fitted;
        rest.erase(0, Printed(row.before).size());
        for (const std::string& path : row.paths) {
            const size_t mark = rest.find(kLeftOutMark);
            ASSERT_NE(mark, std::string::npos) << fitted;
            const size_t tailStart = mark + kLeftOutMark.size();
            const size_t after = row.after.empty() ? rest.size() : rest.find(Printed(row.after), tailStart);
            ASSERT_NE(after, std::string::npos) << fitted;
            const std::string head = rest.substr(0, mark);
            const std::string tail = rest.substr(tailStart, after - tailStart);
            EXPECT_EQ(path.rfind(head, 0), 0u) << head;
            EXPECT_TRUE(EndsWith(path, tail)) << tail;
            // The middle: as much of the beginning as of the end, give or take a character.
            EXPECT_LE(std::abs(CharacterCount(head) - CharacterCount(tail)), 1) << head << " | " << tail;
            // As much as the lines allow: more than a line's worth of the path stays.
            EXPECT_GT(CharacterCount(head) + CharacterCount(tail), row.widest) << fitted;
            rest.erase(0, after + Printed(row.after).size());
        }
        EXPECT_EQ(rest, "");
    }
}

// Whether the words, paths left out, stand in the text in their order.
bool ReadsInOrder(const std::string& kept, const std::string& sentence)
{
    std::istringstream words(sentence);
    size_t from = 0;
    for (std::string word; words >> word;) {
        if (word.find('/') != std::string::npos)
            continue;
        from = kept.find(word, from);
        if (from == std::string::npos)
            return false;
        from += word.size();
    }
    return true;
}

// A text of more lines than the box has, after its paths are as short as a line: lines from its
// middle go, the mark alone on a line in their place; the first sentence (what happened and why)
// and the last (what it means) stay whole, and so do the lines around them that fit.
TEST(MessageBoxShorteningTest, LinesGoFromTheMiddleAndTheFirstAndLastSentencesStay)
{
    std::string lines;
    for (int line = 2; line < 80; ++line)
        lines += "line " + std::to_string(line) + "\n";
    const std::string path = "/home/" + Repeated("tessaly.vandermeer-okonkwo/", 40) + "users/User_12.xml";
    struct Row {
        const char* name;
        std::string first;
        std::string middle;
        std::string last;
        int widest;
        int mostLines;
    };
    const Row rows[] = {
        {"eighty lines", "The reason comes first.", "\n" + lines, "What follows comes last.", 40, 10},
        {"sentences of several lines", "The first sentence says what happened and why, at some length.",
         " It goes on. " + Repeated("And on. ", 60), "The last one says what it means for the game, also long.", 16,
         12},
        {"paths too, and a question", "Why can " + path + " not be read?", " " + Repeated("Notice " + path + ". ", 20),
         "It is set aside in " + path + " and kept.", 30, 9},
        {"fewer than three lines allowed", "First.", "\n" + lines, "Last.", 20, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string fitted = FitIntoLines(row.first + row.middle + row.last, row.widest, row.mostLines, CharacterCount);
        const int allowed = std::max(row.mostLines, 3);
        ExpectWithin(fitted, row.widest, allowed);
        const std::vector<std::string> kept = LinesOf(fitted);
        EXPECT_EQ(static_cast<int>(kept.size()), allowed) << fitted;
        const auto mark = std::find(kept.begin(), kept.end(), std::string(kLeftOutMark));
        ASSERT_NE(mark, kept.end()) << fitted;
        std::string head;
        for (auto line = kept.begin(); line != mark; ++line)
            head += *line + " ";
        std::string tail;
        for (auto line = mark + 1; line != kept.end(); ++line)
            tail += *line + " ";
        // The text's own beginning and end, and every word of the two sentences between them.
        EXPECT_EQ(head.rfind(row.first.substr(0, row.first.find(' ')), 0), 0u) << fitted;
        EXPECT_TRUE(EndsWith(tail, row.last.substr(row.last.rfind(' ') + 1) + " ")) << fitted;
        EXPECT_TRUE(ReadsInOrder(head, row.first)) << fitted;
        EXPECT_TRUE(ReadsInOrder(tail, row.last)) << fitted;
    }
}

// Whatever the width and the number of lines, the shortened text keeps within both, never splits a
// UTF-8 character nor the mark (which read in halves would look like a full stop and a stray pair).
TEST(MessageBoxShorteningTest, EveryFitKeepsWithinTheBoxAndCharactersWhole)
{
    // Full stops only at the ends of sentences, so that a run of two shows a split mark.
    const std::string home = "/home/" + Repeated("\xC3\xA9l\xC3\xA8ve-vandermeer-okonkwo/", 20);
    const std::string notice = "The player Tessaly could not be read: " + home + "User_12 cannot be read: "
                               "Permission denied, and its backup " + home + "bcp/User_12 cannot be read: "
                               "Permission denied. The player is set aside in " + home + "damaged/ and the game goes on.";
    for (int widest = 4; widest <= 90; widest += 3) {
        for (int mostLines = 1; mostLines <= 30; mostLines += 2) {
            const std::string fitted = FitIntoLines(notice, widest, mostLines, CharacterCount);
            SCOPED_TRACE(std::to_string(widest) + " wide, " + std::to_string(mostLines) + " lines");
            ExpectWithin(fitted, widest, std::max(mostLines, 3));
            for (size_t at = 0; at < fitted.size(); ++at) {
                const bool continuation = (static_cast<unsigned char>(fitted[at]) & 0xC0) == 0x80;
                if (continuation)
                    ASSERT_TRUE(at > 0 && (static_cast<unsigned char>(fitted[at - 1]) & 0x80) != 0) << fitted;
            }
            for (const std::string& line : LinesOf(fitted)) {
                size_t run = 0;
                for (size_t at = 0; at <= line.size(); ++at) {
                    if (at < line.size() && line[at] == '.') {
                        ++run;
                        continue;
                    }
                    EXPECT_TRUE(run == 0 || run == 1 || run == kLeftOutMark.size()) << line;
                    run = 0;
                }
            }
        }
    }
}

} // namespace messageboxshortening
