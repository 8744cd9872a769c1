#pragma once
// The deepest nesting of elements the program reads from a data file. TinyXML reads, copies and
// frees nested elements by recursion, so a file of a few hundred kilobytes of nested elements
// overflows the stack; its text is measured before TinyXML sees it, by a scan that walks it as
// TinyXML's reader does (entities, quoted values, comments, character lengths) without recursion.

#include <tinyxml.h>

#include <cstddef>
#include <string_view>

namespace Zuvo {

// Far deeper than any description, atlas or animation of the game, far shallower than a stack.
constexpr int kMaxXmlNesting = 256;

// The byte offset of the first element that TinyXML would open deeper than `limit` elements when
// parsing the text (top-level elements are at depth 1), or npos when there is none.
size_t FindXmlNestingExcess(std::string_view text, TiXmlEncoding encoding, int limit);

} // namespace Zuvo
