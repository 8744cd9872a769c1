#pragma once
// The names of the users in index order, as the profiles window shows them.

#include <string>
#include <vector>

namespace Zuvo {

class UserList {
public:
    // The one list the application keeps for the whole run.
    static UserList& Shared();

    // Rebuilds the list from the users' main files: exactly one entry per user, "ErrorUserName"
    // for a file without a readable name.
    void Refresh();

    const std::vector<std::u16string>& Names() const { return names_; }

private:
    std::vector<std::u16string> names_;
};

} // namespace Zuvo
