#pragma once
// How a scene or window hears the answer to a YesNoDlg it opened.

namespace Zuvo {

class YesNoDlgListener {
public:
    virtual ~YesNoDlgListener() = default;
    // At the press, before the dialog fades out.
    virtual void OnYesNoAnswered(int dialogId, bool yes) {}
    // The fade has ended and the scene has its GUI layers back.
    virtual void OnYesNoClosed(int dialogId, bool yes) {}
};

} // namespace Zuvo
