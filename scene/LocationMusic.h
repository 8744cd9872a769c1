#pragma once
// Which theme of the application's music table plays in each location.

#include <string>

namespace Zuvo {

// The music stream of the location's scene name; 4 for a name without a theme of its own.
int LocationMusicStream(const std::string& sceneName);

} // namespace Zuvo
