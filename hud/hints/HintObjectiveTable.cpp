/*
 * Parses the objective table line by line: each line is split on tabs, checked field by field,
 * then checked for its id range and for an id already taken. A bad line becomes a problem string
 * with its line number and is dropped, while good lines are kept in order. CheckPrerequisites is a
 * separate pass over the kept rows, so it can only see links between rows that parsed.
 */
#include "hud/hints/HintObjectiveTable.h"

#include "app/TextTools.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <optional>

namespace Zuvo {
namespace {

constexpr std::string_view kNone = "-";
constexpr std::string_view kPlaceholder = "?";
constexpr size_t kFieldCount = 9;
// The game led back into, after the key.
constexpr size_t kFieldCountWithGame = 10;

// Empty parts are kept: "a,,b" gives three parts and "" gives one empty part, so every caller can
// read element 0.
std::vector<std::string_view> Split(std::string_view text, char separator)
{
    std::vector<std::string_view> parts;
    size_t start = 0;
    for (;;) {
        const size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos)
            return parts;
        start = end + 1;
    }
}

template <typename Number>
std::optional<Number> ParseNumber(std::string_view text)
{
    Number value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // The whole text must be consumed: "", "12x" and " 3" are all refused, as is a value
    // from_chars reports out of range.
    if (text.empty() || error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

std::optional<FPoint> ParsePoint(std::string_view text)
{
    // "10.5,20" gives {10.5, 20}; "10" and "1,2,3" are refused.
    const std::vector<std::string_view> xy = Split(text, ',');
    if (xy.size() != 2)
        return std::nullopt;
    const std::optional<float> x = ParseNumber<float>(xy[0]);
    const std::optional<float> y = ParseNumber<float>(xy[1]);
    if (!x || !y)
        return std::nullopt;
    return FPoint{*x, *y};
}

// Whether a list of (close-up, value) entries has one for the close-up.
template <typename Entries>
bool NamesCloseUp(const Entries& entries, const std::string& closeUp)
{
    return std::any_of(entries.begin(), entries.end(), [&](const auto& entry) { return entry.first == closeUp; });
}

// The scene's object first, then "closeUp=object" for close-ups the row has a point entry for.
// Empty on success, else what is wrong with the field.
std::string ParseObjects(std::string_view field, HintObjectiveRow& row)
{
    // "-" leaves row.object and the close-up objects empty.
    if (field == kNone)
        return {};
    const std::vector<std::string_view> parts = Split(field, ';');
    if (parts[0].empty() || parts[0].find('=') != std::string_view::npos)
        return "the objects do not begin with the scene's object";
    row.object = std::string(parts[0]);
    for (size_t i = 1; i < parts.size(); ++i) {
        const size_t equals = parts[i].find('=');
        // Refuses "=obj", "cu" and "cu=": both sides of the equals sign must be non-empty.
        if (equals == 0 || equals == std::string_view::npos || equals + 1 == parts[i].size())
            return "a close-up object is not \"closeUp=object\"";
        std::string closeUp(parts[i].substr(0, equals));
        // This relies on the close-up points field being parsed before the objects field in
        // ParseRow.
        if (!NamesCloseUp(row.closeUpPoints, closeUp))
            return "close-up " + closeUp + " has an object but no point entry";
        if (NamesCloseUp(row.closeUpObjects, closeUp))
            return "close-up " + closeUp + " has two objects";
        row.closeUpObjects.emplace_back(std::move(closeUp), std::string(parts[i].substr(equals + 1)));
    }
    return {};
}

// Empty on success, else what is wrong with the line.
std::string ParseRow(std::string_view line, HintObjectiveRow& row)
{
    const std::vector<std::string_view> fields = Split(line, '\t');
    // The optional tenth field is the only accepted variation; a stray tab anywhere changes the
    // count and rejects the line.
    if (fields.size() != kFieldCount && fields.size() != kFieldCountWithGame)
        return "expected " + std::to_string(kFieldCount) + " or " + std::to_string(kFieldCountWithGame) +
               " fields, found " + std::to_string(fields.size());
    const std::optional<int> id = ParseNumber<int>(fields[0]);
    if (!id)
        return "the id is not a number";
    row.id = *id;
    if (fields[1].empty())
        return "no scene";
    row.scene = WidenString(std::string(fields[1]));

    // "?" takes the fixed placeholder point and sets the flag so later code knows the point comes
    // from the object.
    if (fields[2] == kPlaceholder) {
        row.point = HintObjectiveTable::kPlaceholderPoint;
        row.pointIsPlaceholder = true;
    } else if (const std::optional<FPoint> point = ParsePoint(fields[2])) {
        row.point = *point;
    } else {
        return "the point is not \"x,y\"";
    }

    // Only exactly "0" or "1" is accepted; "true" or " 1" is a malformed line.
    if (fields[3] != "0" && fields[3] != "1")
        return "done by default is not 0 or 1";
    row.doneByDefault = fields[3] == "1";

    // An empty field is an error, "-" means no item and leaves requiredItem empty, and "?" is
    // refused.
    if (fields[4].empty())
        return "empty required item";
    if (fields[4] == kPlaceholder)
        return "the required item is unknown";
    if (fields[4] != kNone)
        row.requiredItem = WidenString(std::string(fields[4]));

    if (fields[5] == kPlaceholder)
        return "the prerequisites are unknown";
    if (fields[5] != kNone) {
        // "3,7" gives {3, 7}; "3,,7" fails on the empty part between the commas.
        for (std::string_view text : Split(fields[5], ',')) {
            const std::optional<int> prerequisite = ParseNumber<int>(text);
            if (!prerequisite)
                return "a prerequisite is not a number";
            row.prerequisites.push_back(*prerequisite);
        }
    }

    if (fields[6] != kNone) {
        for (std::string_view entry : Split(fields[6], ';')) {
            const size_t equals = entry.find('=');
            if (equals == 0 || equals == std::string_view::npos)
                return "a close-up point is not \"closeUp=x,y\"";
            const std::string closeUp(entry.substr(0, equals));
            const std::string_view value = entry.substr(equals + 1);
            // "cu1=?" stores the placeholder point and lists cu1; "cu1=10,20" stores the parsed
            // point.
            const bool placeholder = value == kPlaceholder;
            const std::optional<FPoint> point = placeholder ? HintObjectiveTable::kPlaceholderPoint : ParsePoint(value);
            if (!point)
                return "a close-up point is not \"closeUp=x,y\"";
            if (placeholder)
                row.closeUpsWithPlaceholderPoint.push_back(closeUp);
            row.closeUpPoints.emplace_back(closeUp, *point);
        }
    }
    if (std::string problem = ParseObjects(fields[7], row); !problem.empty())
        return problem;
    // Any text, the empty string included, is taken as the key.
    row.key = WidenString(std::string(fields[8]));
    if (fields.size() == kFieldCountWithGame) {
        if (fields[9].empty())
            return "empty game";
        // A tenth field of "-" keeps the row a story objective, just as a nine-field line does.
        if (fields[9] != kNone)
            row.gameLedBackInto = WidenString(std::string(fields[9]));
    }
    return {};
}

// The story's objectives keep to 0..544, and the ways back into games to the ids after them.
std::string IdProblem(const HintObjectiveRow& row)
{
    const std::string id = "id " + std::to_string(row.id);
    const int count = HintObjectiveTable::kObjectiveCount;
    // Id 545 with no game and id 10 with a game are both refused; any id from 545 up with a game
    // passes, and a negative id always fails.
    if (row.gameLedBackInto.empty() && (row.id < 0 || row.id >= count))
        return id + " is outside 0.." + std::to_string(count - 1) + " and leads back into no game";
    if (!row.gameLedBackInto.empty() && row.id < count)
        return id + " leads back into a game but is below " + std::to_string(count);
    return {};
}

} // namespace

bool HintObjectiveTable::Parse(std::string_view text)
{
    // A new parse replaces the previous rows and problems.
    rows_.clear();
    problems_.clear();
    // Records the first accepted line of each id; an id on a rejected line is not recorded, so a
    // later valid line with it is kept.
    std::map<int, int> lineOfId;
    int lineNumber = 0;
    for (std::string_view line : Split(text, '\n')) {
        ++lineNumber;
        // Strips the carriage return of CRLF line ends before the comment and empty checks.
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (line.empty() || line.front() == '#')
            continue;
        HintObjectiveRow row;
        std::string problem = ParseRow(line, row);
        if (problem.empty())
            problem = IdProblem(row);
        // The duplicate check runs last, so the line reported is the later one and the first row
        // stays.
        if (problem.empty() && lineOfId.count(row.id))
            problem = "id " + std::to_string(row.id) + " was given on line " + std::to_string(lineOfId[row.id]);
        if (!problem.empty()) {
            problems_.push_back("line " + std::to_string(lineNumber) + ": " + problem);
            continue;
        }
        lineOfId[row.id] = lineNumber;
        rows_.push_back(std::move(row));
    }
    // Rows that parsed stay in rows_ even when this returns false.
    return problems_.empty();
}

std::vector<std::string> HintObjectiveTable::CheckPrerequisites() const
{
    std::map<int, const HintObjectiveRow*> byId;
    // Ids are unique after Parse, so each entry points at exactly one row.
    for (const HintObjectiveRow& row : rows_)
        byId[row.id] = &row;
    std::vector<std::string> problems;
    for (const HintObjectiveRow& row : rows_)
        for (int prerequisite : row.prerequisites) {
            // Self-links and unknown ids are reported here and skipped in the walk below, which
            // needs byId to hold every id it follows.
            if (prerequisite == row.id)
                problems.push_back("objective " + std::to_string(row.id) + " is its own prerequisite");
            else if (!byId.count(prerequisite))
                problems.push_back("objective " + std::to_string(row.id) + " needs " + std::to_string(prerequisite) +
                                   ", which is no objective");
        }
    // Depth-first over the links: a row met again while its own walk is open closes a cycle.
    enum class Mark { None, Open, Closed };
    std::map<int, Mark> marks;
    std::vector<int> path;
    // The lambda passes itself in as self so it can recurse.
    const auto visit = [&](const auto& self, int id) -> void {
        marks[id] = Mark::Open;
        path.push_back(id);
        for (int next : byId[id]->prerequisites) {
            if (next == id || !byId.count(next))
                continue;
            // The cycle is the path from next's position to the end, closed with next again: path
            // 1, 4, 9 where 9 needs 4 reports "prerequisite cycle: 4 9 4".
            if (marks[next] == Mark::Open) {
                std::string cycle = "prerequisite cycle:";
                for (auto at = std::find(path.begin(), path.end(), next); at != path.end(); ++at)
                    cycle += " " + std::to_string(*at);
                problems.push_back(cycle + " " + std::to_string(next));
            } else if (marks[next] == Mark::None) {
                self(self, next);
            }
        }
        path.pop_back();
        marks[id] = Mark::Closed;
    };
    // byId is ordered, so walks start from the lowest unvisited id and the report order does not
    // depend on the table's line order.
    for (const auto& [id, row] : byId)
        if (marks[id] == Mark::None)
            visit(visit, id);
    return problems;
}

} // namespace Zuvo
