/*
 * Builds one SegmentList per name, in the given order: listFile maps outputs/name to the list's
 * path, and a path that is missing or is not a regular file gives listed false with empty text.
 */
#include "tests/support/SegmentList.h"

#include "tests/support/TempDir.h"

namespace testsupport {

std::vector<SegmentList> ReadSegmentLists(const std::filesystem::path& outputs, const std::vector<std::string>& names,
                                          std::string (*listFile)(const std::string& outputFolder))
{
    std::vector<SegmentList> segments;
    for (const std::string& name : names) {
        const std::string list = listFile((outputs / name).string());
        const bool listed = std::filesystem::is_regular_file(list);
        segments.push_back({name, listed, listed ? ReadFile(list) : ""});
    }
    return segments;
}

} // namespace testsupport
