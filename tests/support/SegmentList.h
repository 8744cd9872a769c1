#pragma once
// A list that a walkthrough of a chain kept in its output folder (the scenes it entered, the games it
// left open), as the checks over the whole chain read them.

#include <filesystem>
#include <string>
#include <vector>

namespace testsupport {

// One walkthrough of the chain and the text of its list; listed is false when it kept none.
struct SegmentList {
    std::string name;
    bool listed = false;
    std::string text;
};

// The list of each named walkthrough, from the file that the function names in its output folder
// below the outputs folder.
std::vector<SegmentList> ReadSegmentLists(const std::filesystem::path& outputs, const std::vector<std::string>& names,
                                          std::string (*listFile)(const std::string& outputFolder));

} // namespace testsupport
