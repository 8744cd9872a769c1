#pragma once
// Told when the options window has closed.

namespace Zuvo {

class SettingsListener {
public:
    virtual ~SettingsListener() = default;
    virtual void OnSettingsClosed() = 0;
};

} // namespace Zuvo
