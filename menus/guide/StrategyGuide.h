#pragma once
// The strategy guide's text, read once at start-up from "Res/guide/guide.xml" and kept for the
// whole process: a contents record (its heading and, on its first page, the contents entries) and
// the chapters in file order, each with its pages of screenshots and text lines.

#include <string>
#include <vector>

namespace Zuvo {

class XMLParser;

struct GuideImage {
    std::u16string source;
    int position = -1;
};

struct GuidePage {
    std::vector<GuideImage> images;
    std::vector<std::u16string> lines;
};

struct GuideChapter {
    std::u16string title;
    std::vector<GuidePage> pages;
};

struct StrategyGuide {
    GuideChapter contents;
    std::vector<GuideChapter> chapters;
};

// Everything the parser hands out; unknown elements are skipped. Entries of the contents that come
// before any contents heading still land on the contents' first page.
StrategyGuide ReadStrategyGuide(XMLParser& parser);

// Replaces the process-wide guide with the file's; a file that cannot be opened leaves it empty.
// False when the file could not be opened or read to its end.
bool LoadStrategyGuide(const std::u16string& path);
const StrategyGuide& GetStrategyGuide();

} // namespace Zuvo
