/*
 * Checks whether a chain of walkthrough segments entered each registered scene key by play.
 * SceneCoverageFaults first passes each segment's list through ReadEntries, which gathers its
 * lines into one Entries record and adds list faults. It then compares that record with the
 * registered keys and the unplayable list, using Matches for keys ending in '*' and KindOf to name
 * a key's kind from the registration table. Every problem becomes one line of text, in this order:
 * list faults, fallback uses, listed or uncovered keys, unplayable keys matching nothing, and
 * played keys that are not registered.
 */
#include "tests/support/SceneCoverage.h"

#include "scene/SceneRegistrationTable.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>

namespace testsupport {
namespace {

// The only key whose entry line may carry a third word, the key it was built for; both ReadEntries
// and the coverage checks single it out.
constexpr char kFallbackKey[] = "SCENE_DEFAULT";

// The reasons are kept as text so that a fault can quote them; "TEST-*" uses the trailing-star
// form that Matches understands.
constexpr UnplayableScene kNoPlayerEnters[] = {
    {"SCENE_DEFAULT", "the empty location built for a key without a scene: play that enters it went a way to nowhere"},
    {"CH3-Island-MG", "a copy of the medical tent's dummy game registered as a location: no catcher, map entry or code "
                      "leads to it"},
    {"CH3-Island-EscapeMG_fake", "the raft game's stand-in without a puzzle: the island's way out leads to "
                                 "CH3-Island-EscapeMG"},
    {"CH3-Caves-LabyrinthMG_fake", "the labyrinth's stand-in without a maze: the caves lead to CH3-Caves-LabyrinthMG"},
    {"CH3-Tannery-SaddleMG", "the older saddle game: the tannery's saddle catcher leads to CH3-Tannery-SaddleMG_Temp"},
    {"TEST-*", "the walkthroughs' own test scenes, in the test program's data only: a script's `probe` builds them"},
    {"achieve", "the trophy room's description, which the trophies screen loads itself: no scene change leads to it"},
};

bool Matches(const std::string& pattern, const std::string& key)
{
    // Prefix match on all but the star: "TEST-*" compares the first 5 characters, so "TEST-Study"
    // matches and "TEST" does not; a lone "*" matches every key.
    if (!pattern.empty() && pattern.back() == '*')
        return key.compare(0, pattern.size() - 1, pattern, 0, pattern.size() - 1) == 0;
    return key == pattern;
}

// Returns the first entry that matches, so when patterns overlap the earlier one's reason is the
// one quoted; null when none matches.
const UnplayableScene* FindUnplayable(std::span<const UnplayableScene> unplayable, const std::string& key)
{
    for (const UnplayableScene& scene : unplayable)
        if (Matches(scene.key, key))
            return &scene;
    return nullptr;
}

// Linear scan of the registration table; a key that exists only as a folder under Res/Scenes finds
// no row and gets the last text, and any row kind other than the two named counts as a location.
std::string KindOf(const std::string& key)
{
    for (const Zuvo::SceneTableRow& row : Zuvo::SceneRegistrationTable())
        if (key == row.key) {
            switch (row.kind) {
            case Zuvo::kMiniGameKind:
                return "mini-game";
            case Zuvo::kHiddenObjectKind:
                return "hidden-object scene";
            default:
                return "location";
            }
        }
    return "scene folder without a class";
}

// Joins the names with ", " in the set's ascending order; an empty set gives empty text.
std::string JoinNames(const std::set<std::string>& names)
{
    std::string text;
    for (const std::string& name : names)
        text += (text.empty() ? "" : ", ") + name;
    return text;
}

// What the segments' lists say: the segments that entered each key, by play and by `go`.
struct Entries {
    // Key to the names of the segments whose list entered it by play; the set keeps each segment
    // once however often it entered.
    std::map<std::string, std::set<std::string>> byPlay;
    std::map<std::string, std::set<std::string>> byScript;
    // The keys the fallback was built for, and where.
    std::map<std::string, std::set<std::string>> fallbackFor;
};

// Each line must be "play KEY" or "go KEY"; only the fallback may add the asked key, as in "play
// SCENE_DEFAULT CH9-X", which also records fallbackFor["CH9-X"]. A line such as "play CH1 extra",
// or a blank line, becomes a fault naming the segment and its 1-based line number.
void ReadEntries(const SegmentList& segment, Entries& entries, std::vector<std::string>& faults)
{
    // A missing list adds one fault and no entries, so every scene that segment played also counts
    // as not entered by it.
    if (!segment.listed) {
        faults.push_back(segment.name + ": no list of the scenes it entered (has it run?)");
        return;
    }
    std::istringstream lines(segment.text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        std::istringstream words(line);
        std::string how;
        std::string key;
        std::string asked;
        std::string extra;
        // Missing words stay empty, which the test below uses to tell a short line; extra catches
        // a fourth word.
        words >> how >> key >> asked >> extra;
        // Only the fallback names a second key, the one it was built for.
        const bool entry = (how == "play" || how == "go") && !key.empty() && extra.empty() &&
                           (asked.empty() || key == kFallbackKey);
        if (!entry) {
            faults.push_back(segment.name + ":" + std::to_string(number) + ": \"" + line + "\" is no entry");
            continue;
        }
        (how == "play" ? entries.byPlay : entries.byScript)[key].insert(segment.name);
        // The fallback is recorded whether it was entered by play or by `go`.
        if (key == kFallbackKey)
            entries.fallbackFor[asked.empty() ? "(no key)" : asked].insert(segment.name);
    }
}

} // namespace

// Views the static table as a span, so the entries live for the whole program.
std::span<const UnplayableScene> ScenesNoPlayerEnters()
{
    return kNoPlayerEnters;
}

// Union of the table's keys and the scene folders' names; the set drops a folder that also has a
// row and sorts the result. If the folder cannot be read, the error_code overload leaves the loop
// empty and only table keys are returned.
std::vector<std::string> RegisteredSceneKeys(const std::string& programFolder)
{
    std::set<std::string> keys;
    for (const Zuvo::SceneTableRow& row : Zuvo::SceneRegistrationTable())
        keys.insert(row.key);
    std::error_code failure;
    for (const auto& entry : std::filesystem::directory_iterator(programFolder + "/Res/Scenes", failure)) {
        std::string name = entry.path().filename().string();
        std::string upper = name;
        // The upper-cased copy serves only the comparison, so ".svn" in any case is skipped while
        // the key keeps its own case; toupper gets an unsigned char to stay in its range.
        std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return std::toupper(c); });
        // The scene manager's scan leaves out the version-control folder.
        if (entry.is_directory() && upper != ".SVN")
            keys.insert(std::move(name));
    }
    return {keys.begin(), keys.end()};
}

// Expects registered to be the full key list, as RegisteredSceneKeys gives; keys in it are checked
// one by one against both entry maps.
std::vector<std::string> SceneCoverageFaults(const std::vector<std::string>& registered,
                                             const std::vector<SegmentList>& segments,
                                             std::span<const UnplayableScene> unplayable)
{
    std::vector<std::string> faults;
    Entries entries;
    for (const SegmentList& segment : segments)
        ReadEntries(segment, entries, faults);

    // One fault per distinct asked key, naming every segment that reached it.
    for (const auto& [asked, where] : entries.fallbackFor)
        faults.push_back(std::string("the fallback ") + kFallbackKey + " was built for \"" + asked + "\" in " +
                         JoinNames(where) + ": a way leads to a key without a scene");
    for (const std::string& key : registered) {
        const UnplayableScene* listed = FindUnplayable(unplayable, key);
        const auto played = entries.byPlay.find(key);
        // A key listed as unplayable yet entered by play contradicts the list; the fallback is
        // exempt because its play entries were already reported above.
        if (listed && played != entries.byPlay.end() && key != kFallbackKey)
            faults.push_back(key + " is listed as entered by no player (" + listed->reason + "), but " +
                             JoinNames(played->second) + " entered it by play");
        // Listed keys need no play, and played keys are covered; only the rest are faults.
        if (listed || played != entries.byPlay.end())
            continue;
        std::string fault = key + " (" + KindOf(key) + ") was never entered by play";
        // Entering by `go` shows that the scene loads, not that play reaches it, so it is only
        // added as a note.
        if (const auto went = entries.byScript.find(key); went != entries.byScript.end())
            fault += "; only by `go` in " + JoinNames(went->second);
        faults.push_back(fault);
    }
    // A wildcard entry is satisfied by any one registered key it matches.
    for (const UnplayableScene& scene : unplayable)
        if (std::none_of(registered.begin(), registered.end(),
                         [&](const std::string& key) { return Matches(scene.key, key); }))
            faults.push_back(std::string(scene.key) + " is listed as entered by no player, but no such key is registered");
    // Only keys entered by play are checked here; a key reached only by `go` that is not
    // registered adds no fault.
    for (const auto& [key, where] : entries.byPlay)
        if (std::find(registered.begin(), registered.end(), key) == registered.end())
            faults.push_back(key + " was entered in " + JoinNames(where) + ", but no such key is registered");
    return faults;
}

} // namespace testsupport
