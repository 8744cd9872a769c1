/*
 * Points libjpeg at memory instead of files. jmem_src makes a decompressor read from a caller's
 * byte array, and jpeg_memory_dest makes a compressor write into a caller's fixed-size buffer.
 * Each manager is allocated once in the permanent pool and reused by later calls on the same
 * object. The whole input is handed over at once, so running out is a warning treated as the end
 * of the image, while a full output buffer is an error. The caller's buffers must outlive the
 * coding.
 */
#include "gfx/codecs/JpegMemory.h"

#include <jerror.h>

namespace {

// pub must stay the first member: libjpeg holds a pointer to it, and the callbacks cast that
// pointer back to the whole struct.
struct MemorySource {
    jpeg_source_mgr pub;
    const JOCTET* buffer;
    size_t size;
};

struct MemoryDestination {
    jpeg_destination_mgr pub;
    JOCTET* buffer;
    size_t size;
};

// Fed to the decoder when data runs short, so the image ends instead of waiting for input that
// will never come.
const JOCTET kEndOfImage[2] = {0xFF, JPEG_EOI};

void initSource(j_decompress_ptr cinfo)
{
    auto* src = reinterpret_cast<MemorySource*>(cinfo->src);
    src->pub.next_input_byte = src->buffer;
    src->pub.bytes_in_buffer = src->size;
}

// Called only once the data has run out.
boolean fillInputBuffer(j_decompress_ptr cinfo)
{
    // Returning TRUE with the two-byte marker lets a truncated file finish with a warning rather
    // than an error.
    std::fputs("jmem_src: fill_input_buffer: should not be called.\n", stderr);
    WARNMS(cinfo, JWRN_JPEG_EOF);
    cinfo->src->next_input_byte = kEndOfImage;
    cinfo->src->bytes_in_buffer = sizeof kEndOfImage;
    return TRUE;
}

// A skip past the end of the data leaves the end-of-image code as the next input; the rest of
// the skip has nothing to pass over.
void skipInputData(j_decompress_ptr cinfo, long count)
{
    // Zero or negative counts skip nothing.
    if (count <= 0)
        return;
    jpeg_source_mgr* src = cinfo->src;
    if (size_t(count) > src->bytes_in_buffer) {
        fillInputBuffer(cinfo);
        return;
    }
    src->next_input_byte += count;
    src->bytes_in_buffer -= size_t(count);
}

void termSource(j_decompress_ptr)
{
}

void initDestination(j_compress_ptr cinfo)
{
    auto* dest = reinterpret_cast<MemoryDestination*>(cinfo->dest);
    if (!dest->buffer) {
        std::fputs("jmem_dest: init_destination: buffer not allocated\n", stderr);
        ERREXIT(cinfo, JERR_BUFFER_SIZE);
    }
    dest->pub.next_output_byte = dest->buffer;
    // The whole buffer is free space. Because emptyOutputBuffer treats a full buffer as an error,
    // size must hold the entire compressed image.
    dest->pub.free_in_buffer = dest->size;
}

// Called only when the buffer is full.
boolean emptyOutputBuffer(j_compress_ptr cinfo)
{
    std::fputs("jmem_dest: empty_output_buffer: buffer should not ever be full\n", stderr);
    ERREXIT(cinfo, JERR_BUFFER_SIZE);
    return FALSE;
}

void termDestination(j_compress_ptr cinfo)
{
    auto* dest = reinterpret_cast<MemoryDestination*>(cinfo->dest);
    // Bytes written are the buffer size less what is still free.
    std::fprintf(stderr, "jmem_dest: term_destination: datacount %li\n", long(dest->size - dest->pub.free_in_buffer));
}

} // namespace

void jmem_src(j_decompress_ptr cinfo, const unsigned char* buffer, size_t size)
{
    // Allocated only on the first call, so the same object can be pointed at new buffers
    // repeatedly without another allocation.
    if (!cinfo->src) {
        cinfo->src = static_cast<jpeg_source_mgr*>(
            (*cinfo->mem->alloc_small)(reinterpret_cast<j_common_ptr>(cinfo), JPOOL_PERMANENT, sizeof(MemorySource)));
    }
    auto* src = reinterpret_cast<MemorySource*>(cinfo->src);
    src->pub.init_source = initSource;
    src->pub.fill_input_buffer = fillInputBuffer;
    src->pub.skip_input_data = skipInputData;
    src->pub.resync_to_restart = jpeg_resync_to_restart;
    src->pub.term_source = termSource;
    // These stay empty until init_source, run at the start of decoding, sets them from buffer and
    // size.
    src->pub.next_input_byte = nullptr;
    src->pub.bytes_in_buffer = 0;
    src->buffer = buffer;
    src->size = size;
}

void jpeg_memory_dest(j_compress_ptr cinfo, unsigned char* buffer, size_t size)
{
    // A null buffer ends compression through libjpeg's error exit.
    if (!buffer) {
        std::fputs("jpeg_memory_dest: memory buffer needs to be allocated\n", stderr);
        ERREXIT(cinfo, JERR_BUFFER_SIZE);
    }
    if (!cinfo->dest) {
        cinfo->dest = static_cast<jpeg_destination_mgr*>(
            (*cinfo->mem->alloc_small)(reinterpret_cast<j_common_ptr>(cinfo), JPOOL_PERMANENT, sizeof(MemoryDestination)));
    }
    auto* dest = reinterpret_cast<MemoryDestination*>(cinfo->dest);
    dest->pub.init_destination = initDestination;
    dest->pub.empty_output_buffer = emptyOutputBuffer;
    dest->pub.term_destination = termDestination;
    dest->buffer = buffer;
    dest->size = size;
}
