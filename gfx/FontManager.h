#pragma once
// The process-wide font cache: one font per (path, variant), letter case aside, shared through
// counted handles and deleted at the end of the frame in which its last handle went.

#include "gfx/SharedItemCache.h"
#include "gfx/ZuvoFont.h"

#include <string>

namespace Zuvo {

class FontManager {
public:
    FontManager() = default;
    ~FontManager() { ReleaseUnused(true); }
    FontManager(const FontManager&) = delete;
    FontManager& operator=(const FontManager&) = delete;

    // The font of (path, variant), loaded from the path as given when the key is new; a path
    // beginning with '!' names an empty font that the program builds itself. A font that did not
    // load stays cached without a face.
    SharedItemRef<ZuvoFont> GetFont(const std::u16string& path, const std::u16string& variant = {},
                                    bool* created = nullptr);
    // Deletes the fonts that no handle holds, or every font when all is set.
    void ReleaseUnused(bool all) { cache_.ReleaseUnused(all); }
    size_t EntryCount() { return cache_.EntryCount(); }

private:
    SharedItemCache<ZuvoFont> cache_;
};

} // namespace Zuvo
