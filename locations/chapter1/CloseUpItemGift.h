#pragma once
// An item the player takes in a close-up: it flies into the inventory strip from the close-up object
// that gave it, or from the screen's corner when there is no such object (or no close-up any more).

#include <string>

namespace Zuvo {

class CloseUpLoaderBase;
class InventoryPanel;

void GiveItemFromCloseUp(InventoryPanel& inventory, const CloseUpLoaderBase* closeUp, const std::string& objectId,
                         const std::u16string& item);

} // namespace Zuvo
