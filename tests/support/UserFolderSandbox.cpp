#include "tests/support/UserFolderSandbox.h"

#include "app/Folders.h"
#include "app/UserAccounts.h"
#include "platform/PathResolver.h"
#include "resources/Profile.h"

namespace testsupport {

UserFolderSandbox::UserFolderSandbox() : dataHome_("XDG_DATA_HOME", home_.str())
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
