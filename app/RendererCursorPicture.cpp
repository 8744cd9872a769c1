/*
 * Wraps a renderer `KGraphic` loaded from PNG bytes as a `KInputCursorPicture`. The wrapper owns
 * the graphic and forwards size queries and blits to it.
 */
#include "app/RendererCursorPicture.h"

#include "render/Factories.h"
#include "render/KGraphic.h"

namespace {

class RendererCursorPicture : public KInputCursorPicture {
public:
    explicit RendererCursorPicture(std::unique_ptr<KGraphic> picture) : picture_(std::move(picture)) {}

    float getWidth() override { return picture_->getWidth(); }
    float getHeight() override { return picture_->getHeight(); }
    void blitAlphaRect(float sx1, float sy1, float sx2, float sy2, int32_t destX, int32_t destY, bool flipX,
                       bool flipY) override
    {
        picture_->blitAlphaRect(sx1, sy1, sx2, sy2, destX, destY, flipX, flipY);
    }

private:
    std::unique_ptr<KGraphic> picture_;
};

} // namespace

std::unique_ptr<KInputCursorPicture> MakeRendererCursorPicture(const uint8_t* png, size_t size)
{
    // If there is no graphic, or the bytes fail to load, null is returned and the `unique_ptr`
    // releases whatever was created.
    std::unique_ptr<KGraphic> picture(createKGraphic());
    if (!picture)
        return nullptr;
    picture->setTextureQuality(true);
    // The name's extension picks the decoder.
    if (!picture->loadPictureFromMemory(".png", png, size, true, true, false, 0, nullptr))
        return nullptr;
    // Ownership of the graphic moves into the wrapper, which releases it when the wrapper is
    // destroyed.
    return std::make_unique<RendererCursorPicture>(std::move(picture));
}
