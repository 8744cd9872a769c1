#include "render/RenderShortcuts.h"

#include <array>
#include <cstdlib>
#include <sstream>
#include <string>

namespace {

constexpr std::array<const char*, 5> kShortcutNames = {"copies", "fragments", "cells", "idle", "insides"};

std::array<bool, kShortcutNames.size()> readShortcutSetting()
{
    std::array<bool, kShortcutNames.size()> on;
    on.fill(true);
    const char* setting = std::getenv("ZUVO_RENDER_SHORTCUTS");
    std::istringstream names(setting ? setting : "");
    for (std::string name; std::getline(names, name, ',');)
        for (size_t i = 0; i < kShortcutNames.size(); ++i)
            if (name == "off" || name == kShortcutNames[i])
                on[i] = false;
    return on;
}

} // namespace

bool RenderShortcutOn(RenderShortcut shortcut)
{
    static const std::array<bool, kShortcutNames.size()> on = readShortcutSetting();
    return on[static_cast<size_t>(shortcut)];
}
