/*
 * Reads the guide XML into a StrategyGuide and keeps one instance for the whole process.
 * ReadStrategyGuide walks the parser's elements and passes start tags and text to two helpers,
 * which key on the element's section path. The helpers append chapters, pages, images and lines to
 * the last chapter or page, creating one when none exists yet. LoadStrategyGuide clears the stored
 * guide before parsing, so GetStrategyGuide never returns the previous file's content.
 */
#include "menus/guide/StrategyGuide.h"

#include "resources/XMLParser.h"

namespace Zuvo {
namespace {

StrategyGuide& Guide()
{
    // A function-local static, built on first use, so the guide exists before any caller asks for
    // it.
    static StrategyGuide guide;
    return guide;
}

GuidePage& LastPage(GuideChapter& chapter)
{
    // An image or line that arrives before any page tag gets a page created for it instead of
    // indexing an empty vector.
    if (chapter.pages.empty())
        chapter.pages.emplace_back();
    return chapter.pages.back();
}

GuideChapter& LastChapter(StrategyGuide& guide)
{
    if (guide.chapters.empty())
        guide.chapters.emplace_back();
    return guide.chapters.back();
}

void TakeStartTag(StrategyGuide& guide, const XMLElement& element)
{
    if (element.section == u"xml/guide" && element.value == u"chapter") {
        guide.chapters.emplace_back();
    } else if (element.section == u"xml/guide/chapter" && element.value == u"page") {
        LastChapter(guide).pages.emplace_back();
    } else if (element.section == u"xml/guide/chapter/page" && element.value == u"img") {
        // A missing src gives the placeholder text "wrong file path", and a missing position gives
        // -1.
        LastPage(LastChapter(guide))
            .images.push_back({element.GetAttribute(u"src", u"wrong file path"), element.GetAttributeInt(u"position", -1)});
    }
}

void TakeText(StrategyGuide& guide, const XMLElement& element)
{
    if (element.section == u"xml/toc/h2") {
        // Each contents heading adds a new page and overwrites the title, so with two headings the
        // second title wins.
        guide.contents.pages.emplace_back();
        guide.contents.title = element.value;
    } else if (element.section == u"xml/toc/ul/li") {
        // The entries go to the first page, whatever headings follow.
        if (guide.contents.pages.empty())
            guide.contents.pages.emplace_back();
        guide.contents.pages.front().lines.push_back(element.value);
    } else if (element.section == u"xml/guide/chapter/h2") {
        LastChapter(guide).title = element.value;
    } else if (element.section == u"xml/guide/chapter/page/ul/li") {
        LastPage(LastChapter(guide)).lines.push_back(element.value);
    }
}

} // namespace

StrategyGuide ReadStrategyGuide(XMLParser& parser)
{
    StrategyGuide guide;
    XMLElement element;
    while (parser.NextElement(element)) {
        if (element.type == XMLElement::StartTag)
            TakeStartTag(guide, element);
        else if (element.type == XMLElement::Text)
            TakeText(guide, element);
    }
    return guide;
}

bool LoadStrategyGuide(const std::u16string& path)
{
    // The guide is cleared first, so a file that fails to open leaves an empty guide rather than
    // the old one.
    Guide() = StrategyGuide();
    XMLParser parser;
    if (!parser.OpenFile(path))
        return false;
    Guide() = ReadStrategyGuide(parser);
    // The guide read so far is kept even when this returns false.
    return !parser.HasFailed();
}

const StrategyGuide& GetStrategyGuide()
{
    return Guide();
}

} // namespace Zuvo
