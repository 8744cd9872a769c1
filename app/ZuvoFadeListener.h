#pragma once
// Told when a fade of the whole window, started by the application, has run its course.

namespace Zuvo {

class ZuvoFadeListener {
public:
    virtual ~ZuvoFadeListener() = default;
    virtual void OnFadeOutDone() = 0;
    virtual void OnFadeInDone() = 0;
};

} // namespace Zuvo
