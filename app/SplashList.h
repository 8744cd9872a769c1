#pragma once
// The list of splash logos, "splashes.xml": one record per "Splash" element of the root "Splashes",
// with the logo file, its fade-in and shown times and its further versions at other widths.

#include <string>
#include <vector>

namespace Zuvo {

struct SplashRecord {
    int order = 0;
    std::u16string fileName;
    // Milliseconds; 0 when the attribute holds no finite number.
    float showingTime = 0;
    float showedTime = 0;
    std::vector<std::u16string> additionFileNames;
};

// The records in file order; none when the file cannot be read. A file name that would leave the
// program folder is refused with a log line: the main one reads as empty, a further version is left out.
std::vector<SplashRecord> ReadSplashList(const std::u16string& path);

} // namespace Zuvo
