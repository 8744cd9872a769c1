#pragma once
// Compiles the vertex-animation sources of a folder for the data the project ships, where the
// game's own compiler would only show message boxes: every report fails the compile.

#include <filesystem>
#include <string>

namespace vaocompile {

// Every source (".xml") of the folder into its ".vao" beside it, in name order. False when a source
// is reported by the compiler (a missing texture name counts) or leaves no compiled file; problems
// then lists what went wrong, one line each.
bool CompileFolder(const std::filesystem::path& folder, std::string& problems);

} // namespace vaocompile
