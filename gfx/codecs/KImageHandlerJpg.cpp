#include "gfx/codecs/KImageHandlerJpg.h"

#include "app/Log.h"
#include "gfx/KImage.h"
#include "gfx/codecs/JpegMemory.h"

#include <algorithm>
#include <csetjmp>
#include <cstdlib>

namespace {

// The library's standard error manager, whose fatal-error exit (which would end the process)
// jumps back into the codec instead.
struct ErrorTrap {
    jpeg_error_mgr manager; // first, so that the library's pointer to it is a pointer to the trap
    std::jmp_buf jump;
};

[[noreturn]] void jumpBack(j_common_ptr cinfo)
{
    char message[JMSG_LENGTH_MAX];
    (*cinfo->err->format_message)(cinfo, message);
    logMessage("Jpeg: library error: %s", message);
    std::longjmp(reinterpret_cast<ErrorTrap*>(cinfo->err)->jump, 1);
}

jpeg_error_mgr* installTrap(ErrorTrap* trap)
{
    jpeg_error_mgr* manager = jpeg_std_error(&trap->manager);
    manager->error_exit = jumpBack;
    return manager;
}

// Rows handed to the library per read: more than any sampling factor gives it at once.
constexpr JDIMENSION kRowsPerRead = 16;

// Room for any real picture's encoding.
size_t encodeCapacity(const KImage& image)
{
    return size_t(image.width) * size_t(image.height) * 6 + 4096;
}

} // namespace

// No object with a destructor may live in these two functions: a library error longjmps over them.
bool KImageHandlerJpg::decode(const unsigned char* data, size_t size, KImage* image)
{
    jpeg_decompress_struct cinfo;
    ErrorTrap trap;
    uint32_t* volatile pixels = nullptr;
    cinfo.err = installTrap(&trap);
    if (setjmp(trap.jump)) {
        std::free(pixels);
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    jpeg_create_decompress(&cinfo);
    jmem_src(&cinfo, data, size);
    jpeg_read_header(&cinfo, TRUE);
    if (!KImage::isDecodableSize(cinfo.image_width, cinfo.image_height)) {
        logMessage("Jpeg: unsupported picture size of %u x %u", cinfo.image_width, cinfo.image_height);
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    // The library's default output (grey for grey pictures, RGB for colour ones) decides what is
    // accepted; the accepted ones are then asked for as red, green, blue and opaque alpha, written
    // by the library straight into the pixels.
    jpeg_calc_output_dimensions(&cinfo);
    const int components = cinfo.out_color_components;
    if (components != 1 && components != 3) {
        logMessage("Jpeg: unsupported number of color components (%d)", components);
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    cinfo.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&cinfo);
    const size_t width = cinfo.output_width;
    pixels = KImage::allocatePixels(cinfo.output_width, cinfo.output_height);
    if (!pixels) {
        logMessage("Jpeg: out of memory for a picture of %u x %u", cinfo.output_width, cinfo.output_height);
        std::longjmp(trap.jump, 1);
    }
    while (cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW rows[kRowsPerRead];
        const JDIMENSION wanted = std::min<JDIMENSION>(kRowsPerRead, cinfo.output_height - cinfo.output_scanline);
        for (JDIMENSION i = 0; i < wanted; ++i)
            rows[i] = reinterpret_cast<JSAMPROW>(pixels + (cinfo.output_scanline + i) * width);
        // The memory source never suspends, so every call yields rows.
        if (jpeg_read_scanlines(&cinfo, rows, wanted) == 0) {
            logMessage("Jpeg: no scanline at row %u", cinfo.output_scanline);
            std::longjmp(trap.jump, 1);
        }
    }
    jpeg_finish_decompress(&cinfo);
    const int32_t pictureWidth = int32_t(cinfo.output_width), pictureHeight = int32_t(cinfo.output_height);
    jpeg_destroy_decompress(&cinfo);
    image->setPixels(pictureWidth, pictureHeight, false, pixels);
    return true;
}

bool KImageHandlerJpg::encode(unsigned char** data, size_t* size, const KImage& image, int quality)
{
    if (!image.hasPixels()) {
        logMessage("Jpeg: no picture to encode");
        return false;
    }
    jpeg_compress_struct cinfo;
    ErrorTrap trap;
    unsigned char* volatile buffer = nullptr;
    unsigned char* volatile row = nullptr;
    cinfo.err = installTrap(&trap);
    if (setjmp(trap.jump)) {
        std::free(buffer);
        std::free(row);
        jpeg_destroy_compress(&cinfo);
        return false;
    }
    jpeg_create_compress(&cinfo);
    const size_t capacity = encodeCapacity(image);
    const size_t width = size_t(image.width);
    buffer = static_cast<unsigned char*>(std::malloc(capacity));
    row = static_cast<unsigned char*>(std::malloc(width * 3));
    if (!buffer || !row) {
        logMessage("Jpeg: out of memory for encoding");
        std::longjmp(trap.jump, 1);
    }
    jpeg_memory_dest(&cinfo, buffer, capacity);
    cinfo.image_width = JDIMENSION(image.width);
    cinfo.image_height = JDIMENSION(image.height);
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, quality, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    while (cinfo.next_scanline < cinfo.image_height) {
        const uint32_t* in = image.pixels + size_t(cinfo.next_scanline) * width;
        unsigned char* out = row;
        for (size_t x = 0; x < width; ++x) {
            *out++ = KImage::red(in[x]);
            *out++ = KImage::green(in[x]);
            *out++ = KImage::blue(in[x]);
        }
        JSAMPROW rows[1] = {row};
        jpeg_write_scanlines(&cinfo, rows, 1);
    }
    jpeg_finish_compress(&cinfo);
    const size_t length = capacity - cinfo.dest->free_in_buffer;
    jpeg_destroy_compress(&cinfo);
    std::free(row);
    *data = buffer;
    *size = length;
    return true;
}
