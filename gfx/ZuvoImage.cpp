/*
 * Keeps an image's colour file and optional alpha companion as raw bytes, builds a 32-bit pixel
 * copy from them on demand, and gives one of these to the back end's texture. LoadFromFile reads
 * the bytes and has the texture decode only far enough to learn the size. GetTexture later
 * uploads: it prefers the pixel copy when that changed or was never uploaded, and otherwise uses
 * the kept bytes. While purgeAfterUpload_ is set, a finished upload frees the pixels and bytes;
 * GetBits and PurgeBits clear that flag. The cel functions cut the image into an equal grid of
 * cols_ by rows_.
 */
#include "gfx/ZuvoImage.h"

#include "app/Folders.h"
#include "app/KResource.h"
#include "app/TextTools.h"
#include "gfx/Graphics.h"
#include "gfx/KImage.h"
#include "gfx/RenderObjects.h"
#include "platform/FileSystem.h"
#include "platform/PathResolver.h"
#include "render/KGraphic.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace Zuvo {

namespace {

// Tried in this order after the path itself. The JPEG 2000 endings name no decoder: a file found
// under one of them ends the search and then fails to decode.
const char16_t* const kImageEndings[] = {u".png", u".gif", u".jpg", u".tga", u".bmp", u".jpf", u".jp2", u".j2k"};

// Read only by the constructor, so changing it affects images made afterwards and never existing
// ones.
bool sixteenBitRequested = false;

bool LoadBytes(const std::u16string& path, unsigned char*& bytes, size_t& size)
{
    // A path that does not narrow would otherwise become the empty name, and its endings alone
    // would be looked for.
    const std::string narrow = NarrowString(path);
    if (narrow.empty())
        return false;
    return KResource::loadWholeFile(narrow.c_str(), bytes, size);
}

} // namespace

ZuvoImage::ZuvoImage() : texture_(MakePicture()), sixteenBit_(sixteenBitRequested) {}

ZuvoImage::~ZuvoImage()
{
    Graphics::ForgetTargetImage(this);
    FreeFileBytes();
    texture_.reset();
    FreeAlphaBytes();
    FreePixels();
}

void ZuvoImage::SetSixteenBitRequest(bool requested)
{
    sixteenBitRequested = requested;
}

bool ZuvoImage::IsSixteenBitRequested()
{
    return sixteenBitRequested;
}

void ZuvoImage::Create(int width, int height)
{
    // Only the pixel copy goes and the kept file bytes stay. The next GetTexture then fails to
    // upload the absent pixels and, if the image was decoded, uploads from the bytes instead.
    FreePixels();
    width_ = width;
    height_ = height;
    BitsChanged();
}

void ZuvoImage::Clear()
{
    // GetBits first tries to decode the files. Only when that yields nothing is a fresh width_ x
    // height_ buffer made, so an image with no file can still be cleared.
    uint32_t* pixels = GetBits();
    if (!pixels) {
        pixels_ = KImage::allocatePixels(width_, height_);
        pixels = pixels_;
    }
    if (pixels)
        std::fill_n(pixels, size_t(width_) * size_t(height_), 0u);
    BitsChanged();
}

KGraphic* ZuvoImage::GetTexture()
{
    // The pixel copy wins when it changed, or when it exists and was never uploaded.
    if (pixelsChanged_ || (!uploaded_ && pixels_)) {
        uploaded_ = UploadBits();
        pixelsChanged_ = false;
    }
    // Falls back to the kept file bytes. Right after LoadFromFile, decoded_ is true, uploaded_ is
    // false and there are no pixels, so this upload phase makes the texture.
    if (decoded_ && !uploaded_)
        uploaded_ = LoadTexture(kPhaseUpload);
    return texture_.get();
}

bool ZuvoImage::LoadFromFileNarrow(const std::string& path, bool lookForAlpha)
{
    return LoadFromFile(WidenString(path), lookForAlpha);
}

bool ZuvoImage::LoadFromFile(const std::u16string& path, bool lookForAlpha)
{
    FreeFileBytes();
    std::u16string found = path;
    // The path as given is tried first, then each ending in order, stopping at the first file that
    // reads. For example, "art/hero" may end as "art/hero.png".
    bool loaded = LoadBytes(found, fileBytes_, fileSize_);
    for (const char16_t* ending : kImageEndings) {
        if (loaded)
            break;
        found = path + ending;
        loaded = LoadBytes(found, fileBytes_, fileSize_);
    }
    if (!loaded)
        return false;
    // The found name keeps its ending: DecodeFile chooses the decoder by it, and the alpha search
    // starts from it.
    colorPath_ = found;
    if (lookForAlpha)
        LoadAlphaFromFile(colorPath_);
    // Decoding anew empties the texture.
    uploaded_ = false;
    // Decode phase only. The bytes stay because GetTexture's upload phase hands them to the
    // texture again.
    decoded_ = LoadTexture(kPhaseDecode);
    if (decoded_ && texture_) {
        texture_->setTextureQuality(true);
        width_ = static_cast<int>(texture_->getWidth());
        height_ = static_cast<int>(texture_->getHeight());
    }
    return decoded_;
}

std::pair<std::string, std::string> ZuvoImage::DescribeLoadFailure(const std::u16string& path)
{
    std::vector<std::u16string> candidates{path};
    // Same candidate order as LoadFromFile.
    for (const char16_t* ending : kImageEndings)
        candidates.push_back(path + ending);
    for (const std::u16string& candidate : candidates) {
        const std::string narrow = NarrowString(candidate);
        if (!narrow.empty() && platform::PathExists(platform::ResolvePath(narrow)))
            return {narrow, "is no picture the game can decode (damaged, cut short, or of a kind it does not read)"};
    }
    return {NarrowString(path), "no such file, nor one with a picture ending (.png, .jpg, ...)"};
}

bool ZuvoImage::LoadAlphaFromFileNarrow(const std::string& path)
{
    return LoadAlphaFromFile(WidenString(path));
}

bool ZuvoImage::LoadAlphaFromFile(const std::u16string& path)
{
    FreeAlphaBytes();
    const std::u16string folder = GetFileDirW(path, true);
    const std::u16string name = GetFileNameW(true, path);
    // The underscore goes before the name, then after it. Each stem runs through every ending
    // before the next stem is tried, so any "_name" file wins over every "name_" file. The stem
    // alone, without an ending, is never tried.
    for (const std::u16string& stem : {folder + u"_" + name, folder + name + u"_"}) {
        for (const char16_t* ending : kImageEndings) {
            const std::u16string candidate = stem + ending;
            if (LoadBytes(candidate, alphaBytes_, alphaSize_)) {
                alphaPath_ = candidate;
                return true;
            }
        }
    }
    return false;
}

int ZuvoImage::GetCelWidth() const
{
    // For example, a width of 256 over 4 columns gives 64; zero columns give 0 instead of a
    // division by zero.
    return cols_ == 0 ? 0 : width_ / cols_;
}

int ZuvoImage::GetCelHeight() const
{
    return rows_ == 0 ? 0 : height_ / rows_;
}

void ZuvoImage::GetCelRectByIndex(Rect& out, int cel) const
{
    const int count = std::max(celCount_, 1);
    // A grid of no columns is laid out as one column.
    const int columns = std::max(cols_, 1);
    // With 4 columns and 10 cels, cel 13 wraps to 3 (column 3, row 0), and cel 6 is column 2, row
    // 1.
    cel %= count;
    GetCelRect(out, cel % columns, cel / columns);
}

void ZuvoImage::GetCelRect(Rect& out, int column, int row) const
{
    // Indices past the grid wrap, so column 5 of 4 becomes 1. A grid size of 0 leaves them as
    // given.
    if (cols_ > 0 && column >= cols_)
        column %= cols_;
    if (rows_ > 0 && row >= rows_)
        row %= rows_;
    const int celWidth = GetCelWidth();
    const int celHeight = GetCelHeight();
    out = Rect{column * celWidth, row * celHeight, celWidth, celHeight};
}

int ZuvoImage::GetAnimCel(int time) const
{
    return anim_.GetPerFrameCel(time);
}

void ZuvoImage::GetAnimCelRect(Rect& out, int time) const
{
    const int cel = GetAnimCel(time);
    // Fewer than two columns means a vertical strip, with cels stacked at full width. Otherwise it
    // is a horizontal strip at full height: cel 2 at cel width 64 starts at x 128.
    if (cols_ < 2)
        out = Rect{0, cel * GetCelHeight(), width_, GetCelHeight()};
    else
        out = Rect{cel * GetCelWidth(), 0, GetCelWidth(), height_};
}

uint32_t* ZuvoImage::GetBits()
{
    if (!pixels_)
        MakePixels();
    if (!pixels_)
        return nullptr;
    // The caller may keep and edit the buffer it gets, so the buffer must survive later uploads.
    purgeAfterUpload_ = false;
    return pixels_;
}

bool ZuvoImage::DecodeFile(const std::u16string& path, unsigned char*& bytes, size_t& size, KImage& out)
{
    if (path.empty())
        return false;
    // Kept bytes are reused; otherwise the file is read again and its bytes land in the caller's
    // members, where MakePixels frees them.
    if (!bytes && !LoadBytes(path, bytes, size))
        return false;
    return KImage::decode(KImage::typeFromExtension(NarrowString(path).c_str()), bytes, size, &out);
}

void ZuvoImage::MakePixels()
{
    KImage color;
    KImage alpha;
    const bool haveColor = DecodeFile(colorPath_, fileBytes_, fileSize_, color);
    const bool haveAlpha = DecodeFile(alphaPath_, alphaBytes_, alphaSize_, alpha);
    const KImage* shape = haveColor ? &color : haveAlpha ? &alpha : nullptr;
    // Pixels of another size than the image's would be read past their end by the texture upload
    // and the pixel operations; colour and alpha files of different sizes give none either.
    if (!shape || shape->width != width_ || shape->height != height_)
        return;
    // With both files present, the alpha file must match the image's size too.
    if (haveColor && haveAlpha && (alpha.width != width_ || alpha.height != height_))
        return;
    const size_t count = size_t(width_) * size_t(height_);
    pixels_ = KImage::allocatePixels(width_, height_);
    if (!pixels_)
        return;
    for (size_t i = 0; i < count; ++i) {
        // Colour keeps its low three bytes and takes the alpha file's red channel as its top byte:
        // 0x80112233 with red 0x40 gives 0x40112233. Alpha alone gives white at that alpha.
        if (haveColor && haveAlpha)
            pixels_[i] = (color.pixels[i] & 0x00FFFFFFu) | uint32_t(KImage::red(alpha.pixels[i])) << 24;
        else if (haveColor)
            pixels_[i] = color.pixels[i];
        else
            pixels_[i] = KImage::pixel(255, 255, 255, KImage::red(alpha.pixels[i]));
    }
    // The bytes go only once the pixels exist: without either the texture could not be made.
    if (haveColor)
        FreeFileBytes();
    if (haveAlpha)
        FreeAlphaBytes();
    pixelsChanged_ = true;
}

void ZuvoImage::SetBits(const uint32_t* pixels, int width, int height)
{
    // Passing the image's own buffer copies nothing and marks no change.
    if (pixels != pixels_) {
        // A new buffer is made only when there is none or the size differs; with a null source it
        // stays as allocated.
        if (!pixels_ || width != width_ || height != height_) {
            FreePixels();
            pixels_ = KImage::allocatePixels(width, height);
            width_ = width;
            height_ = height;
        }
        if (pixels_ && pixels)
            std::memcpy(pixels_, pixels, size_t(width) * size_t(height) * sizeof(uint32_t));
        pixelsChanged_ = true;
    }
    FreeFileBytes();
    FreeAlphaBytes();
}

void ZuvoImage::SetWrapMode(int mode)
{
    if (mode < 0 || mode > 2)
        return;
    wrapMode_ = mode;
    if (texture_)
        texture_->setTextureWrap(mode);
}

bool ZuvoImage::LoadTexture(int phase)
{
    if (!texture_)
        return false;
    const bool trueColor = !sixteenBit_;
    const bool haveAlphaFile = alphaBytes_ && !alphaPath_.empty();
    bool loaded = false;
    // Colour bytes are used first, with the kept alpha file as mask. Without colour bytes, the
    // alpha file alone becomes the picture.
    if (fileBytes_ && !colorPath_.empty()) {
        const std::string colorName = NarrowString(colorPath_);
        if (haveAlphaFile)
            loaded = texture_->loadPictureWithMaskFromMemory(colorName.c_str(), fileBytes_, fileSize_,
                                                             NarrowString(alphaPath_).c_str(), alphaBytes_,
                                                             alphaSize_, trueColor, true, phase, nullptr);
        else
            loaded = texture_->loadPictureFromMemory(colorName.c_str(), fileBytes_, fileSize_, trueColor, true, true,
                                                     phase, nullptr);
    } else if (haveAlphaFile) {
        loaded = texture_->loadPictureFromMemory(NarrowString(alphaPath_).c_str(), alphaBytes_, alphaSize_, trueColor,
                                                 false, true, phase, nullptr);
    }
    // No purge after the decode-only phase, because the upload phase still needs the bytes.
    if (loaded && phase != kPhaseDecode && purgeAfterUpload_)
        PurgeBits();
    return loaded;
}

bool ZuvoImage::UploadBits()
{
    if (!pixels_ || !texture_)
        return false;
    const bool made = texture_->makePictureFromPixels(pixels_, width_, height_, !sixteenBit_, true, true, nullptr);
    if (made) {
        uploaded_ = true;
        if (purgeAfterUpload_)
            PurgeBits();
    }
    return made;
}

void ZuvoImage::PurgeBits()
{
    FreePixels();
    FreeFileBytes();
    FreeAlphaBytes();
    // Cleared so that pixels rebuilt later survive their next upload.
    purgeAfterUpload_ = false;
}

void ZuvoImage::FreePixels()
{
    // Released with std::free, so every buffer stored in these members must come from a
    // malloc-family allocator.
    std::free(pixels_);
    pixels_ = nullptr;
}

void ZuvoImage::FreeFileBytes()
{
    std::free(fileBytes_);
    fileBytes_ = nullptr;
    fileSize_ = 0;
}

void ZuvoImage::FreeAlphaBytes()
{
    std::free(alphaBytes_);
    alphaBytes_ = nullptr;
    alphaSize_ = 0;
}

} // namespace Zuvo
