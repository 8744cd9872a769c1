/*
 * Keeps a ring's symbol within 1..5 and draws it from the image name with that number inserted.
 * NextState steps from 1 up to 5 and then back to 1, redrawing each time.
 */
#include "locations/chapter1/CH1_PortLockPart.h"

#include "app/TextTools.h"

namespace Zuvo {
namespace {

constexpr char16_t kSymbolImage[] = u"IMAGE_CH1-Port-DoorCU_symbol-%d_f";

} // namespace

CH1_Port::LockPart::LockPart(CH1_Port* owner) : AnimSprite(owner)
{
}

void CH1_Port::LockPart::SetState(int state)
{
    state_ = state >= kFirstSymbol && state <= kLastSymbol ? state : kFirstSymbol;
}

void CH1_Port::LockPart::ApplyImage()
{
    SetImage(StrFormatW(kSymbolImage, state_), 0);
}

void CH1_Port::LockPart::NextState()
{
    SetState(state_ == kLastSymbol ? kFirstSymbol : state_ + 1);
    ApplyImage();
}

} // namespace Zuvo
