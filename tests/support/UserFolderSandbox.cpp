#include "tests/support/UserFolderSandbox.h"

#include "app/Folders.h"
#include "platform/PathResolver.h"
#include "resources/Profile.h"

namespace testsupport {

UserFolderSandbox::UserFolderSandbox() : dataHome_("XDG_DATA_HOME", home_.str())
{
    Zuvo::foldersdetail::ResetForTests();
    Zuvo::Profile::GetInstance()->ResetForTests();
    folder_ = platform::PathFromWide(Zuvo::GetAppDataFolder());
}

UserFolderSandbox::~UserFolderSandbox()
{
    Zuvo::Profile::GetInstance()->ResetForTests();
    Zuvo::foldersdetail::ResetForTests();
}

} // namespace testsupport
