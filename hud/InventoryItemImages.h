#pragma once
// Registers the inventory item pictures found below a folder as image resources, so that the
// inventory strip can name them by id.
//
// Stand-in until the inventory is built: no picture is registered yet.

#include <string>

namespace Zuvo {

class ResourceManager;
class StringManager;

void LoadInventoryItemImages(ResourceManager* resources, const std::u16string& folder, StringManager* strings);

} // namespace Zuvo
