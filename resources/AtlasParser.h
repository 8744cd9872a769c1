#pragma once
// Atlas files: named rectangles (cells) inside one image, each drawn as a picture of its own, with
// an optional collision polygon or collision mask. Read from XML (root "Atlas", "Cell" elements) or,
// while the BTL atlas switch is on, from the ".btl" file of the same name.

#include <string>
#include <vector>

namespace Zuvo {

// One cell. Its rectangle is in pixels of the owner image as its file holds it.
struct AtlasCell {
    std::u16string id;
    float left = 0.0f;
    float top = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    // A collision mask file, relative to the manifest's path prefix; empty when none.
    std::u16string collisionImage;
    // Numbers separated by ","; empty when none.
    std::u16string polygon;
};

// What a cell gets for what its file leaves out.
inline constexpr char kUnknownCellId[] = "UNKNOWN_ID";
inline constexpr float kDefaultCellSize = 10.0f;

// Appends the file's cells in file order. False, with an "Err" box, when the file cannot be opened;
// other damage gives fewer cells.
bool AtlasParser(const std::u16string& path, bool btl, std::vector<AtlasCell>& cells);

// Off unless the program turns it on: atlases are then read from their ".btl" files.
void SetBtlAtlasSwitch(bool on);
bool GetBtlAtlasSwitch();

} // namespace Zuvo
