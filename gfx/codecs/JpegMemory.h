#pragma once
// Memory source and destination managers for libjpeg, which reads from and writes to files by
// default. Both managers are allocated once per library object from its permanent pool.

#include <cstddef>
#include <cstdio>

#include <jpeglib.h>

// Makes the decompressor read the buffer. Running out of data gives one "Premature end of JPEG
// file" warning and an end-of-image code, so a cut-off file decodes to its end with a grey rest.
void jmem_src(j_decompress_ptr cinfo, const unsigned char* buffer, size_t size);

// Makes the compressor write into a caller-owned buffer, which must be large enough: filling it
// up is a library error (JERR_BUFFER_SIZE). The bytes written are size - dest->free_in_buffer.
void jpeg_memory_dest(j_compress_ptr cinfo, unsigned char* buffer, size_t size);
