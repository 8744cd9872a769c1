// The newspaper in the suitcase: two pages, each carrying its texts; a click with an empty hand
// slides the page in front out to the right and back behind the other one. The page in front is kept
// in the profile, and the player's own name is printed in two of the articles.

#include "locations/bonus/CE_EntranceLondon.h"

#include "app/ProfileVariables.h"
#include "app/UserAccounts.h"
#include "objects/Text.h"
#include "scene/CloseUpLoaderBase.h"

#include <array>

namespace Zuvo {
namespace {

constexpr const char* kPageIds[london::kPageCount] = {"page_1", "page_2"};
// Each page's texts: page 1 carries the second set, page 2 the first.
constexpr std::array<const char*, 6> kFirstPageTexts = {"TEXT_2_1", "TEXT_2_2", "TEXT_2_3",
                                                        "TEXT_2_4", "TEXT_2_5", "TEXT_2_6"};
constexpr std::array<const char*, 5> kSecondPageTexts = {"TEXT_1_1", "TEXT_1_2", "TEXT_1_3", "TEXT_1_4", "TEXT_1_5"};
// The articles that name the player, in the order they are filled in.
constexpr const char* kNamedTexts[] = {"TEXT_2_5", "TEXT_2_3"};
constexpr char16_t kPlayerNameMark[] = u"(name of player)";

// The page slides out by a little more than its width, and back.
constexpr float kSlideOutWidths = 1.13f;
constexpr float kSlideSeconds = 0.5f;
constexpr int kSlideOutEasing = 5;
constexpr int kSlideBackEasing = 4;

// The stacking of the newspaper as layers of the close-up (a lower layer lies in front): the page in
// front, with its texts just over it, then the other page with its texts.
constexpr int kFrontTextLayer = 9;
constexpr int kFrontPageLayer = 10;
constexpr int kBackTextLayer = 14;
constexpr int kBackPageLayer = 15;

template <size_t Count>
void AttachTexts(const CloseUpLoaderBase& newspaper, BaseGameObj* page, const std::array<const char*, Count>& ids)
{
    if (!page)
        return;
    for (const char* id : ids) {
        BaseGameObj* text = newspaper.FindObject(id);
        if (!text)
            continue;
        // Where the text lies now, in the page's own space: it keeps that place as the page moves.
        const FPoint local = page->WorldToLocal(text->x, text->y);
        text->AttachTo(page, false, true, false, true, local.x, local.y);
    }
}

void PrintPlayerName(Text& text, const std::u16string& name)
{
    std::u16string article = text.GetText();
    const size_t mark = article.find(kPlayerNameMark);
    if (mark != std::u16string::npos)
        article.replace(mark, std::char_traits<char16_t>::length(kPlayerNameMark), name);
    text.SetText(article);
}

template <size_t Count>
void SetTextsLayer(const CloseUpLoaderBase& newspaper, const std::array<const char*, Count>& ids, int layer)
{
    for (const char* id : ids)
        CloseUpLoaderBase::SetContentLayer(newspaper.FindObject(id), layer);
}

} // namespace

void CE_EntranceLondon::PrepareNewspaper(CloseUpLoaderBase& newspaper)
{
    BaseGameObj* firstPage = newspaper.FindObject(kPageIds[0]);
    BaseGameObj* secondPage = newspaper.FindObject(kPageIds[1]);
    for (BaseGameObj* page : {firstPage, secondPage})
        if (page)
            page->actionListener = this;
    AttachTexts(newspaper, secondPage, kSecondPageTexts);
    AttachTexts(newspaper, firstPage, kFirstPageTexts);
    const std::u16string player = GetCurrentUserName();
    for (const char* id : kNamedTexts)
        if (auto* text = dynamic_cast<Text*>(newspaper.FindObject(id)))
            PrintPlayerName(*text, player);
    UpdatePageOrder();
}

int CE_EntranceLondon::FrontPage()
{
    using namespace london;
    // A page the newspaper does not have (a damaged save) would take turns to come round: the first
    // page is in front instead.
    const int page = GetSceneInt(kCurrentPage, kFirstPage);
    return page >= kFirstPage && page <= kPageCount ? page : kFirstPage;
}

void CE_EntranceLondon::TurnNewspaperPage()
{
    using namespace london;
    int page = FrontPage() + 1;
    if (page > kPageCount)
        page = kFirstPage;
    SetSceneInt(kCurrentPage, page);
    // The page that was in front leaves.
    BaseGameObj* leaving = GetCurrentCloseUp()->FindObject(kPageIds[page == 2 ? 0 : 1]);
    if (!leaving)
        return;
    pageHomeX_ = leaving->x;
    pageHomeY_ = leaving->y;
    leaving->MoveTo(kSlideOutEasing, kSlideSeconds, leaving->x + kSlideOutWidths * leaving->width, leaving->y);
    BlockInput();
    pageMoving_ = true;
}

void CE_EntranceLondon::OnMoveFinished(BaseGameObj* page)
{
    // A page back home ends its turn.
    if (!pageMoving_)
        return;
    pageMoving_ = false;
    page->MoveTo(kSlideBackEasing, kSlideSeconds, pageHomeX_, pageHomeY_);
    SetGuiLayerCountLater(0, kSlideSeconds);
    // Out of the way, the page goes behind the other one and slides back there.
    UpdatePageOrder();
}

void CE_EntranceLondon::UpdatePageOrder()
{
    using namespace london;
    const CloseUpLoaderBase* newspaper = OpenCloseUp(kNewspaperCloseUp);
    if (!newspaper)
        return;
    const bool firstInFront = FrontPage() == kFirstPage;
    CloseUpLoaderBase::SetContentLayer(newspaper->FindObject(kPageIds[0]), firstInFront ? kFrontPageLayer : kBackPageLayer);
    SetTextsLayer(*newspaper, kFirstPageTexts, firstInFront ? kFrontTextLayer : kBackTextLayer);
    CloseUpLoaderBase::SetContentLayer(newspaper->FindObject(kPageIds[1]), firstInFront ? kBackPageLayer : kFrontPageLayer);
    SetTextsLayer(*newspaper, kSecondPageTexts, firstInFront ? kBackTextLayer : kFrontTextLayer);
}

} // namespace Zuvo
