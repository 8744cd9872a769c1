// The vertex-animation compiler over any source: it must return, and whatever it writes must be a
// file that the game's reader accepts whole (it once wrote files the reader refused).

#include "FuzzFile.h"

#include "objects/VertexAnimationCompiler.h"
#include "objects/VertexAnimationData.h"
#include "objects/VertexAnimationReader.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The compiler reads "<base>.xml" and writes "<base>.vao" beside it.
    static FuzzFile source("xml");
    source.write(data, size);
    const std::string base = source.path().substr(0, source.path().size() - 4);
    const std::string compiled = base + ".vao";
    std::remove(compiled.c_str());
    Zuvo::CompileVertexAnimation(platform::WideFromPath(base));
    std::ifstream in(compiled, std::ios::binary);
    if (!in)
        return 0;
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
    in.close();
    std::remove(compiled.c_str());
    Zuvo::VertexAnimationData readBack;
    std::string problem;
    if (!Zuvo::DecodeVertexAnimation(bytes.data(), bytes.size(), readBack, problem))
        std::abort();
    return 0;
}
