#pragma once
// How a scene or window hears what became of an InfoDlg it opened.

namespace Zuvo {

class InfoDlgListener {
public:
    virtual ~InfoDlgListener() = default;
    // The dialog's button was pressed; the dialog starts to fade out.
    virtual void OnInfoDlgButtonPressed(int dialogId) {}
    // The fade has ended and the scene has its GUI layers back.
    virtual void OnInfoDlgClosed(int dialogId) {}
};

} // namespace Zuvo
