/*
 * Looks the id up in the close-up and, only if it is a pick-up object, lets it take the pointer
 * and glint, or turns both off.
 */
#include "locations/chapter1/PickUpOffer.h"

#include "scene/CloseUpLoaderBase.h"
#include "scene/PickUpObject.h"

namespace Zuvo {

void OfferPickUp(CloseUpLoaderBase& closeUp, const std::string& id, bool offered)
{
    auto* item = dynamic_cast<PickUpObject*>(closeUp.FindObject(id));
    if (!item)
        return;
    item->EnableMouse(offered);
    if (offered)
        item->EnableGlint();
    else
        item->DisableGlint();
}

} // namespace Zuvo
