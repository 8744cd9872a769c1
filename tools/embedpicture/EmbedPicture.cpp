// Turns a PNG picture into C++ source: a platform::win32::EmbeddedPicture of the given name with its
// pixels as red, green, blue, alpha bytes, top row first, so that the program carries the picture
// inside itself and reads no file for it.
//
//   embed_picture <picture.png> <output.cpp> <name>

#include <png.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int kBytesPerLine = 16;

bool readPicture(const char* path, png_image& image, std::vector<unsigned char>& pixels)
{
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path))
        return false;
    image.format = PNG_FORMAT_RGBA;
    pixels.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
        png_image_free(&image);
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: embed_picture <picture.png> <output.cpp> <name>\n");
        return 2;
    }
    png_image image{};
    std::vector<unsigned char> pixels;
    if (!readPicture(argv[1], image, pixels)) {
        std::fprintf(stderr, "embed_picture: cannot read %s: %s\n", argv[1], image.message);
        return 1;
    }
    const std::string name = argv[3];
    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    out << "// Written by embed_picture from " << argv[1] << "; edit the picture, not this file.\n\n"
        << "#include \"platform/win32/Win32Resources.h\"\n\n"
        << "namespace platform::win32 {\n"
        << "namespace {\n\n"
        << "const uint8_t kPixels[] = {";
    for (size_t i = 0; i < pixels.size(); ++i) {
        out << (i % kBytesPerLine == 0 ? "\n    " : " ") << static_cast<unsigned>(pixels[i]) << ',';
    }
    out << "\n};\n\n"
        << "} // namespace\n\n"
        << "extern const EmbeddedPicture " << name << "{" << image.width << ", " << image.height << ", kPixels};\n\n"
        << "} // namespace platform::win32\n";
    out.close();
    if (!out) {
        std::fprintf(stderr, "embed_picture: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
