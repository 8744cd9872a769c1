// The recipe belt and the recipe book: a close-up with one page per known recipe, stacked, the front
// page white and the others grey; a click on the front page sends it to the back of the stack.

#include "hiddenobject/device/TolvarenBox.h"

#include "app/ProfileVariables.h"
#include "app/TextTools.h"
#include "audio/SoundEffectList.h"
#include "hud/HoMsg.h"
#include "hud/smell/SmellTypes.h"
#include "hud/tutorial/Tutorial.h"
#include "objects/AnimSprite.h"
#include "scene/CloseUpLoaderBase.h"
#include "scene/MotionCatcher.h"

namespace Zuvo {
namespace {

// Catcher inside the book close-up. UpdateRecipeBook lays it over the front page, so only a click
// on the front page turns it.
constexpr char kNextPage[] = "CATHCER_NEXT_PAGE";
constexpr char16_t kBookRemark[] = u"BB_TOLVAREN_BOX_HINT_CU_OPEN";
constexpr float kTurnSeconds = 0.5f;
// A turn lifts the page by 1.5 times its own height and then drops it by the same amount, so it
// lands where it started. For example, a 400-pixel page rises 600 pixels over 0.5 s and falls 600
// pixels over the next 0.5 s.
constexpr float kTurnRise = 1.5f;
constexpr int kTurnUpEasing = 5;
constexpr int kTurnDownEasing = 4;
constexpr uint8_t kFrontTextAlpha = 255;
constexpr uint8_t kBackTextAlpha = 220;
// Back pages are tinted 150 of 255 on each colour channel, which greys them. The front page keeps
// full 255.
constexpr int kBackPageShade = 150;

std::string PageId(int recipe)
{
    // %.2d pads the one-based number to two digits: recipe 0 gives "..._recept-01" and recipe 11
    // gives "..._recept-12".
    return StrFormat("TOLVAREN-BOX-Recept_recept-%.2d", recipe + 1);
}

std::string TextId(int number)
{
    return StrFormat("TEXT_%d_f", number);
}

} // namespace

void TolvarenBox::UpdateRecipeBook(float seconds, bool withRemark)
{
    if (withRemark)
        ShowWrongItemRemark(kBookRemark);
    // Until the belt is opened (isUnlockNone), the close-up catcher stays off, even if recipes are
    // known.
    if (!GetSceneBool(u"isUnlockNone", false)) {
        DisableCatcher("CATCHER_CLOSEUP_NOTE");
        return;
    }
    DisableCatcher("CATHCER_CLICK_OPEN_NOTE");
    // The book opens only when it has at least one known recipe to show.
    if (CountKnownRecipes() > 0)
        EnableCatcher("CATCHER_CLOSEUP_NOTE");
    else
        DisableCatcher("CATCHER_CLOSEUP_NOTE");
    HideObject("TOLVAREN-BOX_recept-close-patch_f", seconds, 0.0f);

    CloseUpLoaderBase* book = GetCurrentCloseUp();
    // Restacking is possible only while the book close-up is the current one and OpenBook has
    // filled the stacks.
    if (!book || book->GetCloseUpId() != kBookCloseUp || bookPages_.empty())
        return;
    for (size_t p = 0; p < bookPages_.size(); ++p) {
        const bool front = p == 0;
        // Each page and its texts take a pair of neighbouring keys: page p gets base − (2p+1) and
        // its texts get base − 2p. For example, p = 2 gives the page base − 5 and its texts base −
        // 4, so one page's texts never fall between two other pages.
        const int depth = static_cast<int>(2 * p);
        AnimSprite* page = bookPages_[p];
        page->depthKey = CloseUpLoaderBase::kContentDepthBase - (depth + 1);
        const int shade = front ? 255 : kBackPageShade;
        page->ColorTo(shade, shade, shade, 255, seconds);
        for (BaseGameObj* text : bookPageTexts_[p]) {
            text->depthKey = CloseUpLoaderBase::kContentDepthBase - depth;
            text->FadeTo(front ? kFrontTextAlpha : kBackTextAlpha, seconds, 0);
        }
    }
    if (MotionCatcher* next = book->FindMotionCatcher(kNextPage)) {
        const AnimSprite* front = bookPages_.front();
        // The catcher copies the front page's polygon, mask and bounds, so clicks outside that
        // page miss it.
        next->customPolygon = front->customPolygon;
        next->collisionMask = front->collisionMask;
        next->SetPos(front->x, front->y);
        next->SetSize(front->width, front->height);
    }
}

void TolvarenBox::OnCloseUpOpened(const std::string& closeUpId)
{
    if (closeUpId == kBookCloseUp)
        OpenBook();
}

void TolvarenBox::OpenBook()
{
    CloseUpLoaderBase* book = GetCurrentCloseUp();
    if (!book)
        return;
    // Every recipe's text lines are hidden first, so lines of unknown recipes never show. Lines of
    // known recipes are then attached to their pages.
    for (int recipe = 0; recipe < kRecipeCount; ++recipe)
        for (int number : RecipePageLines(recipe))
            book->HideObject(TextId(number), 0.0f);
    bookPages_.clear();
    bookPageTexts_.clear();
    for (int recipe = 0; recipe < kRecipeCount; ++recipe) {
        AnimSprite* page = book->FindAnimSprite(PageId(recipe));
        if (!page)
            continue;
        page->EnableMouse(false);
        // Unknown pages are made transparent and left out of the stacks.
        if (!IsRecipeKnown(recipe)) {
            page->SetAlpha(0);
            continue;
        }
        bookPages_.push_back(page);
        // A text list is added for every stacked page, even one that has no texts, so
        // bookPageTexts_[p] always belongs to bookPages_[p].
        std::vector<BaseGameObj*>& texts = bookPageTexts_.emplace_back();
        for (int number : RecipePageLines(recipe)) {
            BaseGameObj* text = book->FindObject(TextId(number));
            if (!text)
                continue;
            text->EnableMouse(false);
            const FPoint at = page->WorldToLocal(text->x, text->y);
            // The texts are attached at their offset within the page, so they travel with it
            // during a turn.
            text->AttachTo(page, false, true, true, true, at.x, at.y);
            texts.push_back(text);
        }
    }
    UpdateRecipeBook(0.0f, true);
}

void TolvarenBox::OnCloseUpCatcherAction(const std::string& id, bool)
{
    if (id == kNextPage && IsHandEmpty() && !bookPages_.empty())
        TurnPage();
}

void TolvarenBox::TurnPage()
{
    // With one page or none there is nothing to send back, so the remark is shown instead.
    if (bookPages_.size() <= 1) {
        ShowWrongItemRemark(kBookRemark);
        return;
    }
    // Input stays blocked from the lift until FinishPageTurn's delayed reset, 0.5 s after the drop
    // begins.
    SetGuiLayerCount(1);
    // Both deques rotate together so they stay paired. The old front page ends up at the back.
    bookPages_.push_back(bookPages_.front());
    bookPages_.pop_front();
    bookPageTexts_.push_back(std::move(bookPageTexts_.front()));
    bookPageTexts_.pop_front();
    AnimSprite* turned = bookPages_.back();
    turned->MoveTo(kTurnUpEasing, kTurnSeconds, turned->x, turned->y - kTurnRise * turned->height);
    AddTimer(kPageTurnTimer, kTurnSeconds);
    PlaySfx("tolvaren_box/paper_turn");
}

void TolvarenBox::FinishPageTurn()
{
    // If the close-up closed before the timer fired, the stacks are empty and nothing moves.
    if (bookPages_.empty())
        return;
    AnimSprite* turned = bookPages_.back();
    turned->MoveTo(kTurnDownEasing, kTurnSeconds, turned->x, turned->y + kTurnRise * turned->height);
    // The new order is tweened over the same 0.5 s as the drop.
    UpdateRecipeBook(kTurnSeconds, false);
    SetGuiLayerCountLater(0, kTurnSeconds);
}

void TolvarenBox::OnCloseUpClosed(const std::string& closeUpId)
{
    if (closeUpId != kBookCloseUp)
        return;
    if (!IsBonusChapterSlot())
        ShowNextTutorialStep();
    // Clearing the stacks makes a late page-turn timer and UpdateRecipeBook leave the closed
    // close-up's objects alone.
    bookPageTexts_.clear();
    bookPages_.clear();
}

} // namespace Zuvo
