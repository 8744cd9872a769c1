/*
 * Builds the guide book from the process-wide StrategyGuide and runs it as a panel over a paused
 * scene. The constructor shows the background and creates the two hidden arrows, whose mouse goes
 * to pageListener_. It then opens the page stored in the profile and adds the close and contents
 * buttons. GoToPage removes every object of the previous page, which pageObjects_ tracks, and
 * builds the title, screenshots, lines and page number again. Lines on the contents page are
 * TextHyperLinks that call GoToPage themselves. Closing removes the page objects, fades the menu
 * out, lowers the GUI layer count and reactivates the scene.
 */
#include "menus/guide/StrategicGuideMenu.h"

#include "app/Ease.h"
#include "app/Folders.h"
#include "app/ProfileVariables.h"
#include "app/TextTools.h"
#include "gfx/ImageManager.h"
#include "gfx/ZuvoImage.h"
#include "hud/hints/HintPanelBtn.h"
#include "menus/AttachInPlace.h"
#include "menus/dialogs/DialogKit.h"
#include "menus/guide/StrategyGuide.h"
#include "objects/MouseButtons.h"
#include "objects/Text.h"
#include "scene/ZuvoScene.h"

namespace Zuvo {
namespace {

constexpr float kStrategicGuideMenuFadeSeconds = 0.2f;
constexpr float kStrategicGuideMenuGiveBackSeconds = 0.3f;
constexpr float kStrategicGuideMenuZoomSeconds = 0.3f;
constexpr int kStrategicGuideMenuClosingGuiCount = 3;
// The profile key under which the open page is kept between openings.
const char16_t* const kPageKey = u"SG_PAGE";
const char16_t* const kScreensFolder = u"Res/guide/screens/";

const Color kInk{52, 21, 10, 255};
const char16_t* const kTitleFont = u"FONT_MINION24";
const char16_t* const kLineFont = u"FONT_SEGOE_PRINT20";

constexpr float kTextX = 555.054f;
constexpr float kTextTop = 230.0f;
constexpr float kNarrowWidth = 500.805f;
constexpr float kWideX = 644.484f;
constexpr float kWideWidth = 700.665f;
constexpr float kColumnX = 920.783f;
constexpr float kColumnTop = 200.322f;
constexpr float kColumnStep = 96.0f;
constexpr float kColumnBottomMargin = 43.32f;
constexpr float kThumbWidth = 153.6f;
constexpr float kThumbHeight = 86.64f;
constexpr float kLineGap = 5.0f;

} // namespace

// ---- the book ----

std::vector<StrategicGuideMenu::BookPage> StrategicGuideMenu::BuildBook()
{
    const StrategyGuide& guide = GetStrategyGuide();
    std::vector<BookPage> book;
    BookPage contents;
    contents.title = guide.contents.title;
    // A guide with no contents page gives page 0 a title but no lines.
    if (!guide.contents.pages.empty())
        contents.lines = guide.contents.pages.front().lines;
    book.push_back(std::move(contents));
    // Chapters are flattened in order. Chapters of 2 and 3 pages become book pages 1–2 and 3–5,
    // and every page carries its chapter's title.
    for (const GuideChapter& chapter : guide.chapters) {
        for (const GuidePage& page : chapter.pages) {
            BookPage bookPage{chapter.title, page.lines, {}};
            for (const GuideImage& image : page.images)
                bookPage.pictures.push_back(image.source);
            book.push_back(std::move(bookPage));
        }
    }
    // The contents page is always pushed, so the book never has zero pages and GoToPage's fallback
    // to page 0 always has a page to show.
    return book;
}

StrategicGuideMenu::StrategicGuideMenu(ZuvoScene* owner) : AnimSprite(owner)
{
    SetGameSceneActive(owner, false);
    const int stored = GetGlobalInt(kPageKey, 0);
    pages_ = BuildBook();
    owner->SetGuiLayerCount(kGui);
    ShowPanel(this, u"IMAGE_SGuide_background_f", 640, 384, 1280, 768, kGui, kStrategicGuideMenuFadeSeconds);

    // Arrows start hidden. GoToPage shows each one only where a neighbouring page exists.
    const auto makeArrow = [&](const char16_t* picture, float x, float y, float w, float h) {
        auto* arrow = new AnimSprite(owner);
        arrow->SetImage(picture, 0);
        arrow->SetPos(x, y);
        arrow->SetSize(w, h);
        arrow->AddToScene(kGui);
        // The address of a member listener, so it stays valid for as long as the menu exists.
        arrow->SetMouseListener(&pageListener_);
        AttachInPlace(arrow, this, FollowColour::AlphaOnly);
        arrow->SetVisible(false);
        return arrow;
    };
    leftArrow_ = makeArrow(u"IMAGE_SGuide_arrow-left_f", 467, 672, 80, 36);
    rightArrow_ = makeArrow(u"IMAGE_SGuide_arrow-right_f", 826, 670, 80, 34);
    leftArrow_->SetId("guide_previous");
    rightArrow_->SetId("guide_next");
    GoToPage(stored);
    closeButton_ = new GuideBtn(this, u"IMAGE_SGuide_buttom-close_f", 980, 64, 204, 56, u"IMAGE_SGuide_text-close_f",
                                983, 66, 48, 12);
    contentsButton_ = new GuideBtn(this, u"IMAGE_SGuide_buttom-menu_f", 656, 68, 324, 88,
                                   u"IMAGE_SGuide_text-menu_f", 656, 72, 100, 26);
    closeButton_->SetId("guide_close");
    contentsButton_->SetId("guide_contents");
}

void StrategicGuideMenu::GoToPage(int page)
{
    // A stale stored page outside the book, such as 12 in a 10-page book, opens the contents
    // instead.
    if (page < 0 || page >= GetPageCount())
        page = 0;
    current_ = page;
    // Saved on every page change, so the profile always holds the page on screen.
    SetGlobalInt(kPageKey, page);
    // The previous page's objects are removed before anything new is built, so none of them is
    // left behind.
    for (BaseGameObj* object : pageObjects_)
        object->Remove();
    pageObjects_.clear();
    // Every page starts writing at the top of the narrow text column.
    cursor_ = {kTextX, kTextTop};
    float columnY = kColumnTop;

    const BookPage& shown = pages_[static_cast<size_t>(page)];
    auto* title = new TextML(scene);
    title->AddToScene(kGui);
    title->SetFont(kTitleFont, 24);
    title->alignment = Text::kAlignCentre;
    title->SetKerning(1);
    title->SetColor(kInk);
    title->SetPos(640.663f, 150);
    title->SetSize(329.09f, 40);
    title->SetText(shown.title);
    pageObjects_.push_back(title);

    // Screenshots stack down the right column 96 apart. Three pictures sit at y 200.322, 296.322
    // and 392.322, and columnY ends at 488.322.
    for (const std::u16string& picture : shown.pictures) {
        auto* shot = new SpriteWithDeletingRes(scene, picture, kColumnX, columnY);
        shot->SetAlpha(0);
        shot->FadeTo(255, kStrategicGuideMenuFadeSeconds, EaseLinear);
        pageObjects_.push_back(shot);
        // The catcher is tracked as well, so it goes away with the page.
        pageObjects_.push_back(shot->GetCatcher());
        columnY += kColumnStep;
    }
    // With three pictures the limit is 488.322 − 43.32 = 445.002: lines starting at or above it
    // stay narrow beside the pictures, and later ones widen. With no pictures it is 157.002, above
    // kTextTop, so every line is wide.
    const float columnBottom = columnY - kColumnBottomMargin;
    for (size_t i = 0; i < shown.lines.size(); ++i)
        AddLine(shown.lines[i], page == 0 ? static_cast<int>(i) : -1, columnBottom);

    // The contents page has no number; any other page n shows "n".
    if (page != 0) {
        auto* number = new Text(scene);
        number->AddToScene(kGui);
        number->SetFont(kTitleFont, 22);
        number->alignment = Text::kAlignCentre;
        number->SetKerning(1);
        number->SetColor(kInk);
        number->SetPos(640.18f, 670);
        number->SetSize(135.654f, 36.618f);
        number->SetText(WidenString(std::to_string(page)));
        pageObjects_.push_back(number);
    }
    // On a one-page book both arrows stay hidden.
    ShowArrow(leftArrow_, page != 0);
    ShowArrow(rightArrow_, page != GetPageCount() - 1);
    // Brought to the front again because the new page objects were added after them.
    scene->BringToFront(leftArrow_);
    scene->BringToFront(rightArrow_);
}

void StrategicGuideMenu::AddLine(const std::u16string& line, int index, float columnBottom)
{
    int target = -1;
    if (index >= 0) {
        // Entry i links to the first page of chapter i: 1 plus the page counts of the chapters
        // before it. For chapters of 2, 3 and 4 pages, entries 0, 1 and 2 go to pages 1, 3 and 6.
        // An entry past the last chapter gets the page count and so opens page 0.
        target = 1;
        const auto& chapters = GetStrategyGuide().chapters;
        for (size_t c = 0; c < chapters.size() && c < static_cast<size_t>(index); ++c)
            target += static_cast<int>(chapters[c].pages.size());
    }
    auto* text = new TextHyperLink(this, target);
    text->AddToScene(kGui);
    text->SetColor(kInk);
    text->lineSpacing = 1.2f;
    if (index >= 0) {
        text->SetFont(kLineFont, 20);
        text->alignment = Text::kAlignCentre;
        // A provisional height is set first so the text can be laid out at width 400. The height
        // is then set to the measured text height.
        text->SetSize(400, 30);
        text->SetText(line);
        text->SetSize(400, text->GetTextHeight());
        // Contents entries are centred at x 640, 30 below the cursor.
        text->SetPos(640, cursor_.y + 30);
        // Only contents entries listen to their own mouse, so body lines never take a click.
        text->SetMouseListener(text);
        text->SetId("guide_link_" + std::to_string(index));
    } else {
        // A body line is narrow while its top is still beside the screenshot column, and wide once
        // it starts below columnBottom.
        const bool narrow = cursor_.y <= columnBottom;
        const float width = narrow ? kNarrowWidth : kWideWidth;
        text->SetFont(kLineFont, 15);
        text->alignment = Text::kAlignLeft;
        text->SetSize(width, 30);
        text->SetText(u"> " + line);
        text->SetSize(width, text->GetTextHeight());
        text->SetPos(narrow ? kTextX : kWideX, cursor_.y);
    }
    text->SetAlpha(0);
    text->FadeTo(255, kStrategicGuideMenuFadeSeconds, EaseLinear);
    // The cursor moves down by the line's measured height plus a 5-unit gap, so wrapped lines push
    // later ones down.
    cursor_.y += text->GetTextHeight() + kLineGap;
    pageObjects_.push_back(text);
}

void StrategicGuideMenu::ShowArrow(AnimSprite* arrow, bool show)
{
    arrow->SetVisible(show);
    // Glow is cleared so an arrow that was hovered when the page changed does not come back
    // glowing; a hidden arrow also stops taking the mouse.
    arrow->SetGlow(false);
    arrow->EnableMouse(show);
}

void StrategicGuideMenu::OnMouseDown(BaseGameObj* object, float, float, int button, int)
{
    // Once closing starts, every further press is ignored while the menu fades.
    if (button != kMouseLeftButton || closing_)
        return;
    if (object == contentsButton_) {
        GoToPage(0);
        return;
    }
    if (object != closeButton_)
        return;
    closing_ = true;
    // Page objects go at once. The menu fades over 0.2 s, the GUI layer count drops to 0 after 0.3
    // s, and the game scene is reactivated straight away.
    scene->SetGuiLayerCount(kStrategicGuideMenuClosingGuiCount);
    for (BaseGameObj* pageObject : pageObjects_)
        pageObject->Remove();
    pageObjects_.clear();
    FadeOutAndRemove(this, kStrategicGuideMenuFadeSeconds, EaseLinear, kStrategicGuideMenuFadeSeconds);
    scene->SetGuiLayerCountLater(0, kStrategicGuideMenuGiveBackSeconds);
    SetGameSceneActive(scene, true);
}

// ---- GuideBtn ----

StrategicGuideMenu::GuideBtn::GuideBtn(StrategicGuideMenu* menu, const std::u16string& picture, float x, float y,
                                       float width, float height, const std::u16string& caption, float captionX,
                                       float captionY, float captionWidth, float captionHeight)
    : AnimSprite(menu->GetScene())
{
    SetImage(picture, 0);
    SetPos(x, y);
    SetSize(width, height);
    AddToScene(kGui);
    SetMouseListener(menu);
    // The button follows the menu's alpha and its caption follows the button's, so a menu fade
    // carries both.
    AttachInPlace(this, menu, FollowColour::AlphaOnly);
    Sprite* label = scene->AddSpriteByName(caption, captionX, captionY, captionWidth, captionHeight, 0, kGui);
    AttachInPlace(label, this, FollowColour::AlphaOnly);
}

// ---- TextHyperLink ----

StrategicGuideMenu::TextHyperLink::TextHyperLink(StrategicGuideMenu* menu, int targetPage)
    : TextML(menu->GetScene()), menu_(menu), target_(targetPage)
{
}

void StrategicGuideMenu::TextHyperLink::OnMouseEnter(BaseGameObj*)
{
    SetGlow(true);
}

void StrategicGuideMenu::TextHyperLink::OnMouseLeave(BaseGameObj*)
{
    SetGlow(false);
}

void StrategicGuideMenu::TextHyperLink::OnMouseDown(BaseGameObj*, float, float, int button, int)
{
    // Lines with target -1 do nothing on a click.
    if (button == kMouseLeftButton && target_ >= 0)
        menu_->GoToPage(target_);
}

// ---- SpriteWithDeletingRes ----

StrategicGuideMenu::SpriteWithDeletingRes::SpriteWithDeletingRes(ZuvoScene* owner, const std::u16string& name, float x,
                                                                 float y)
    : AnimSprite(owner), thumbnailPos_{x, y}
{
    // Names are joined to the screenshots folder, so "a.png" is looked up as
    // "Res/guide/screens/a.png".
    const std::u16string path = kScreensFolder + name;
    // Names come from the guide file: none may reach outside the screenshots' folder.
    if (name.find(u"..") == std::u16string::npos && !PathLeavesProgramFolder(path))
        picture_.reset(ImageManager::CreateImageFromFile(path, true));
    // If the name was refused or loading failed, the sprite keeps no image and its mouse stays
    // off.
    if (picture_) {
        image = picture_.get();
        srcX = srcY = 0;
        // The source rectangle and cell cover the whole loaded picture.
        srcWidth = cellWidth = static_cast<float>(picture_->GetWidth());
        srcHeight = cellHeight = static_cast<float>(picture_->GetHeight());
    }
    SetPos(x, y);
    SetSize(kThumbWidth, kThumbHeight);
    AddToScene(kGui);
    SetMouseListener(this);
    EnableMouse(picture_ != nullptr);

    // A full-screen catcher, 1280 by 768 at the centre, with its mouse off until the screenshot is
    // enlarged.
    catcher_ = new BaseGameObj(owner);
    catcher_->SetPos(640, 384);
    catcher_->SetSize(1280, 768);
    catcher_->SetHoverPriority(true);
    catcher_->AddToScene(kGui);
    catcher_->SetMouseListener(this);
    catcher_->EnableMouse(false);
}

StrategicGuideMenu::SpriteWithDeletingRes::~SpriteWithDeletingRes()
{
    // picture_ is destroyed right after this body and before AnimSprite's destructor, so image is
    // cleared first to stop the base from pointing at a freed picture.
    image = nullptr;
}

void StrategicGuideMenu::SpriteWithDeletingRes::OnMouseEnter(BaseGameObj* object)
{
    if (object == this)
        SetGlow(true);
}

void StrategicGuideMenu::SpriteWithDeletingRes::OnMouseLeave(BaseGameObj* object)
{
    if (object == this)
        SetGlow(false);
}

void StrategicGuideMenu::SpriteWithDeletingRes::OnMouseDown(BaseGameObj* object, float, float, int button, int)
{
    if (button != kMouseLeftButton)
        return;
    if (object == this) {
        // The catcher is raised first and then the screenshot, so the screenshot ends up above the
        // catcher that covers everything else.
        scene->BringToFront(catcher_);
        scene->BringToFront(this);
        SetGlow(false);
        EnableMouse(false);
        catcher_->EnableMouse(true);
        MoveTo(EaseLinear, kStrategicGuideMenuZoomSeconds, 640, 384);
        // 640 by 361 keeps the thumbnail's shape: 640/361 ≈ 153.6/86.64 ≈ 1.77.
        ResizeTo(kStrategicGuideMenuZoomSeconds, EaseLinear, 640, 361);
    } else if (object == catcher_) {
        EnableMouse(true);
        catcher_->EnableMouse(false);
        MoveTo(EaseLinear, kStrategicGuideMenuZoomSeconds, thumbnailPos_.x, thumbnailPos_.y);
        ResizeTo(kStrategicGuideMenuZoomSeconds, EaseLinear, kThumbWidth, kThumbHeight);
    }
}

// ---- PageListener ----

void StrategicGuideMenu::PageListener::OnMouseEnter(BaseGameObj* object)
{
    object->SetGlow(true);
}

void StrategicGuideMenu::PageListener::OnMouseLeave(BaseGameObj* object)
{
    object->SetGlow(false);
}

void StrategicGuideMenu::PageListener::OnMouseDown(BaseGameObj* object, float, float, int button, int)
{
    if (button != kMouseLeftButton)
        return;
    // The page bounds are checked again here as well as by hiding the arrows.
    if (object == menu_->leftArrow_ && menu_->current_ > 0)
        menu_->GoToPage(menu_->current_ - 1);
    else if (object == menu_->rightArrow_ && menu_->current_ + 1 < menu_->GetPageCount())
        menu_->GoToPage(menu_->current_ + 1);
}

} // namespace Zuvo
