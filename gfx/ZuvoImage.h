#pragma once
// The framework's image: the bytes of its colour file and optional alpha companion, a 32-bit pixel
// copy made on request, and the back end's texture made on first use, with the cel grid of sprite
// sheets and the timing of their animation. Loading only reads the files and learns the size; the
// texture is made when the image is first drawn, and the CPU-side copies are then dropped unless
// the image is told to keep them.

#include "gfx/ImageAnimInfo.h"
#include "gfx/Rect.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

class KGraphic;
class KImage;

namespace Zuvo {

class ZuvoImage {
public:
    // Texture load phases: decode and upload, decode only, upload what was decoded.
    static constexpr int kPhaseDecodeAndUpload = 0;
    static constexpr int kPhaseDecode = 1;
    static constexpr int kPhaseUpload = 2;

    ZuvoImage();
    // Virtual: the movie image derives from it and is deleted through this class.
    virtual ~ZuvoImage();
    ZuvoImage(const ZuvoImage&) = delete;
    ZuvoImage& operator=(const ZuvoImage&) = delete;

    // Frees the pixels and takes the size; the texture is made again when next drawn.
    virtual void Create(int width, int height);
    // Every pixel transparent black, making the pixels when there are none.
    virtual void Clear();
    virtual int GetWidth() const { return width_; }
    virtual int GetHeight() const { return height_; }
    virtual int GetRows() const { return rows_; }
    virtual int GetCols() const { return cols_; }
    virtual int GetCelCount() const { return celCount_; }
    // The texture, made current from the pixels or the kept file bytes first; null without a renderer.
    virtual KGraphic* GetTexture();
    virtual bool LoadFromFileNarrow(const std::string& path, bool lookForAlpha);
    // Reads the file at the path or, failing that, at the path with each image ending appended, and
    // decodes it far enough to know its size. With lookForAlpha also reads an alpha companion.
    virtual bool LoadFromFile(const std::u16string& path, bool lookForAlpha);
    // Why LoadFromFile failed for the path: the file it looked at (the path, or the path with the
    // first picture ending that names a file) and the reason, for a message that names both.
    static std::pair<std::string, std::string> DescribeLoadFailure(const std::u16string& path);
    virtual int GetCelWidth() const;
    virtual int GetCelHeight() const;
    virtual void GetCelRectByIndex(Rect& out, int cel) const;
    virtual void GetCelRect(Rect& out, int column, int row) const;
    virtual int GetAnimCel(int time) const;
    virtual void GetAnimCelRect(Rect& out, int time) const;
    // The pixel copy (bytes red, green, blue, alpha), decoded from the files when needed; null when
    // they do not decode or do not match the image's size. An image whose pixels were asked for
    // keeps them from then on.
    virtual uint32_t* GetBits();
    // Copies width x height pixels into the image, which takes that size.
    virtual void SetBits(const uint32_t* pixels, int width, int height);
    // Whether the bytes and pixels are dropped once the texture is made.
    virtual void SetPurgeBits(bool purge) { purgeAfterUpload_ = purge; }
    virtual void BitsChanged() { pixelsChanged_ = true; }
    // 0 clamp to edge, 1 repeat, 2 mirrored repeat; other values change nothing.
    virtual void SetWrapMode(int mode);
    virtual int GetWrapMode() const { return wrapMode_; }
    virtual bool GetNoBlend() const { return noBlend_; }
    virtual void SetNoBlend(bool noBlend) { noBlend_ = noBlend; }
    virtual void SetRows(int rows) { rows_ = rows; }
    virtual void SetCols(int cols) { cols_ = cols; }
    virtual void SetCelCount(int count) { celCount_ = count; }
    virtual void SetAnimInfo(const ImageAnimInfo& info) { anim_ = info; }
    virtual ImageAnimInfo GetAnimInfo() const { return anim_; }
    // Hands the kept file bytes to the texture in the given phase.
    virtual bool LoadTexture(int phase);
    // Makes the texture from the pixels.
    virtual bool UploadBits();
    virtual bool LoadAlphaFromFileNarrow(const std::string& path);
    // Looks for the alpha companion of a colour file, "_name" and then "name_" beside it with each
    // image ending, and keeps its bytes; true when one was found.
    virtual bool LoadAlphaFromFile(const std::u16string& path);
    // Drops the pixels and both files' bytes; they can be made again from the files.
    virtual void PurgeBits();

    // The texture as it stands, not brought up to date: the drawing context opens and closes render
    // targets on it, where an upload from the pixels would replace the target.
    KGraphic* GetPicture() const { return texture_.get(); }
    const std::u16string& GetColorPath() const { return colorPath_; }
    const std::u16string& GetAlphaPath() const { return alphaPath_; }
    bool IsSixteenBit() const { return sixteenBit_; }

    // While set, new images are made with 16-bit textures (the resource loader raises it around its
    // request for a resource marked "16bit").
    static void SetSixteenBitRequest(bool requested);
    static bool IsSixteenBitRequested();

protected:
    // For images whose pixels come from elsewhere than their colour file (movies).
    void SetColorPath(const std::u16string& path) { colorPath_ = path; }

private:
    // Decodes one of the image's files, from its kept bytes or read again from its path.
    static bool DecodeFile(const std::u16string& path, unsigned char*& bytes, size_t& size, KImage& out);
    void MakePixels();
    void FreePixels();
    void FreeFileBytes();
    void FreeAlphaBytes();

    std::u16string colorPath_;
    std::u16string alphaPath_;
    int width_ = 0;
    int height_ = 0;
    int rows_ = 1;
    int cols_ = 1;
    int celCount_ = 1;
    ImageAnimInfo anim_;
    bool decoded_ = false;
    bool uploaded_ = false;
    unsigned char* fileBytes_ = nullptr;
    size_t fileSize_ = 0;
    unsigned char* alphaBytes_ = nullptr;
    size_t alphaSize_ = 0;
    bool noBlend_ = false;
    uint32_t* pixels_ = nullptr;
    bool pixelsChanged_ = false;
    bool purgeAfterUpload_ = true;
    std::unique_ptr<KGraphic> texture_;
    int wrapMode_ = 0;
    bool sixteenBit_ = false;
};

} // namespace Zuvo
