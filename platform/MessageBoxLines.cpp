#include "platform/MessageBoxLines.h"

#include <vector>

namespace platform {
namespace {

constexpr char kPathSeparator = '/';

// A path read across lines keeps each separator at the end of its line, where it says the path
// goes on.
std::vector<std::string_view> pathPieces(std::string_view word)
{
    std::vector<std::string_view> pieces;
    for (size_t start = 0; start < word.size();) {
        const size_t end = word.find(kPathSeparator, start);
        const size_t next = end == std::string_view::npos ? word.size() : end + 1;
        pieces.push_back(word.substr(start, next - start));
        start = next;
    }
    return pieces;
}

// What a line may end between: whole UTF-8 characters (a continuation byte never starts one), and
// the left-out mark whole, which read in halves would look like a full stop.
std::vector<std::string_view> unbreakableUnits(std::string_view piece)
{
    std::vector<std::string_view> out;
    for (size_t start = 0; start < piece.size();) {
        size_t next = start + 1;
        if (piece.substr(start, kLeftOutMark.size()) == kLeftOutMark)
            next = start + kLeftOutMark.size();
        while (next < piece.size() && (static_cast<unsigned char>(piece[next]) & 0xC0) == 0x80)
            ++next;
        out.push_back(piece.substr(start, next - start));
        start = next;
    }
    return out;
}

// Fills the lines of one paragraph, each as far as the width allows.
class ParagraphFiller {
public:
    ParagraphFiller(int widest, const TextWidth& widthOf) : widest_(widest), widthOf_(widthOf) {}

    void addWord(std::string_view word)
    {
        if (fits(word)) {
            add(word, " ");
            return;
        }
        // Too wide for any line: it starts a line of its own and is broken inside, and so is a part
        // of it that is too wide alone.
        endLine();
        for (std::string_view piece : pathPieces(word)) {
            if (fits(piece)) {
                add(piece, "");
                continue;
            }
            endLine();
            for (std::string_view unit : unbreakableUnits(piece))
                add(unit, "");
        }
    }

    // The paragraph's lines; an empty paragraph is one empty line.
    std::vector<std::string> takeLines()
    {
        endLine();
        if (lines_.empty())
            lines_.emplace_back();
        return std::move(lines_);
    }

private:
    bool fits(std::string_view text) const { return widthOf_(text) <= widest_; }

    void add(std::string_view part, std::string_view joiner)
    {
        if (line_.empty()) {
            line_ = part;
            return;
        }
        std::string longer = line_;
        longer.append(joiner).append(part);
        if (fits(longer)) {
            line_ = std::move(longer);
            return;
        }
        endLine();
        line_ = part;
    }

    void endLine()
    {
        if (!line_.empty())
            lines_.push_back(std::move(line_));
        line_.clear();
    }

    const int widest_;
    const TextWidth& widthOf_;
    std::string line_;
    std::vector<std::string> lines_;
};

} // namespace

std::vector<std::string_view> SplitAt(std::string_view text, char separator)
{
    std::vector<std::string_view> pieces;
    for (size_t start = 0;;) {
        const size_t end = text.find(separator, start);
        pieces.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos)
            return pieces;
        start = end + 1;
    }
}

std::string BreakIntoLines(std::string_view text, int widest, const TextWidth& widthOf)
{
    if (widest <= 0)
        return std::string(text);
    std::string broken;
    for (std::string_view paragraph : SplitAt(text, '\n')) {
        ParagraphFiller filler(widest, widthOf);
        for (std::string_view word : SplitAt(paragraph, ' '))
            if (!word.empty())
                filler.addWord(word);
        for (const std::string& line : filler.takeLines())
            broken.append(line).push_back('\n');
    }
    broken.pop_back();
    return broken;
}

} // namespace platform
