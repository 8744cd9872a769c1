#include "platform/MessageBoxShortening.h"

#include <algorithm>
#include <vector>

namespace platform {
namespace {

constexpr int kFewestLines = 3;
constexpr std::string_view kSentenceEnds = ".!?";

bool isBlank(char c)
{
    return c == ' ' || c == '\n';
}

bool isPath(std::string_view word)
{
    return word.find('/') != std::string_view::npos;
}

int lineCount(std::string_view broken)
{
    return static_cast<int>(std::count(broken.begin(), broken.end(), '\n')) + 1;
}

// The text in pieces: each space and line break alone, and the words between them.
std::vector<std::string_view> wordsAndBlanks(std::string_view text)
{
    std::vector<std::string_view> pieces;
    for (size_t start = 0; start < text.size();) {
        size_t end = start + 1;
        if (!isBlank(text[start]))
            while (end < text.size() && !isBlank(text[end]))
                ++end;
        pieces.push_back(text.substr(start, end - start));
        start = end;
    }
    return pieces;
}

// Where each UTF-8 character of the text starts, and where the text ends.
std::vector<size_t> characterBounds(std::string_view text)
{
    std::vector<size_t> bounds;
    for (size_t at = 0; at < text.size(); ++at)
        if ((static_cast<unsigned char>(text[at]) & 0xC0) != 0x80)
            bounds.push_back(at);
    bounds.push_back(text.size());
    return bounds;
}

// The path with its middle left out: as many of its characters as keep it within the width, half
// of them from its beginning (where the home folder is) and half from its end (the file).
std::string withoutMiddle(std::string_view path, int widest, const TextWidth& widthOf)
{
    const std::vector<size_t> bounds = characterBounds(path);
    const size_t characters = bounds.size() - 1;
    const auto keeping = [&](size_t kept) {
        const size_t head = (kept + 1) / 2;
        std::string shortened(path.substr(0, bounds[head]));
        shortened.append(kLeftOutMark).append(path.substr(bounds[characters - (kept - head)]));
        return shortened;
    };
    size_t low = 0;
    size_t high = characters - 1;
    while (low < high) {
        const size_t middle = low + (high - low + 1) / 2;
        if (widthOf(keeping(middle)) <= widest)
            low = middle;
        else
            high = middle - 1;
    }
    return keeping(low);
}

std::string withPathsWithin(std::string_view text, int allowed, const TextWidth& widthOf)
{
    std::string changed;
    for (std::string_view piece : wordsAndBlanks(text)) {
        if (isPath(piece) && widthOf(piece) > allowed)
            changed.append(withoutMiddle(piece, allowed, widthOf));
        else
            changed.append(piece);
    }
    return changed;
}

// The text with its paths wider than a line shortened, each to the same width, the widest with which
// the text keeps within the lines; to a line each where none does.
std::string withShortenedPaths(std::string_view text, int widest, int mostLines, const TextWidth& widthOf)
{
    int widestPath = 0;
    for (std::string_view piece : wordsAndBlanks(text))
        if (isPath(piece))
            widestPath = std::max(widestPath, widthOf(piece));
    if (widestPath <= widest)
        return std::string(text);
    const auto fits = [&](int allowed) {
        return lineCount(BreakIntoLines(withPathsWithin(text, allowed, widthOf), widest, widthOf)) <= mostLines;
    };
    int low = widest;
    int high = widestPath - 1;
    while (low < high) {
        const int middle = low + (high - low + 1) / 2;
        if (fits(middle))
            low = middle;
        else
            high = middle - 1;
    }
    return withPathsWithin(text, low, widthOf);
}

// Breaking a text into lines takes out and puts in only spaces and line breaks: the rest of its
// characters tells how far into the lines a part of the text reaches.
size_t printedBytes(std::string_view text)
{
    return static_cast<size_t>(std::count_if(text.begin(), text.end(), [](char c) { return !isBlank(c); }));
}

bool endsSentence(std::string_view text, size_t at)
{
    return kSentenceEnds.find(text[at]) != std::string_view::npos && at + 1 < text.size() && isBlank(text[at + 1]);
}

// Up to its first full stop (or question or exclamation mark) before a space, or its first line
// break: a gathered box holds one notice a paragraph.
std::string_view firstSentence(std::string_view text)
{
    for (size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '\n')
            return text.substr(0, at);
        if (endsSentence(text, at))
            return text.substr(0, at + 1);
    }
    return text;
}

std::string_view lastSentence(std::string_view text)
{
    text = text.substr(0, text.find_last_not_of(" \n") + 1);
    for (size_t at = text.size(); at-- > 1;)
        if (text[at] == '\n' || (text[at] == ' ' && endsSentence(text, at - 1)))
            return text.substr(at + 1);
    return text;
}

// How many of the lines, counted from the first, hold that many printed bytes.
template <typename Lines>
int linesHolding(const Lines& lines, size_t printed)
{
    int count = 0;
    for (size_t held = 0; held < printed && count < static_cast<int>(lines.size()); ++count)
        held += printedBytes(lines[count]);
    return count;
}

// The lines of the text's first and last sentences and as many around them as the limit allows,
// with the mark in place of the rest. Where the two sentences alone take more, the first sentence
// says what happened and keeps as many of its lines as leave one to the last.
std::string withoutMiddleLines(std::string_view text, std::string_view broken, int mostLines)
{
    const std::vector<std::string_view> lines = SplitAt(broken, '\n');
    const std::vector<std::string_view> fromTheEnd(lines.rbegin(), lines.rend());
    const int room = mostLines - 1;
    int head = std::min(linesHolding(lines, printedBytes(firstSentence(text))), room - 1);
    int tail = std::min(linesHolding(fromTheEnd, printedBytes(lastSentence(text))), room - head);
    const int spare = room - head - tail;
    head += spare - spare / 2;
    tail += spare / 2;
    std::string kept;
    for (int line = 0; line < head; ++line)
        kept.append(lines[line]).push_back('\n');
    kept.append(kLeftOutMark);
    for (int line = static_cast<int>(lines.size()) - tail; line < static_cast<int>(lines.size()); ++line)
        kept.append("\n").append(lines[line]);
    return kept;
}

} // namespace

std::string FitIntoLines(std::string_view text, int widest, int mostLines, const TextWidth& widthOf)
{
    if (widest <= 0)
        return std::string(text);
    mostLines = std::max(mostLines, kFewestLines);
    const std::string broken = BreakIntoLines(text, widest, widthOf);
    if (lineCount(broken) <= mostLines)
        return broken;
    const std::string shortened = withShortenedPaths(text, widest, mostLines, widthOf);
    const std::string shortenedBroken = BreakIntoLines(shortened, widest, widthOf);
    if (lineCount(shortenedBroken) <= mostLines)
        return shortenedBroken;
    return withoutMiddleLines(shortened, shortenedBroken, mostLines);
}

} // namespace platform
