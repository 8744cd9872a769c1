#pragma once
// Told when the players window has closed, so that the opener shows the player now current.

namespace Zuvo {

class ProfileWindowListener {
public:
    virtual ~ProfileWindowListener() = default;
    virtual void OnProfileChanged() = 0;
};

} // namespace Zuvo
