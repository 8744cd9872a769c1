#pragma once
// How deep TinyXML's tree nests its elements, the measure that the nesting scan
// (resources/XmlNesting.h) must agree with; shared by its test and its fuzz target.

#include <tinyxml.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace xmltest {

// The deepest element of the tree (top-level elements at 1), walked without recursion.
inline int TreeDepth(const TiXmlNode& root)
{
    int deepest = 0;
    std::vector<std::pair<const TiXmlNode*, int>> open{{&root, 0}};
    while (!open.empty()) {
        const auto [node, depth] = open.back();
        open.pop_back();
        for (const TiXmlNode* child = node->FirstChild(); child; child = child->NextSibling()) {
            if (!child->ToElement())
                continue;
            deepest = std::max(deepest, depth + 1);
            open.push_back({child, depth + 1});
        }
    }
    return deepest;
}

} // namespace xmltest
