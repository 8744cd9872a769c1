#include "menus/dialogs/HelpDlg.h"

#include "menus/AttachInPlace.h"
#include "menus/MenuVertexAnimation.h"
#include "menus/dialogs/ButtonWithText.h"
#include "objects/VertexAnimObj.h"

namespace Zuvo {
namespace {

constexpr float kHelpX = 644.0f;
constexpr float kHelpY = 378.0f;
constexpr float kHelpWidth = 978.0f;
constexpr float kHelpHeight = 750.0f;
// Where the button goes on the large picture, relative to its place on the message box.
constexpr float kButtonShiftX = 0.01f;
constexpr float kButtonShiftY = -0.21f;
constexpr char16_t kHelpAnimation[] = u"help_Kalesa01";

} // namespace

HelpDlg::HelpDlg(ZuvoScene* owner, int gui, const std::u16string& captionKey, const std::u16string& textKey,
                 const std::u16string& buttonKey)
    : InfoDlg(owner, gui, kDialogId, nullptr, captionKey, textKey, buttonKey, false, false, true)
{
    SetImage(u"IMAGE_infohelp_help-back_f", 0);
    Place(0, kHelpX, kHelpY, kHelpWidth, kHelpHeight);
    button_->relX += kButtonShiftX;
    button_->relY += kButtonShiftY;
    PlaceChild(this, button_);
    // Drawn over the picture, it fades and goes with the window.
    AttachInPlace(AddMenuVertexAnimation(owner, kHelpAnimation, gui, 0, true), this);
}

} // namespace Zuvo
