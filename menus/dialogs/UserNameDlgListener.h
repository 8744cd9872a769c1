#pragma once
// Told the name that the first-player form accepted.

#include <string>

namespace Zuvo {

class UserNameDlgListener {
public:
    virtual ~UserNameDlgListener() = default;
    virtual void OnNewPlayerName(const std::u16string& name) = 0;
};

} // namespace Zuvo
