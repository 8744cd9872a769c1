/*
 * Wraps one picture as the particle kit's atlas. The constructor loads or makes it, LoadTexture
 * scales textures into rectangles of it, and CleanRectangle blacks rectangles out through the
 * device's drawing context. Drawing runs BeginDrawParticles, one Draw per particle quad into the
 * shared particle batch, then EndDrawParticles. The picture lives until Destroy, which the
 * destructor also calls.
 */
#include "objects/MP_Atlas_WRAP.h"

#include "app/KMiscTools.h"
#include "gfx/Graphics.h"
#include "gfx/ImageManager.h"
#include "gfx/ZuvoImage.h"
#include "objects/DreamImageManager.h"
#include "objects/MP_Device_WRAP.h"
#include "objects/MagicParticleEffect.h"
#include "particlekit/MP_Manager.h"
#include "particlekit/MP_Platform.h"
#include "render/KBatch.h"
#include "render/KGraphic.h"
#include "scene/ParticleBatch.h"
#include "scene/ZuvoScene.h"

#include <cmath>

namespace {

// Divides an 8-bit colour channel down to the 0 to 1 range.
constexpr float kChannel = 255.0f;

} // namespace

MP_Atlas_WRAP::MP_Atlas_WRAP(MP_Device_WRAP* device, int width, int height, const std::string& file)
    : MP_Atlas(width, height, file), device_(device)
{
    // A loaded picture keeps its file name so Destroy can hand it back to the image manager under
    // that name.
    if (!file.empty()) {
        picture_ = Zuvo::ImageManager::CreateImageFromFileNarrow(file);
        pictureName_ = file;
    } else {
        picture_ = new Zuvo::ZuvoImage();
        picture_->Create(width, height);
        picture_->Clear();
    }
}

MP_Atlas_WRAP::~MP_Atlas_WRAP()
{
    Destroy();
}

void MP_Atlas_WRAP::Destroy()
{
    if (!picture_)
        return;
    // When the image manager releases the picture under its name, it is not deleted here;
    // otherwise this object deletes it. Clearing the pointer lets the destructor call Destroy
    // again without a second release.
    if (!Zuvo::DreamImageManager::ReleaseImage(pictureName_))
        delete picture_;
    picture_ = nullptr;
}

void MP_Atlas_WRAP::LoadTexture(const MAGIC_CHANGE_ATLAS& change)
{
    MP_Platform* platform = MP_Manager::GetInstance().GetPlatform();
    // Textures sit in the platform's texture folder; without a platform the file name is used as
    // it stands.
    const std::string path = (platform ? platform->GetPathToTextures() : std::string()) + change.file;
    Zuvo::ZuvoImage* texture = Zuvo::DreamImageManager::GetImage(device_->GetApplication(), path);
    if (!texture) {
        KMiscTools::messageBox("ERROR", ("PARTICLE TEXTURE WAS NOT LOADED := " + path).c_str());
        return;
    }
    const uint32_t* source = texture->GetBits();
    uint32_t* target = picture_ ? picture_->GetBits() : nullptr;
    const int sourceWidth = texture->GetWidth();
    const int sourceHeight = texture->GetHeight();
    if (source && target && change.width > 0 && change.height > 0) {
        // Nearest-neighbour scaling: a 64-pixel-wide source copied into a width of 32 gives a step
        // of 0.5, so target column 10 reads source column trunc(10 / 0.5) = 20. The min keeps the
        // last row and column inside the source.
        const float stepX = static_cast<float>(change.width) / static_cast<float>(sourceWidth);
        const float stepY = static_cast<float>(change.height) / static_cast<float>(sourceHeight);
        for (int j = 0; j < change.height; ++j) {
            const int ty = change.y + j;
            const int sy = std::min(static_cast<int>(std::trunc(static_cast<float>(j) / stepY)), sourceHeight - 1);
            // Rows and columns outside the atlas are skipped, so a rectangle may overhang its
            // edges.
            if (ty < 0 || ty >= picture_->GetHeight())
                continue;
            for (int i = 0; i < change.width; ++i) {
                const int tx = change.x + i;
                const int sx = std::min(static_cast<int>(std::trunc(static_cast<float>(i) / stepX)), sourceWidth - 1);
                if (tx >= 0 && tx < picture_->GetWidth())
                    target[ty * picture_->GetWidth() + tx] = source[sy * sourceWidth + sx];
            }
        }
        // Tells the picture its pixels were rewritten, once after the whole rectangle.
        picture_->BitsChanged();
    }
    // The texture was fetched only for the copy and is released by its path even when nothing was
    // copied.
    Zuvo::DreamImageManager::ReleaseImage(path);
}

void MP_Atlas_WRAP::CleanRectangle(const MAGIC_CHANGE_ATLAS& change)
{
    Zuvo::Graphics* g = device_->GetGraphics();
    if (!g)
        return;
    // Opaque black over the rectangle; nothing happens without a drawing context.
    g->SetColor(Zuvo::Color{0, 0, 0, 255});
    g->FillRect(change.x, change.y, change.width, change.height);
}

void MP_Atlas_WRAP::BeginDrawParticles()
{
    KBatch* batch = Zuvo::GetParticleBatch();
    KGraphic* picture = picture_ ? picture_->GetTexture() : nullptr;
    // The batch starts only when both it and the atlas's texture exist.
    if (batch && picture)
        batch->beginBatch(picture);
}

void MP_Atlas_WRAP::EndDrawParticles()
{
    if (KBatch* batch = Zuvo::GetParticleBatch())
        batch->endBatch();
}

void MP_Atlas_WRAP::SetIntense(bool additive)
{
    // Additive blending for intense particles and alpha blending otherwise, set on the atlas's
    // texture itself so it holds for what is drawn after.
    if (KGraphic* picture = picture_ ? picture_->GetTexture() : nullptr)
        picture->setBlendMode(additive ? kBlendAdditive : kBlendAlpha);
}

void MP_Atlas_WRAP::Draw(const MAGIC_PARTICLE_VERTEXES& vertices, void* context)
{
    KBatch* batch = Zuvo::GetParticleBatch();
    KGraphic* picture = picture_ ? picture_->GetTexture() : nullptr;
    auto* effect = static_cast<Zuvo::MagicParticleEffect*>(context);
    if (!batch || !picture || !effect)
        return;
    // The colour is packed as alpha, red, green and blue from the top byte down. An alpha of 0
    // counts as fully opaque, so 0x00FF0000 draws solid red.
    uint32_t alpha = vertices.color >> 24;
    if (alpha == 0)
        alpha = 255;
    picture->setTextureColor(static_cast<float>((vertices.color >> 16) & 0xFF) / kChannel,
                             static_cast<float>((vertices.color >> 8) & 0xFF) / kChannel,
                             static_cast<float>(vertices.color & 0xFF) / kChannel, static_cast<float>(alpha) / kChannel);
    // Corners are taken relative to the effect's position, scaled by the camera of the effect's
    // scene (GUI or world), then moved to the effect's screen position plus the drawing context's
    // translation.
    const Zuvo::SceneCamera& camera = effect->scene->GetCamera(effect->IsGui());
    const Zuvo::FPoint origin = effect->GetScreenPos();
    Zuvo::Graphics* g = device_->GetGraphics();
    const float offsetX = origin.x + (g ? g->GetTranslateX() : 0.0f);
    const float offsetY = origin.y + (g ? g->GetTranslateY() : 0.0f);
    const float width = static_cast<float>(picture_->GetWidth());
    const float height = static_cast<float>(picture_->GetHeight());
    float screen[8];
    for (int k = 0; k < 4; ++k) {
        screen[2 * k] = offsetX + (vertices.x[k] - effect->x) * camera.scaleX;
        screen[2 * k + 1] = offsetY + (vertices.y[k] - effect->y) * camera.scaleY;
    }
    // The kit's 0 to 1 texture coordinates become pixels of the atlas: a u of 0.25 on a 512-wide
    // picture is 256.
    batch->addQuad(vertices.u[0] * width, vertices.v[0] * height, vertices.u[1] * width, vertices.v[1] * height,
                   vertices.u[2] * width, vertices.v[2] * height, vertices.u[3] * width, vertices.v[3] * height,
                   screen[0], screen[1], screen[2], screen[3], screen[4], screen[5], screen[6], screen[7]);
}
