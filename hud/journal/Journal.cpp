/*
 * Builds and runs the journal book. The constructor pairs the added notes into spreads, picks the
 * spread to open, fades the book in, and builds the exit and map buttons and the page-turn
 * corners. BuildNotePage makes each shown spread's objects through the AddPage builders. These
 * place the objects relative to pageOriginX_ and pageOriginY_ and collect them in pageItems_, so
 * ClearPageItems can remove them and unload their pictures on each turn. The book listens to its
 * two buttons, while pageListener_ forwards corner events to the OnCorner methods, which show the
 * curls and turn spreads.
 */
#include "hud/journal/Journal.h"

#include "app/Ease.h"
#include "app/ProfileVariables.h"
#include "app/ZuvoAppBase.h"
#include "audio/SoundEffectList.h"
#include "hud/hints/HintPanelBtn.h"
#include "hud/journal/AttachHere.h"
#include "hud/journal/JournalBtn.h"
#include "hud/journal/JournalSystem.h"
#include "hud/map/Map.h"
#include "hud/windows/HidenCompleteWindow.h"
#include "objects/MouseButtons.h"
#include "objects/TextML.h"
#include "resources/ResourceManager.h"
#include "scene/HoGameScene.h"

namespace Zuvo {
namespace {

// Profile key of the last shown spread. It is read at construction, giving -1 when unset, and
// every SetCurrentSpread writes it again.
constexpr char16_t kSpreadKey[] = u"JOURNAL_LAST_OPENED_Razvorot";
// Replaces the constructor's fade time once the book is built, so later page items and the closing
// fade take 0.3 s.
constexpr float kOpenedFadeTime = 0.3f;
// The constructor changes the scene's GUI layer count only for a fade at least this long, on a
// layer other than the heads-up one.
constexpr float kShortestLayerFade = 0.1f;
constexpr float kMapLayerSeconds = 0.2f;
constexpr float kLeaveForMapSeconds = 0.1f;
// While the map opens, the layer count is raised to this and set back to the journal's layer after
// kMapLayerSeconds.
constexpr int kMapLayer = 3;
constexpr int kButtonAsItStands = 0;
constexpr int kButtonLit = 1;
constexpr float kTitleY = 60.0f;
constexpr float kTitleInset = 20.0f;
const Color kInk{52, 21, 10, 255};

} // namespace

// currentSpread_ starts from the saved spread. BuildSpreads may move it to a spread with a new
// note; if -1 is left in place, the first ShowSpread builds no page.
Journal::Journal(ZuvoScene* scene, int gui, float fadeTime)
    : AnimSprite(scene), fadeTime_(fadeTime), currentSpread_(GetGlobalInt(kSpreadKey, -1)), pageListener_(this)
{
    SetId("journal_window");
    SetGameSceneActive(scene, false);
    PlaySfx("misc/journal_open_1");
    // The spreads must exist before ShowSpread below. BuildSpreads also reads the notes' new
    // states before it marks them read.
    BuildSpreads();
    if (gui != ZuvoScene::kHudLayer && fadeTime >= kShortestLayerFade)
        scene->SetGuiLayerCount(gui);
    AddToScene(gui);
    SetImage(u"IMAGE_journal_journalback", 0);
    // 640, 384 is half of 1280, 768, so the book is placed by its centre over the full size.
    Place(layer, 640, 384, 1280, 768);
    SetHoverPriority(true);

    // Each button inherits rotation, mirroring, visibility and colour from the book and is removed
    // with it. It reports its mouse events to the book, which lights it and handles its click.
    const auto makeButton = [&](const char* name, const char16_t* image, float bx, float by, float bw, float bh) {
        auto* button = new AnimSprite(scene);
        button->SetId(name);
        button->AddToScene(gui);
        button->SetImage(image, 0);
        button->Place(0, bx, by, bw, bh);
        AttachHere(button, this, Inherit{true, true, true}, true);
        button->SetMouseListener(this);
        return button;
    };
    exitButton_ = makeButton("journal_exit", u"IMAGE_journal_exitbtn", 782, 705, 272, 126);
    mapButton_ = makeButton("journal_map", u"IMAGE_journal_mapbtn", 479, 705, 276, 126);

    SetAlpha(0);
    FadeTo(255, fadeTime_, EaseLinear);
    // initial must be true here. The corners are built only below, and the hover refresh in
    // ShowSpread would reach them while they are still null.
    ShowSpread(currentSpread_, true);

    // Each corner has a curl picture at the same place. Only the corner pictures take the mouse,
    // and both stay hidden until the pointer is over a corner that can turn.
    leftCurl_ = MakeCornerPicture(u"IMAGE_journal_leftlist", 215, 585, 108, 100);
    leftCorner_ = MakeCornerPicture(u"IMAGE_journal_leftbottom", 215, 585, 108, 100);
    leftCorner_->SetId("journal_left_corner");
    rightCurl_ = MakeCornerPicture(u"IMAGE_journal_rightlist", 1051, 589, 110, 102);
    rightCorner_ = MakeCornerPicture(u"IMAGE_journal_rightbottom", 1051, 589, 110, 102);
    rightCorner_->SetId("journal_right_corner");
    for (AnimSprite* corner : {leftCorner_, rightCorner_}) {
        corner->SetMouseListener(&pageListener_);
        corner->SetHoverPriority(true);
    }
    fadeTime_ = kOpenedFadeTime;
}

AnimSprite* Journal::MakeCornerPicture(const char16_t* imageId, float cx, float cy, float w, float h)
{
    auto* picture = new AnimSprite(scene);
    picture->AddToScene(guiLayer);
    picture->SetImage(imageId, 0);
    picture->Place(0, cx, cy, w, h);
    AttachHere(picture, this, Inherit{.mirrorAndVisibility = true, .colour = true}, true);
    picture->SetVisible(false);
    return picture;
}

// Pairs the notes in add order. An odd count gets kBlankPage as the last right page, so notes a to
// e make (a,b), (c,d), (e,75).
void Journal::BuildSpreads()
{
    std::vector<int> order;
    const int count = JournalSystem::GetAddedNotesCount();
    for (int position = 0; position < count; ++position)
        order.push_back(JournalSystem::GetNoteByAddIndex(position));
    if (order.size() % 2 != 0)
        order.push_back(kBlankPage);
    for (size_t i = 0; i + 1 < order.size(); i += 2)
        spreads_.emplace_back(order[i], order[i + 1]);
    // Searches from the last spread back, so the latest spread holding a new note wins. Without
    // one, the saved spread stays current.
    for (int index = static_cast<int>(spreads_.size()) - 1; index >= 0; --index) {
        const auto [left, right] = spreads_[static_cast<size_t>(index)];
        if (JournalSystem::GetNoteState(left) == JournalSystem::kNew ||
            JournalSystem::GetNoteState(right) == JournalSystem::kNew) {
            SetCurrentSpread(index);
            break;
        }
    }
    // Marks notes read only after the search. The loop stops at count, so the blank page entry is
    // left out.
    for (int position = 0; position < count; ++position)
        JournalSystem::SetNoteState(order[static_cast<size_t>(position)], JournalSystem::kRead);
}

void Journal::SetCurrentSpread(int index)
{
    currentSpread_ = index;
    SetGlobalInt(kSpreadKey, index);
}

void Journal::ShowSpread(int index, bool initial)
{
    if (index < 0 || index >= static_cast<int>(spreads_.size()))
        return;
    // The pointer stays on a corner while a page turns, so that corner's curl is shown again or
    // hidden for the new spread. Going left to spread 0 hides the left one, since no spread lies
    // before it.
    if (!initial) {
        if (overLeftCorner_ && index >= 1)
            pageListener_.OnMouseEnter(leftCorner_);
        else
            pageListener_.OnMouseLeave(leftCorner_);
        if (overRightCorner_ && index <= static_cast<int>(spreads_.size()) - 2)
            pageListener_.OnMouseEnter(rightCorner_);
        else
            pageListener_.OnMouseLeave(rightCorner_);
    }
    SetCurrentSpread(index);
    ClearPageItems();
    const auto [left, right] = spreads_[static_cast<size_t>(index)];
    // Each built page first sets the origin that its builders read through PagePlace and
    // AddPageTitle. A blank page builds nothing.
    if (left != kBlankPage) {
        pageOriginX_ = kLeftPageX;
        pageOriginY_ = kPageY;
        BuildNotePage(left);
    }
    if (right != kBlankPage) {
        pageOriginX_ = kRightPageX;
        pageOriginY_ = kPageY;
        BuildNotePage(right);
    }
}

void Journal::Close()
{
    // Sets the scene's journal button back to frame 0 when the scene is a hidden-object scene with
    // one.
    if (auto* game = dynamic_cast<HoGameScene*>(scene); game && game->GetJournalButton())
        game->GetJournalButton()->SetFrame(0);
    SetGameSceneActive(scene, true);
    ClearPageItems();
    FadeTo(0, fadeTime_, EaseLinear);
    // The book is removed when its fade ends, and the buttons and corners, attached with removal,
    // leave with it.
    RemoveAfter(fadeTime_);
    leftCorner_->EnableMouse(false);
    rightCorner_->EnableMouse(false);
    scene->SetGuiLayerCountLater(0, fadeTime_ + 0.01f);
}

void Journal::ClearPageItems()
{
    // Images are looked up by each sprite's image id, so a page picture is unloaded when its
    // spread goes. AddPageImage loads it again when needed.
    const ResourceManager::ResourceMap& images =
        scene->GetApplication()->GetResourceManager()->GetResourceMap(ResourceManager::kImageType);
    for (BaseGameObj* item : pageItems_) {
        const auto* sprite = dynamic_cast<AnimSprite*>(item);
        if (sprite && !sprite->imageId.empty()) {
            if (const auto record = images.find(sprite->imageId); record != images.end())
                record->second->Unload();
        }
        item->Remove();
    }
    pageItems_.clear();
}

// The new spread's items join the same layer after the corner pictures. Taking each picture out of
// the render list and adding it again puts it back in front of them.
void Journal::RaiseCornerItems()
{
    for (AnimSprite* picture : {leftCurl_, rightCurl_, leftCorner_, rightCorner_}) {
        scene->RemoveFromRender(picture);
        scene->AddToRender(picture, guiLayer);
    }
}

// With fromHalf, the point is given in left-page terms and moved to the current page. On the right
// page, (402, 495) becomes (402 - 80 + 540, 495 - 100 + 100) = (862, 495). Without fromHalf, the
// point is an offset from the page origin.
FPoint Journal::PagePlace(float px, float py, bool fromHalf) const
{
    if (fromHalf) {
        px -= kLeftPageX;
        py -= kPageY;
    }
    return {pageOriginX_ + px, pageOriginY_ + py};
}

void Journal::TakePageItem(BaseGameObj* item)
{
    item->SetAlpha(0);
    item->FadeTo(255, fadeTime_, EaseLinear);
    pageItems_.push_back(item);
}

TextML* Journal::AddPageTitle(const std::u16string& key, float dx)
{
    auto* title = new TextML(scene);
    title->AddToScene(guiLayer);
    title->SetColor(kInk);
    title->SetSize(210, 10);
    title->SetFont(u"FONT_MINION24", 20);
    title->alignment = Text::kAlignCentre;
    title->SetTextByKey(key);
    title->SetKerning(1);
    // The y is fixed rather than taken from the page origin. With dx 290, a left title sits at x
    // 390 and a right title at 850.
    title->SetPos(pageOriginX_ + kTitleInset + dx, kTitleY);
    TakePageItem(title);
    return title;
}

TextML* Journal::AddPageText(const std::u16string& key, float px, float py, float width, bool fromHalf)
{
    auto* text = new TextML(scene);
    text->AddToScene(guiLayer);
    text->SetSize(width, 10);
    SetHandwritingStyle(text);
    text->alignment = Text::kAlignCentre;
    text->SetTextByKey(key);
    text->SetPos(PagePlace(px, py, fromHalf));
    TakePageItem(text);
    return text;
}

AnimSprite* Journal::AddPageImage(const std::string& imageId, float px, float py, float w, float h, bool fromHalf)
{
    const std::u16string id(imageId.begin(), imageId.end());
    ResourceManager* resources = scene->GetApplication()->GetResourceManager();
    // ClearPageItems may have unloaded the picture, so it is fetched again when no loaded copy
    // exists.
    if (!resources->GetLoadedImage(id).Get())
        resources->GetImage(id);
    auto* picture = new AnimSprite(scene);
    picture->AddToScene(guiLayer);
    picture->SetImage(id, 0);
    picture->SetSize(w, h);
    picture->SetPos(PagePlace(px, py, fromHalf));
    TakePageItem(picture);
    return picture;
}

Journal::JournalMovie* Journal::AddPageMovie(const std::string& imageId, const std::u16string& videoPath,
                                             const std::vector<MonologLine>& lines, const std::u16string& soundPath,
                                             float px, float py, float w, float h, float videoX, float videoY,
                                             float videoW, float videoH)
{
    const std::u16string id(imageId.begin(), imageId.end());
    ResourceManager* resources = scene->GetApplication()->GetResourceManager();
    if (!resources->GetLoadedImage(id).Get())
        resources->GetImage(id);
    const FPoint at = PagePlace(px, py, true);
    auto* movie = new JournalMovie(scene, fadeTime_, guiLayer, id, videoPath, soundPath, at.x, at.y, w, h, videoX,
                                   videoY, videoW, videoH, lines);
    // Added to the page items directly, without TakePageItem; the movie receives the fade time and
    // layer itself.
    pageItems_.push_back(movie);
    return movie;
}

void Journal::OnMouseDown(BaseGameObj* object, float, float, int button, int clickCount)
{
    if (button != kMouseLeftButton || clickCount != 1)
        return;
    PlaySfx("misc/journal_close_1");
    object->EnableMouse(false);
    if (object == exitButton_) {
        Close();
    } else if (object == mapButton_) {
        // The journal's layer is kept before leaving. The map is built on it, and the count
        // returns to it after kMapLayerSeconds.
        const int gui = guiLayer;
        scene->SetGuiLayerCount(kMapLayer);
        scene->SetGuiLayerCountLater(gui, kMapLayerSeconds);
        ClearPageItems();
        RemoveAfter(kLeaveForMapSeconds);
        new Map(scene, gui);
    }
}

// The buttons stay on the book all the time, the pointer lights them: a book whose ways out show
// only under the pointer left a newcomer without one.
void Journal::ShowButtonHighlight(BaseGameObj* object)
{
    if (object == exitButton_ || object == mapButton_)
        static_cast<AnimSprite*>(object)->SetFrame(kButtonLit);
}

void Journal::HideButtonHighlight(BaseGameObj* object)
{
    if (object == exitButton_ || object == mapButton_)
        static_cast<AnimSprite*>(object)->SetFrame(kButtonAsItStands);
}

// ---- the corners ----

void Journal::OnCornerEnter(BaseGameObj* corner)
{
    // With 3 spreads lastSpread is 2, so on spread 2 the right curl stays hidden. The hover flag
    // is still set, so ShowSpread can show the curl later.
    const int lastSpread = static_cast<int>(spreads_.size()) - 1;
    if (corner == leftCorner_) {
        overLeftCorner_ = true;
        if (currentSpread_ >= 1) {
            leftCorner_->SetVisible(true);
            leftCurl_->SetVisible(true);
        }
    } else if (corner == rightCorner_) {
        overRightCorner_ = true;
        if (currentSpread_ < lastSpread) {
            rightCorner_->SetVisible(true);
            rightCurl_->SetVisible(true);
        }
    }
}

void Journal::OnCornerLeave(BaseGameObj* corner)
{
    if (corner == leftCorner_) {
        overLeftCorner_ = false;
        leftCorner_->SetVisible(false);
        leftCurl_->SetVisible(false);
    } else if (corner == rightCorner_) {
        overRightCorner_ = false;
        rightCorner_->SetVisible(false);
        rightCurl_->SetVisible(false);
    }
}

void Journal::OnCornerPress(BaseGameObj* corner)
{
    // ShowSpread ignores an index out of range. A press with no spread that way therefore leaves
    // currentSpread_ unchanged and plays no page sound.
    const int before = currentSpread_;
    if (corner == leftCorner_)
        ShowSpread(currentSpread_ - 1, false);
    else if (corner == rightCorner_)
        ShowSpread(currentSpread_ + 1, false);
    if (currentSpread_ != before)
        PlaySfx("misc/journal_page_1");
    // Runs after every press, because the new spread's items were added above the corner pictures.
    RaiseCornerItems();
}

void Journal::PageMouseListener::OnMouseEnter(BaseGameObj* object)
{
    journal_->OnCornerEnter(object);
}

void Journal::PageMouseListener::OnMouseLeave(BaseGameObj* object)
{
    journal_->OnCornerLeave(object);
}

void Journal::PageMouseListener::OnMouseDown(BaseGameObj* object, float, float, int button, int clickCount)
{
    if (button == kMouseLeftButton && clickCount == 1)
        journal_->OnCornerPress(object);
}

} // namespace Zuvo
