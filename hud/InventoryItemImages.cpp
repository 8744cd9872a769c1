/*
 * The loader returns at once and registers no picture from the folder.
 */
#include "hud/InventoryItemImages.h"

namespace Zuvo {

void LoadInventoryItemImages(ResourceManager*, const std::u16string&, StringManager*) {}

} // namespace Zuvo
