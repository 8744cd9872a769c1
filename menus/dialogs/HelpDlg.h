#pragma once
// The help screen of the pause menu: a large picture window with the plain button and a looping
// vertex animation on it.

#include "menus/dialogs/InfoDlg.h"

namespace Zuvo {

class HelpDlg : public InfoDlg {
public:
    static constexpr int kDialogId = 101;

    HelpDlg(ZuvoScene* owner, int gui, const std::u16string& captionKey, const std::u16string& textKey,
            const std::u16string& buttonKey);
};

} // namespace Zuvo
