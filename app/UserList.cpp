/*
 * Rebuilds the single shared name list from the user count and each user's stored name, putting
 * kUnknownUserName where one reads empty.
 */
#include "app/UserList.h"

#include "app/UserAccounts.h"
#include "resources/Profile.h"

namespace Zuvo {

UserList& UserList::Shared()
{
    static UserList list;
    return list;
}

void UserList::Refresh()
{
    names_.clear();
    int count = GetUserCount();
    for (int user = 0; user < count; ++user) {
        const std::u16string name = ReadUserName(user);
        names_.push_back(name.empty() ? kUnknownUserName : name);
    }
}

} // namespace Zuvo
