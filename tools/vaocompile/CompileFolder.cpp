/*
 * Compiles each ".xml" source of a folder in name order, deleting its old ".vao" first, and turns
 * every message box the compiler records, or a ".vao" still missing afterwards, into one line of
 * problems and a false result.
 */
#include "tools/vaocompile/CompileFolder.h"

#include "objects/VertexAnimationCompiler.h"
#include "platform/MessageBoxService.h"
#include "platform/PathResolver.h"

#include <algorithm>
#include <vector>

namespace vaocompile {

namespace fs = std::filesystem;

bool CompileFolder(const fs::path& folder, std::string& problems)
{
    std::vector<fs::path> sources;
    std::error_code error;
    // With the error_code overload a listing failure does not throw; the loop sees no entries and
    // the check below reports it.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error))
        if (entry.is_regular_file() && entry.path().extension() == ".xml")
            sources.push_back(entry.path());
    if (error) {
        problems += "cannot list " + folder.string() + ": " + error.message() + "\n";
        return false;
    }
    std::sort(sources.begin(), sources.end());
    // The compiler reports through message boxes; here they are collected, never shown.
    platform::MessageBoxService::setHeadless(true);
    bool compiled = true;
    for (const fs::path& source : sources) {
        platform::MessageBoxService::clearRecorded();
        fs::path compiledFile = source;
        compiledFile.replace_extension(".vao");
        // Removed first so a ".vao" left from an earlier run cannot pass the existence check
        // below.
        fs::remove(compiledFile, error);
        fs::path base = source;
        // For "a/walk.xml" the compiler is given "a/walk".
        base.replace_extension();
        Zuvo::CompileVertexAnimation(platform::WideFromPath(base.string()));
        for (const platform::RecordedMessageBox& box : platform::MessageBoxService::recorded()) {
            problems += source.string() + ": " + box.text + "\n";
            compiled = false;
        }
        if (!fs::exists(compiledFile)) {
            problems += source.string() + ": no compiled file\n";
            compiled = false;
        }
    }
    platform::MessageBoxService::clearRecorded();
    return compiled;
}

} // namespace vaocompile
