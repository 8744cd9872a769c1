// Fuzz target of the scene-description reader: any bytes read as a description and as an image
// animation must give records whose numbers are finite and whose alignment is one of the three, one
// record per child element of "SceneContent"; and the nesting scan that guards TinyXML's recursion
// must see every element TinyXML opens.

#include "platform/MessageBoxService.h"
#include "resources/XmlAttributes.h"
#include "resources/XmlNesting.h"
#include "scene/ImageAnimationCache.h"
#include "scene/XmlScene.h"
#include "tests/resources/TinyXmlDepth.h"

#include <tinyxml.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <utility>
#include <vector>

namespace {

bool Finite(std::initializer_list<float> values)
{
    for (float value : values)
        if (!std::isfinite(value))
            return false;
    return true;
}

// The nesting scan must find every element TinyXML opens deeper than a limit: parsed here without
// the scan, with a limit small enough for the fuzzer's inputs to pass it. Text the game refuses for
// its depth is not parsed by TinyXML here either: its recursion would overflow the stack.
void CheckNestingScan(std::string_view bytes)
{
    constexpr int kLimit = 4;
    const std::string text(bytes.substr(0, std::min(bytes.find('\0'), bytes.size())));
    if (Zuvo::FindXmlNestingExcess(text, TIXML_DEFAULT_ENCODING, Zuvo::kMaxXmlNesting) != std::string::npos)
        return;
    std::string padded = text;
    padded.append(8, '\0');
    TiXmlDocument document;
    document.Parse(padded.c_str(), nullptr, TIXML_DEFAULT_ENCODING);
    if (xmltest::TreeDepth(document) > kLimit && Zuvo::FindXmlNestingExcess(text, TIXML_DEFAULT_ENCODING, kLimit) == std::string::npos)
        std::abort();
}

size_t ChildElements(const TiXmlDocument& document)
{
    const TiXmlElement* content = document.FirstChildElement("SceneContent");
    size_t count = 0;
    for (const TiXmlElement* e = content ? content->FirstChildElement() : nullptr; e; e = e->NextSiblingElement())
        ++count;
    return count;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // An unknown text alignment shows a box: recorded, and dropped after every input.
    platform::MessageBoxService::setHeadless(true);
    // Line ends as the game's load leaves them: the scan and TinyXML see the same text.
    if (std::string_view(reinterpret_cast<const char*>(data), size).find('\r') == std::string_view::npos)
        CheckNestingScan(std::string_view(reinterpret_cast<const char*>(data), size));
    // Parsed as the game loads a description, from a copy with room after its end.
    TiXmlDocument document;
    Zuvo::ParseXmlDocument(document, std::string_view(reinterpret_cast<const char*>(data), size), TIXML_DEFAULT_ENCODING);

    std::vector<Zuvo::ObjectDescription> records;
    Zuvo::XmlScene::ReadSceneDocument(document, records);
    if (records.size() != ChildElements(document))
        std::abort();
    for (const Zuvo::ObjectDescription& d : records) {
        if (!Finite({d.x, d.y, d.width, d.height, d.glintX, d.glintY, d.time, d.tickTime, d.minAlpha1, d.maxAlpha1,
                     d.minAlpha2, d.maxAlpha2, d.minTime, d.maxTime, d.rotateAngle, d.fontSize, d.kerning, d.ySpacing,
                     d.scaling, d.timeJump}))
            std::abort();
        if (d.textAlign < Zuvo::ObjectDescription::kAlignLeft || d.textAlign > Zuvo::ObjectDescription::kAlignRight)
            std::abort();
        if (d.type.empty())
            std::abort();
    }
    for (const Zuvo::ImageAnimationFrame& frame : Zuvo::ImageAnimationCache::ReadFrames(document))
        if (!Finite({frame.x, frame.y, frame.width, frame.height}))
            std::abort();
    platform::MessageBoxService::clearRecorded();
    return 0;
}
