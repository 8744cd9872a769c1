#pragma once
// A pick-up item of a close-up that may be taken only once something has laid it bare (a door
// opened, a cover lifted): it takes the pointer, and glints, only while it is offered.

#include <string>

namespace Zuvo {

class CloseUpLoaderBase;

// Nothing when the close-up holds no pick-up of that id (taken already, or not described).
void OfferPickUp(CloseUpLoaderBase& closeUp, const std::string& id, bool offered);

} // namespace Zuvo
