/*
 * Wraps one FreeType face whose font file is read through KResource by a custom stream rather than
 * opened by path inside FreeType. open fills the State's stream record with the file size and the
 * read and close callbacks, then hands it to FT_Open_Face; the State holds the file, the stream
 * and the face, which close and the destructor release. Size metrics and rendered glyphs come from
 * the size set by setCharSize, and loadGlyph's Bitmap points into the face's glyph slot. Every
 * face shares one library handle made on first use.
 */
#include "gfx/text/FreeTypeFace.h"

#include "app/KResource.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>

namespace {

constexpr int kFixedPointOne = 64;

// Initialised by the first face and kept until the process ends.
FT_Library library()
{
    // A failed initialisation leaves the handle null for the rest of the process, and open then
    // returns false.
    static FT_Library handle = [] {
        FT_Library created = nullptr;
        if (FT_Init_FreeType(&created) != 0)
            created = nullptr;
        return created;
    }();
    return handle;
}

// Drops the six fraction bits of a 26.6 value: 1000 gives 15.
int wholePixels(FT_Pos value)
{
    return static_cast<int>(value >> 6);
}

} // namespace

// FreeType reads the file through the stream record, which must stay put while the face lives.
struct FreeTypeFace::State {
    FT_StreamRec stream{};
    std::unique_ptr<KResource> file;
    FT_Face face = nullptr;

    // Every call seeks to the absolute offset before reading; a failed read returns 0, which
    // FreeType takes as no bytes read.
    static unsigned long read(FT_Stream stream, unsigned long offset, unsigned char* buffer, unsigned long count)
    {
        auto* self = static_cast<State*>(stream->descriptor.pointer);
        bool seeked = self->file && self->file->seek(0, static_cast<long>(offset)) == kResourceOk;
        // A count of 0 asks for a seek only, and then a non-zero answer means failure.
        if (count == 0)
            return seeked ? 0 : 1;
        if (!seeked || self->file->read(buffer, count) != kResourceOk)
            return 0;
        return count;
    }

    static void closeStream(FT_Stream stream) { static_cast<State*>(stream->descriptor.pointer)->file.reset(); }
};

// Mono rows hold eight pixels per byte, so x = 10 tests mask 0x20 of byte 1; with a negative pitch
// rows are taken from the far end, so y = 0 is still the top row.
unsigned FreeTypeFace::Bitmap::coverage(int x, int y) const
{
    const unsigned char* row =
        pitch >= 0 ? buffer + static_cast<long>(y) * pitch : buffer + static_cast<long>(rows - 1 - y) * -pitch;
    if (mono)
        return (row[x >> 3] & (0x80 >> (x & 7))) ? 255 : 0;
    return row[x];
}

FreeTypeFace::FreeTypeFace() : state_(std::make_unique<State>()) {}

FreeTypeFace::~FreeTypeFace()
{
    close();
}

void FreeTypeFace::close()
{
    if (state_->face)
        FT_Done_Face(state_->face);
    state_->face = nullptr;
    state_->file.reset();
}

bool FreeTypeFace::isOpen() const
{
    return state_->face != nullptr;
}

bool FreeTypeFace::open(const char* path)
{
    close();
    if (!library())
        return false;
    auto file = std::make_unique<KResource>();
    long size = 0;
    // The position reported after seek(2, 0) becomes the stream size; the file is then rewound to
    // 0.
    if (file->open(path) != kResourceOk || file->seek(2, 0) != kResourceOk ||
        file->getFile()->tell(size) != kResourceOk || file->seek(0, 0) != kResourceOk)
        return false;

    state_->file = std::move(file);
    state_->stream = FT_StreamRec{};
    state_->stream.size = static_cast<unsigned long>(size);
    state_->stream.descriptor.pointer = state_.get();
    state_->stream.read = &State::read;
    state_->stream.close = &State::closeStream;
    FT_Open_Args args{};
    args.flags = FT_OPEN_STREAM;
    args.stream = &state_->stream;
    // On failure FreeType frees what it made and closes the stream itself.
    if (FT_Open_Face(library(), &args, 0, &state_->face) != 0) {
        state_->face = nullptr;
        state_->file.reset();
        return false;
    }
    return true;
}

bool FreeTypeFace::setCharSize(int points)
{
    if (!state_->face)
        return false;
    // Sizes are in 26.6 fixed point: 12 points become 768, anything under one point is raised to
    // 64, and at 96 dpi 12 points give 16 pixels per em.
    FT_F26Dot6 size = std::max(points * kFixedPointOne, kFixedPointOne);
    return FT_Set_Char_Size(state_->face, size, size, kDotsPerInch, kDotsPerInch) == 0;
}

int FreeTypeFace::height() const
{
    return state_->face && state_->face->size ? wholePixels(state_->face->size->metrics.height) : 0;
}

int FreeTypeFace::ascender() const
{
    return state_->face && state_->face->size ? wholePixels(state_->face->size->metrics.ascender) : 0;
}

bool FreeTypeFace::loadGlyph(uint32_t code, bool lightHinting, Bitmap& bitmap)
{
    if (!state_->face)
        return false;
    FT_UInt index = FT_Get_Char_Index(state_->face, code);
    FT_Int32 flags = FT_LOAD_RENDER | (lightHinting ? FT_LOAD_TARGET_LIGHT : FT_LOAD_TARGET_NORMAL);
    if (FT_Load_Glyph(state_->face, index, flags) != 0)
        return false;
    FT_GlyphSlot slot = state_->face->glyph;
    const FT_Bitmap& source = slot->bitmap;
    // A glyph with no rows, such as a space, passes whatever its pixel mode.
    if (source.pixel_mode != FT_PIXEL_MODE_GRAY && source.pixel_mode != FT_PIXEL_MODE_MONO && source.rows > 0)
        return false;
    bitmap.width = static_cast<int>(source.width);
    bitmap.rows = static_cast<int>(source.rows);
    bitmap.pitch = source.pitch;
    bitmap.mono = source.pixel_mode == FT_PIXEL_MODE_MONO;
    bitmap.buffer = source.buffer;
    bitmap.left = slot->bitmap_left;
    bitmap.top = slot->bitmap_top;
    bitmap.advance = wholePixels(slot->advance.x);
    return true;
}
