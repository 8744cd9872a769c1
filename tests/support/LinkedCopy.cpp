/*
 * Gives a test its own copy of a build folder, made of hard links inside a temporary folder. The
 * second constructor nests the copy deep enough that its path has a chosen length. Replace swaps a
 * single file for new text.
 */
#include "tests/support/LinkedCopy.h"

#include "tests/support/TestPaths.h"

namespace testsupport {

namespace fs = std::filesystem;

// dir_ is declared before folder_, so it already exists when folder_ is built from its path.
LinkedCopy::LinkedCopy(const std::string& programFolder) : folder_(dir_.path() / programFolder)
{
    fs::copy(fs::path(BuildDir()) / programFolder, folder_, fs::copy_options::recursive | fs::copy_options::create_hard_links);
}

LinkedCopy::LinkedCopy(const std::string& programFolder, size_t pathLength)
    : folder_(fs::path(DeepFolder(dir_.str(), pathLength - programFolder.size() - 1)) / programFolder)
{
    fs::copy(fs::path(BuildDir()) / programFolder, folder_, fs::copy_options::recursive | fs::copy_options::create_hard_links);
}

void LinkedCopy::Replace(const std::string& relative, const std::optional<std::string>& text) const
{
    // Removing the link first means the write below makes a new file rather than writing into the
    // build's file through the link.
    fs::remove(folder_ / relative);
    if (text)
        dir_.write((folder_ / relative).lexically_relative(dir_.path()).string(), *text);
}

} // namespace testsupport
