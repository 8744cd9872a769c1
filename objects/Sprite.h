#pragma once
// The scene object that shows one picture: a cell of an image resource's grid or a cell of a
// texture atlas, stretched to the object's rectangle, tinted, mirrored, rotated, optionally cropped
// to a part of the cell and optionally drawn a second time as an additive glow.

#include "gfx/SharedItem.h"
#include "objects/BaseGameObj.h"

namespace Zuvo {

class ResourceManager;
class ZuvoImage;

class Sprite : public BaseGameObj {
public:
    explicit Sprite(ZuvoScene* owner);

    void Draw(Graphics* g) override;
    // The screen geometry becomes the screen rectangle whatever the object's own place: Draw draws
    // into it until the scene places the object again.
    void PlaceAt(int left, int top, int drawWidth, int drawHeight);
    // Shows a frame of the image, or the atlas cell with that id (the frame is then not used); stops
    // a running animation. An unknown id is reported and the old picture stays.
    virtual void SetImage(const std::u16string& newImageId, int newFrame);
    void SetImage(const std::string& newImageId, int newFrame);
    std::u16string GetImageId() const { return imageId; }
    // Shows no picture until the next SetImage.
    void ClearImage();
    // A cell of the grid, row by row; an index beyond the grid keeps the current cell.
    void SetFrame(int newFrame);
    // Fractions of the cell; a left or top outside 0..1 becomes 0, a right or bottom outside
    // left..1 or top..1 becomes 1.
    void SetSourceRect(float left, float top, float right, float bottom);
    // Only that fraction of the cell shows, growing from the named side; left, right and top snap
    // to whole pixels of the image.
    void RevealFromLeft(float fraction);
    void RevealFromRight(float fraction);
    void RevealFromTop(float fraction);
    void RevealFromBottom(float fraction);

    bool isAtlasCell = false;
    bool cropping = false;
    // An animation runs (AnimSprite); every SetImage clears it.
    bool playing = false;
    float srcX = 0.0f;
    float srcY = 0.0f;
    float srcWidth = 0.0f;
    float srcHeight = 0.0f;
    float cellWidth = 0.0f;
    float cellHeight = 0.0f;
    float cropU0 = 0.0f;
    float cropV0 = 0.0f;
    float cropU1 = 1.0f;
    float cropV1 = 1.0f;
    int32_t frame = 0;
    std::u16string imageId;
    ZuvoImage* image = nullptr;
    ResourceManager* resourceManager;

private:
    void DrawPicture(Graphics* g);
    // The fraction cut to 0..1 and down to whole pixels of the image's width or height.
    float SnappedFraction(float fraction, bool alongWidth) const;

    // Keeps the picture alive while the sprite shows it.
    SharedItemRef<ZuvoImage> imageRef_;
};

} // namespace Zuvo
