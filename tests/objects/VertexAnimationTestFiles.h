#pragma once
// Files of the vertex-animation tests: small pictures, the fixture sources and compiled files of
// tests/objects/data/vao copied into a test's own folder, and sources made to order (a marker
// triangle whose id and place change frame by frame) compiled there.

#include "gfx/KImage.h"
#include "objects/VertexAnimationCompiler.h"
#include "platform/PathResolver.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestPaths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

namespace vaotest {

inline const std::filesystem::path& FixtureFolder()
{
    static const std::filesystem::path folder = std::filesystem::path(testsupport::TestDataDir()) / "vao";
    return folder;
}

// A width x height PNG of one colour below the folder.
inline void WritePicture(const testsupport::TempDir& dir, const std::string& relative, int width, int height,
                         uint32_t colour)
{
    KImage image;
    image.setPixels(width, height, true, KImage::allocatePixels(width, height));
    std::fill_n(image.pixels, width * height, colour);
    unsigned char* data = nullptr;
    size_t size = 0;
    ASSERT_TRUE(KImage::encode(K_IMAGE_PNG, &data, &size, image));
    dir.write(relative, std::string(reinterpret_cast<char*>(data), size));
    std::free(data);
}

inline void CopyFixture(const testsupport::TempDir& dir, const std::string& fixture, const std::string& relative)
{
    std::filesystem::create_directories((dir.path() / relative).parent_path());
    std::filesystem::copy_file(FixtureFolder() / fixture, dir.path() / relative,
                               std::filesystem::copy_options::overwrite_existing);
}

// The z of the marker triangle in a frame: its marker id, or -1500 for none.
using MarkerIdOfFrame = std::function<int(int frame)>;

// A version 1.1 source of one drawn triangle and one marker triangle over the frames; in frame f the
// marker's highest corner lies at (f, 2f). Texture "mark.png", centre (0, 0), size 10 x 10.
inline std::string MarkerSource(int frames, int fps, const MarkerIdOfFrame& idOfFrame)
{
    std::string text = "<animation version=\"1.1\" frames_count=\"" + std::to_string(frames) + "\" fps=\"" +
                       std::to_string(fps) + "\" numFaces=\"2\" texture_name=\"mark.png\">\n"
                       "<world_center_object xCenter=\"0\" yCenter=\"0\" sizeX=\"10\" sizeY=\"10\"/>\n<texture_coords>";
    for (int corner = 0; corner < 6; ++corner)
        text += "<coord u=\"0\" v=\"0\"/>";
    text += "</texture_coords>\n";
    for (int f = 0; f < frames; ++f) {
        const std::string z = std::to_string(idOfFrame(f));
        const std::string x = std::to_string(f);
        const std::string y = std::to_string(2 * f);
        text += "<frame><vertex x=\"-5\" y=\"-5\"/><vertex x=\"5\" y=\"-5\"/><vertex x=\"-5\" y=\"5\"/>";
        text += "<vertex x=\"" + x + "\" y=\"" + y + "\" z=\"" + z + "\"/>";
        text += "<vertex x=\"" + x + "\" y=\"" + std::to_string(2 * f - 1) + "\" z=\"" + z + "\"/>";
        text += "<vertex x=\"" + x + "\" y=\"" + std::to_string(2 * f - 2) + "\" z=\"" + z + "\"/></frame>\n";
    }
    return text + "</animation>\n";
}

// Writes the source as folder/name.xml and compiles it beside.
inline void CompileSource(const testsupport::TempDir& dir, const std::string& folder, const std::string& name,
                          const std::string& source)
{
    dir.write(folder + "/" + name + ".xml", source);
    Zuvo::CompileVertexAnimation(platform::WideFromPath((dir.path() / folder / name).string()));
}

} // namespace vaotest
