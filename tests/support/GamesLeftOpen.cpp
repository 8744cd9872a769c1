/*
 * Writes and reads the list of games a walkthrough left open, one "<script line> <moment> <scene
 * key>" a line, and checks a set of segments against the segments that a sweep names.
 * UnsweptOpenGames parses each segment's text with ReadOpenGames and reports every problem it
 * finds rather than stopping at the first one.
 */
#include "tests/support/GamesLeftOpen.h"

#include <filesystem>
#include <sstream>

namespace testsupport {
namespace {

constexpr char kEntered[] = "entered";
constexpr char kItemIn[] = "item-in";

} // namespace

std::string GamesLeftOpenFile(const std::string& outputFolder)
{
    return (std::filesystem::path(outputFolder) / "games-left-open.txt").string();
}

std::string OpenGamesText(const std::vector<OpenGame>& games)
{
    std::string text;
    // For example, "12 entered ShipDeck", followed by a newline.
    for (const OpenGame& game : games)
        text += std::to_string(game.line) + " " + (game.itemIn ? kItemIn : kEntered) + " " + game.key + "\n";
    return text;
}

bool ReadOpenGames(const std::string& text, std::vector<OpenGame>& games, std::string& error)
{
    // Cleared first; after a failure, games keeps the lines read before the bad one.
    games.clear();
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        std::istringstream words(line);
        OpenGame game;
        std::string moment;
        std::string extra;
        // A missing word leaves line at 0 or a string empty, and a fourth word lands in extra: "12
        // entered" fails on the empty key, "12 entered A B" fails on the extra word, and a blank
        // line fails because line stays 0.
        words >> game.line >> moment >> game.key >> extra;
        if (game.line <= 0 || (moment != kEntered && moment != kItemIn) || game.key.empty() || !extra.empty()) {
            error = "line " + std::to_string(number) + ": \"" + line + "\" is not \"<script line> " + kEntered + "|" +
                    kItemIn + " <scene key>\"";
            return false;
        }
        game.itemIn = moment == kItemIn;
        games.push_back(std::move(game));
    }
    return true;
}

std::vector<std::string> UnsweptOpenGames(const std::vector<SegmentList>& segments,
                                          const std::set<std::string>& swept)
{
    std::vector<std::string> faults;
    for (const SegmentList& segment : segments) {
        // A segment without a list is reported and not checked any further.
        if (!segment.listed) {
            faults.push_back(segment.name + ": no list of the games it left open (has it run?)");
            continue;
        }
        std::vector<OpenGame> games;
        std::string error;
        if (!ReadOpenGames(segment.text, games, error)) {
            faults.push_back(segment.name + ": " + error);
            continue;
        }
        // A segment that left no game open, or one that a sweep names, needs nothing more.
        if (games.empty() || swept.count(segment.name))
            continue;
        std::string named;
        for (const OpenGame& game : games)
            named += (named.empty() ? "" : ", ") + game.key + " (line " + std::to_string(game.line) + ")";
        faults.push_back(segment.name + " leaves " + named + " open, but no script has `leave games of " +
                         segment.name + "`");
    }
    return faults;
}

} // namespace testsupport
