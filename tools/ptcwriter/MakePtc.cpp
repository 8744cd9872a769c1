// Writes a ".ptc" particle effect file from its readable source (docs/PTC_FORMAT.md).
//
// Usage: make_ptc <source file> <effect file>

#include "particlekit/PtcFile.h"
#include "particlekit/PtcSource.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

// Exits with 2 on a wrong argument count and with 1 on any read, parse or write failure, printing
// the reason to stderr; it returns 0 only after the whole effect file is written.
int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_ptc <source file> <effect file>\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "make_ptc: cannot read %s\n", argv[1]);
        return 1;
    }
    // Reads the whole source in binary mode, so the parser sees its bytes unchanged.
    const std::string source((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    particlekit::PtcEmitter emitter;
    std::string error;
    if (!particlekit::ParsePtcSource(source, emitter, error)) {
        std::fprintf(stderr, "make_ptc: %s: %s\n", argv[1], error.c_str());
        return 1;
    }
    const std::vector<uint8_t> bytes = particlekit::WritePtc(emitter);
    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closing first flushes the buffer, so the check below also catches a failed final write or
    // flush, not only a failed open.
    out.close();
    if (!out) {
        std::fprintf(stderr, "make_ptc: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
