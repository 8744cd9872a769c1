#include "tests/support/UserFolderSandbox.h"

#include "app/Folders.h"
#include "app/UserAccounts.h"
#include "platform/PathResolver.h"
#include "resources/Profile.h"

#include <stdexcept>
#include <string>

namespace testsupport {
namespace {

// A data folder below the home whose per-user folder's path is 'folderLength' characters long.
std::string DataHomeFor(const TempDir& home, size_t folderLength)
{
    const std::u16string ownFolders = u"/" + std::u16string(Zuvo::kCompanyFolderName) + u"/" + Zuvo::GetSaveFolderName() + u"/";
    const size_t below = platform::PathFromWide(ownFolders).size();
    if (folderLength < below)
        throw std::invalid_argument("no per-user folder has " + std::to_string(folderLength) + " characters");
    return DeepFolder(home.str(), folderLength - below);
}

} // namespace

UserFolderSandbox::UserFolderSandbox() : dataHome_("XDG_DATA_HOME", home_.str())
{
    Reset();
    folder_ = platform::PathFromWide(Zuvo::GetAppDataFolder());
}

UserFolderSandbox::UserFolderSandbox(size_t folderLength) : dataHome_("XDG_DATA_HOME", DataHomeFor(home_, folderLength))
{
    Reset();
    folder_ = platform::PathFromWide(Zuvo::GetAppDataFolder());
}

UserFolderSandbox::~UserFolderSandbox()
{
    Reset();
}

void UserFolderSandbox::Reset()
{
    Zuvo::foldersdetail::ResetForTests();
    Zuvo::Profile::GetInstance()->ResetForTests();
    // No player is chosen yet, as at a process's start: a game started after another in the same
    // process loads its player from the folder instead of taking the last game's as loaded.
    Zuvo::CurrentUserIndex = -1;
}

} // namespace testsupport
