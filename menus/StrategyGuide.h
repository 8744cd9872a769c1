#pragma once
// The strategy guide's pages, read once at start-up from "Res/guide/guide.xml".
//
// Stand-in until the menus are built: it only checks that the guide can be read; the pages
// themselves are not kept yet.

#include <string>

namespace Zuvo {

// True when the guide file could be opened and read to its end.
bool LoadStrategyGuide(const std::u16string& path);

} // namespace Zuvo
