/*
 * Parses walkthrough script text into steps and answers questions about steps already parsed.
 * ParseWalkthrough reads the text a line at a time. For each line it cuts off any comment, splits
 * the rest into words and looks up the first word in the command table of Shapes. It then checks
 * the word count and fixed keywords against that Shape, and finally ArgumentsFit runs the checks
 * that counts cannot express. The first line that fails stops the parse with an error naming its
 * number and the command's usage. The query functions below index step arguments without checking
 * sizes, relying on the counts the parser enforced.
 */
#include "tests/support/WalkthroughScript.h"

#include <algorithm>
#include <set>
#include <cstdlib>
#include <sstream>

namespace testsupport {
namespace {

// A command's shape: its name, the fewest and most words after it (-1: any number), and the words
// that must stand at fixed places after it.
struct Shape {
    const char* command;
    int fewest;
    int most;
    // Pairs of a place among the words after the command and the word that must stand there, such
    // as {2, "on"} for click-at.
    std::vector<std::pair<int, const char*>> keywords;
    // The usage text quoted in the parse error for this command.
    const char* usage;
};

// Built once on first call; the parser searches it by command name.
const std::vector<Shape>& Shapes()
{
    static const std::vector<Shape> shapes = {
        {"start", 1, 2, {}, "start main-menu | start loading-screen | start after <script> (the first step only)"},
        {"resume", 1, 1, {}, "resume <script>"},
        {"leave", 3, -1, {{0, "games"}, {1, "of"}}, "leave games of <script> [unbegun <line>...]"},
        {"follow", 1, 4, {}, "follow hint | follow hint through ways | follow hints to objective <id> | follow hints to scene <key>"},
        {"probe", 1, -1, {}, "probe <scene key>..."},
        {"go", 1, 1, {}, "go <scene key>"},
        {"click", 1, 2, {}, "click <object id> [right]"},
        {"double-click", 1, 1, {}, "double-click <object id>"},
        {"point", 1, 1, {}, "point <object id>"},
        {"click-at", 4, 4, {{2, "on"}}, "click-at <scene x> <scene y> on <object id>"},
        {"drag", 3, 4, {}, "drag <object id> to <object id> | drag <object id> by <dx> <dy>"},
        {"drag-at", 7, 7, {{2, "on"}, {4, "to"}}, "drag-at <scene x> <scene y> on <object id> to <scene x> <scene y>"},
        {"use", 3, 3, {{1, "on"}}, "use <inventory item> on <object id>"},
        {"type", 1, 1, {}, "type <text without blanks or quotes>"},
        {"key", 1, 1, {}, "key <key name>"},
        {"pause", 0, 0, {}, "pause"},
        {"wait", 1, 1, {}, "wait <seconds>"},
        {"set", 3, 3, {}, "set <save slot> <global key> <whole number>|true|false"},
        {"remember", 1, 1, {}, "remember <path below the per-user folder>"},
        {"give", 1, 1, {}, "give <inventory item>"},
        {"expect", 1, -1, {}, "expect visible|hidden|on-screen|hint|tutorial-arrow <object id> | "
                              "expect at <object id> <x> <y> | expect seen <object id> on <object id> | "
                              "expect legible <shown thing> | expect centred <shown thing> on <object id> | "
                              "expect spaced <shown thing> <shown thing>... | "
                              "expect cursor arrow|hand|<picture id> | "
                              "expect scene <key> | expect screen <name> | "
                              "expect scene-value|global-value <key> <text> | expect message <text> | expect messages <count> | "
                              "expect remark [<text key>] | expect no-messages | expect end | expect user-file <path> <text> | "
                              "expect unchanged <path> | expect inventory <item>... | expect inventory none"},
        {"screenshot", 1, 1, {}, "screenshot <name>"},
        {"kill", 0, 1, {}, "kill | kill during-save"},
        {"user-folder", 1, 1, {}, "user-folder read-only|full"},
        {"window-size", 2, 2, {}, "window-size <width> <height>"},
    };
    return shapes;
}

bool IsNumber(const std::string& word)
{
    // strtod reads the longest numeric prefix, so the word counts as a number only when nothing is
    // left over: "12" and "-2.5" pass, "12x" and "" fail.
    char* end = nullptr;
    std::strtod(word.c_str(), &end);
    return !word.empty() && *end == '\0';
}

// The checks a shape's counts cannot express.
bool ArgumentsFit(const WalkthroughStep& step)
{
    // Runs only after the shape's counts passed (the || at the parse check short-circuits), so
    // every index used below is within the argument list.
    const std::vector<std::string>& a = step.arguments;
    if (step.command == "start")
        return (a.size() == 1 && (a[0] == "main-menu" || a[0] == "loading-screen")) || (a.size() == 2 && a[0] == "after");
    if (step.command == "click")
        return a.size() == 1 || a[1] == "right";
    if (step.command == "click-at")
        return IsNumber(a[0]) && IsNumber(a[1]);
    if (step.command == "drag")
        return (a.size() == 3 && a[1] == "to") || (a.size() == 4 && a[1] == "by" && IsNumber(a[2]) && IsNumber(a[3]));
    if (step.command == "drag-at")
        return IsNumber(a[0]) && IsNumber(a[1]) && IsNumber(a[5]) && IsNumber(a[6]);
    if (step.command == "kill")
        return a.empty() || a[0] == "during-save";
    if (step.command == "leave") {
        // Digits only and above zero: "0" and "" fail, "12" passes.
        const auto isLine = [](const std::string& line) {
            return line.find_first_not_of("0123456789") == std::string::npos && std::atoi(line.c_str()) > 0;
        };
        // Either exactly "games of <script>", or "unbegun" at the fourth place followed by at
        // least one line number; a bare trailing "unbegun" fails.
        return a.size() == 3 || (a.size() > 4 && a[3] == kUnbegunMoment && std::all_of(a.begin() + 4, a.end(), isLine));
    }
    if (step.command == "follow")
        return (a.size() == 1 && a[0] == "hint") ||
               (a.size() == 3 && a[0] == "hint" && a[1] == "through" && a[2] == "ways") ||
               (a.size() == 4 && a[0] == "hints" && a[1] == "to" &&
                ((a[2] == "objective" && IsNumber(a[3])) || a[2] == "scene"));
    if (step.command == "user-folder")
        return a[0] == "read-only" || a[0] == "full";
    if (step.command == "window-size")
        return IsNumber(a[0]) && IsNumber(a[1]) && std::atoi(a[0].c_str()) > 0 && std::atoi(a[1].c_str()) > 0;
    if (step.command == "wait")
        return IsNumber(a[0]) && std::strtod(a[0].c_str(), nullptr) >= 0.0;
    if (step.command == "type")
        return a[0].find_first_of("'\"") == std::string::npos;
    if (step.command == "set")
        return IsNumber(a[0]) && (IsNumber(a[2]) || a[2] == "true" || a[2] == "false");
    if (step.command == "expect") {
        // Sizes here count the kind word itself, so "expect scene X" has size 2.
        const std::string& what = a[0];
        if (what == "visible" || what == "hidden" || what == "scene" || what == "screen" || what == "unchanged" ||
            what == "on-screen" || what == "hint" || what == "tutorial-arrow" || what == "cursor")
            return a.size() == 2;
        if (what == "seen")
            return a.size() == 4 && a[2] == "on";
        if (what == "at")
            return a.size() == 4 && IsNumber(a[2]) && IsNumber(a[3]);
        if (what == "legible")
            return a.size() == 2;
        if (what == "centred")
            return a.size() == 4 && a[2] == "on";
        if (what == "spaced")
            return a.size() >= 3;
        if (what == "scene-value" || what == "global-value" || what == "user-file")
            return a.size() >= 3;
        if (what == "remark")
            return a.size() <= 2;
        if (what == "end")
            return a.size() == 1;
        // Any text, or none at all, is accepted for a message.
        if (what == "message")
            return true;
        if (what == "messages")
            return a.size() == 2 && IsNumber(a[1]);
        if (what == "inventory")
            return a.size() >= 2;
        // An unknown kind fails here, since only a lone "no-messages" passes this last test.
        return what == "no-messages" && a.size() == 1;
    }
    // Commands with no further rule pass on their counts alone.
    return true;
}

// The words of a line, parted by blanks; a word in double quotes keeps its blanks (a profile key
// such as "Color-3, 2") and loses its quotes. An unclosed quote runs to the end of the line.
std::vector<std::string> SplitWords(const std::string& text)
{
    constexpr const char* kBlanks = " \t\r";
    std::vector<std::string> words;
    size_t at = 0;
    // A quote opens a quoted word only at the start of a word. In `"ab"cd` the scan resumes right
    // after the closing quote, giving the words "ab" and "cd".
    while ((at = text.find_first_not_of(kBlanks, at)) != std::string::npos) {
        const bool quoted = text[at] == '"';
        const size_t begin = quoted ? at + 1 : at;
        const size_t end = quoted ? text.find('"', begin) : text.find_first_of(kBlanks, begin);
        words.push_back(text.substr(begin, end == std::string::npos ? std::string::npos : end - begin));
        // Steps past the closing quote so it is not read as the start of another word.
        at = end == std::string::npos ? text.size() : end + (quoted ? 1 : 0);
    }
    return words;
}

// The scripts that the steps of the command name by their argument at the place, in order.
std::vector<std::string> ScriptsNamed(const std::vector<WalkthroughStep>& steps, const std::string& command, size_t place)
{
    std::vector<std::string> scripts;
    for (const WalkthroughStep& step : steps)
        if (step.command == command)
            scripts.push_back(step.arguments[place]);
    return scripts;
}

} // namespace

bool ParseWalkthrough(const std::string& script, std::vector<WalkthroughStep>& steps, std::string& error)
{
    // On failure the vector still holds the steps parsed before the bad line.
    steps.clear();
    std::istringstream lines(script);
    std::string raw;
    // Numbers count every line, blank and comment-only ones included, so errors match the file.
    for (int number = 1; std::getline(lines, raw); ++number) {
        // A '#' cuts the line wherever it stands, even inside a quoted word.
        const std::string text = raw.substr(0, raw.find('#'));
        std::vector<std::string> words = SplitWords(text);
        if (words.empty())
            continue;
        WalkthroughStep step;
        step.line = number;
        step.command = words.front();
        step.arguments.assign(words.begin() + 1, words.end());
        // Words were found, so a non-blank character exists and the trim start is never npos.
        step.text = text.substr(text.find_first_not_of(" \t"));
        // Also drops a trailing '\r' left by CRLF line endings.
        step.text.erase(step.text.find_last_not_of(" \t\r") + 1);
        const Shape* shape = nullptr;
        // Linear search; with two entries of the same name the last would win.
        for (const Shape& candidate : Shapes())
            if (step.command == candidate.command)
                shape = &candidate;
        if (!shape) {
            error = "line " + std::to_string(number) + ": unknown command \"" + step.command + "\"";
            return false;
        }
        const int count = static_cast<int>(step.arguments.size());
        // A negative most means any number of words.
        bool fits = count >= shape->fewest && (shape->most < 0 || count <= shape->most);
        for (const auto& [place, keyword] : shape->keywords)
            fits = fits && count > place && step.arguments[static_cast<size_t>(place)] == keyword;
        // A start is refused anywhere but as the first step.
        if (!fits || !ArgumentsFit(step) || (step.command == "start" && !steps.empty())) {
            error = "line " + std::to_string(number) + ": \"" + step.text + "\" does not read as " + shape->usage;
            return false;
        }
        steps.push_back(std::move(step));
    }
    return true;
}

bool OnlyLooks(const WalkthroughStep& step)
{
    static const std::set<std::string> looks = {"on-screen", "legible", "centred",      "spaced",
                                                "seen",      "cursor",  "tutorial-arrow", "hint"};
    // Parsing guarantees an expect step has at least one argument, so arguments[0] is safe here.
    return step.command == "screenshot" || (step.command == "expect" && looks.count(step.arguments[0]) > 0);
}

bool MountsUserFolder(const std::vector<WalkthroughStep>& steps)
{
    return std::any_of(steps.begin(), steps.end(), [](const WalkthroughStep& step) { return step.command == "user-folder"; });
}

std::vector<std::string> Resumes(const std::vector<WalkthroughStep>& steps)
{
    return ScriptsNamed(steps, "resume", 0);
}

std::vector<std::string> LeavesGamesOf(const std::vector<WalkthroughStep>& steps)
{
    return ScriptsNamed(steps, "leave", 2);
}

std::string StartsAfter(const std::vector<WalkthroughStep>& steps)
{
    // A "start after" step always has two words, so arguments[1] exists.
    if (steps.empty() || steps.front().command != "start" || steps.front().arguments[0] != "after")
        return {};
    return steps.front().arguments[1];
}

} // namespace testsupport
