/*
 * Turns the shortcut setting into one on or off flag per shortcut kind. ReadRenderShortcutSetting
 * splits the text at commas, trims each name and switches off the named kinds, collecting names it
 * does not know. RenderShortcutOn reads the environment variable on its first call, reports
 * unknown names once and keeps the flags for every later call.
 */
#include "render/RenderShortcuts.h"

#include "app/Log.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace {

// One name a kind, in the kinds' order.
constexpr auto kShortcutNames = std::to_array<const char*>({"copies", "fragments", "cells", "idle", "insides"});
// Keeps the name list the same length as the kinds, so indexing by kind cannot run past it.
static_assert(kShortcutNames.size() == kRenderShortcutKinds);
constexpr char kAllOff[] = "off";
constexpr char kSettingName[] = "ZUVO_RENDER_SHORTCUTS";
constexpr char kBlanks[] = " \t";

// Only spaces and tabs are trimmed: "  cells\t" gives "cells", and an all-blank item gives an
// empty name.
std::string withoutBlanksAround(const std::string& text)
{
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// A misspelt name would leave its shortcut on without a word, and a comparison made with it would
// measure nothing: the developer who set it is told, in the log and where the run is watched.
void tellUnknownNames(const std::vector<std::string>& unknown)
{
    if (unknown.empty())
        return;
    std::string text = kSettingName + std::string(":");
    for (size_t i = 0; i < unknown.size(); ++i)
        text += (i == 0 ? " \"" : ", \"") + unknown[i] + "\"";
    text += unknown.size() == 1 ? " names no shortcut and is ignored (names:" : " name no shortcut and are ignored (names:";
    for (const char* name : kShortcutNames)
        text += std::string(" ") + name + ",";
    text += std::string(" or ") + kAllOff + " for all)";
    logMessage("%s", text.c_str());
    std::fprintf(stderr, "%s\n", text.c_str());
}

} // namespace

RenderShortcutSetting ReadRenderShortcutSetting(const char* setting)
{
    RenderShortcutSetting read;
    // Every shortcut starts on, and only names in the setting switch one off.
    read.on.fill(true);
    std::istringstream names(setting ? setting : "");
    // Empty items such as the one in "copies,,cells" trim to empty names and are skipped below
    // rather than reported.
    for (std::string item; std::getline(names, item, ',');) {
        const std::string name = withoutBlanksAround(item);
        bool known = false;
        for (size_t i = 0; i < kShortcutNames.size(); ++i)
            if (name == kAllOff || name == kShortcutNames[i]) {
                read.on[i] = false;
                known = true;
            }
        if (!known && !name.empty())
            read.unknown.push_back(name);
    }
    return read;
}

bool RenderShortcutOn(RenderShortcut shortcut)
{
    // The static local is initialised once, so later changes to the environment have no effect.
    static const std::array<bool, kRenderShortcutKinds> on = [] {
        const RenderShortcutSetting read = ReadRenderShortcutSetting(std::getenv(kSettingName));
        tellUnknownNames(read.unknown);
        return read.on;
    }();
    return on[static_cast<size_t>(shortcut)];
}
