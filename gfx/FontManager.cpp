/*
 * Looks up the font cached for a path and variant under their upper-cased copies, so differing
 * letter case shares one entry, and builds the font only when the entry is new.
 */
#include "gfx/FontManager.h"

#include "app/TextTools.h"

namespace Zuvo {

SharedItemRef<ZuvoFont> FontManager::GetFont(const std::u16string& path, const std::u16string& variant, bool* created)
{
    SharedItemRef<ZuvoFont> handle;
    bool isNew = cache_.Acquire(StringToUpperCopyW(path), StringToUpperCopyW(variant), handle);
    if (created)
        *created = isNew;
    if (isNew)
        SharedItemCache<ZuvoFont>::MakeItem(handle,
                                            !path.empty() && path[0] == u'!' ? new ZuvoFont() : new ZuvoFont(path));
    return handle;
}

} // namespace Zuvo
