/*
 * Copies one bundled extra into the player's pictures or music folder, logging every refusal or
 * failure.
 */
#include "menus/extras/ExtrasCopy.h"

#include "app/Folders.h"
#include "app/Log.h"
#include "app/TextTools.h"
#include "platform/PathResolver.h"
#include "platform/UserFileCopy.h"
#include "platform/UserFolders.h"

namespace Zuvo {

std::u16string CopyExtraToUserFolder(const std::u16string& source, const std::u16string& fileName,
                                     ExtrasFolder folder)
{
    // A source reaching outside the program folder is refused before any target folder is looked
    // up.
    if (PathLeavesProgramFolder(source)) {
        logMessage("%s%s", kPathLeavesProgramFolder, NarrowString(source).c_str());
        return {};
    }
    const std::string target = folder == ExtrasFolder::Pictures ? platform::PicturesFolder() : platform::MusicFolder();
    const std::string copy = platform::CopyIntoUserFolder(platform::PathFromWide(source), target,
                                                          platform::PathFromWide(fileName));
    // Failures are only logged here; the caller learns of them from the returned path.
    if (copy.empty())
        logMessage("Extras: could not copy %s into %s", NarrowString(source).c_str(), target.c_str());
    return platform::WideFromPath(copy);
}

} // namespace Zuvo
