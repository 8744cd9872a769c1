/*
 * Builds the trophy room from its scene description and a fixed table of trophies. Each trophy is
 * a mouse target over three pictures whose fades show whether it is earned and hovered. The
 * constructor keeps the game's save slot, reads the shared record, and totals the lilies of slots
 * 0 and 1. The exit button fades and starts the leave timer, whose handler gives the slot back and
 * returns to the main menu. Hovering a trophy fills a single shared tooltip, sized to its text and
 * framed by cropped edge pictures and four corners.
 */
#include "menus/AchievementsScene.h"

#include "app/Ease.h"
#include "app/ProfileVariables.h"
#include "app/StringManager.h"
#include "app/TextTools.h"
#include "app/TolvarenApp.h"
#include "app/UserAccounts.h"
#include "menus/LeaveScreen.h"
#include "menus/MenuVertexAnimation.h"
#include "objects/TextML.h"
#include "resources/Profile.h"
#include "resources/ResourceManager.h"

#include <algorithm>

namespace Zuvo {
namespace {

// Handled by each trophy's OnTimer; OnMouseEnter calls it directly, so the tooltip shows at once.
constexpr int kTooltipTimer = 0;
constexpr float kHoverSeconds = 0.2f;
constexpr float kTooltipSeconds = 0.3f;
constexpr float kTooltipHideSeconds = 0.2f;
constexpr float kExitSeconds = 0.3f;
// Trophies sit on layer 12. The tooltip is on 5, with its edges, corners and text one, two and
// three layers below.
constexpr int kTrophyLayer = 12;
constexpr int kHintLayer = 5;
constexpr int kHiddenItemsAchievement = 20;
const char16_t* const kLilyKey = u"lily_count";
// The room's description and its pictures: "Res/Scenes/achieve/".
constexpr char16_t kScenesRoot[] = u"Res/Scenes/";
constexpr char16_t kRoomFolder[] = u"achieve";

struct Trophy {
    int id;
    int threshold;
    const char16_t* textKey;
    const char16_t* image;
    float x, y, width, height;
};

// The room pairs weights1 / statuette1 with threshold 10 (the pop-up does the opposite).
const Trophy kTrophies[] = {
    {0, 1, u"TT_ACHIEVE_TAKEN_ALL_FLACONS", u"box", 834, 368, 220, 48},
    {1, 1, u"TT_ACHIEVE_COMPLETE_SE", u"hat", 906, 177, 94, 60},
    {2, 1, u"TT_ACHIEVE_COLLECTED_ALL_ACHIEVEMENTS", u"cup", 212, 636, 126, 264},
    {3, 1, u"TT_ACHIEVE_COMPLETE_CE", u"postcard", 827, 93, 98, 70},
    {4, 10, u"TT_ACHIEVE_COMPLETE_HIDEN_WITHOUT_HINT_10", u"weights1", 629, 362, 36, 58},
    {4, 5, u"TT_ACHIEVE_COMPLETE_HIDEN_WITHOUT_HINT_5", u"weights2", 657, 368, 34, 46},
    {4, 3, u"TT_ACHIEVE_COMPLETE_HIDEN_WITHOUT_HINT_3", u"weights3", 684, 373, 24, 36},
    {4, 1, u"TT_ACHIEVE_COMPLETE_HIDEN_WITHOUT_HINT_1", u"weights4", 703, 376, 18, 28},
    {5, 1, u"TT_ACHIEVE_COMPLETE_GAME", u"folder", 353, 525, 164, 150},
    {6, 10, u"TT_ACHIEVE_COMPLETE_MG_WITHOUT_HINT_10", u"statuette1", 326, 141, 68, 150},
    {6, 5, u"TT_ACHIEVE_COMPLETE_MG_WITHOUT_HINT_5", u"statuette2", 284, 149, 48, 120},
    {6, 3, u"TT_ACHIEVE_COMPLETE_MG_WITHOUT_HINT_3", u"statuette3", 244, 156, 40, 100},
    {6, 1, u"TT_ACHIEVE_COMPLETE_MG_WITHOUT_HINT_1", u"statuette4", 213, 158, 32, 86},
    {7, 1, u"TT_ACHIEVE_DEFEATED_CHOLERA", u"mask", 911, 322, 88, 134},
    {8, 1, u"TT_ACHIEVE_VISITED_ALL_LOCATIONS", u"map", 525, 585, 272, 100},
    {9, 1, u"TT_ACHIEVE_YOU_NOBLEMAN", u"pattent", 710, 135, 92, 136},
    {10, 1, u"TT_ACHIEVE_CREATED_FIRST_PERFUME", u"botlle", 552, 467, 44, 48},
    {11, 1, u"TT_ACHIEVE_COMPILED_FIVE_ELIXIRS", u"bottlewithcrown", 402, 158, 86, 84},
    {12, 1, u"TT_ACHIEVE_LEFT_PARIS", u"versale", 527, 337, 202, 112},
    {13, 1, u"TT_ACHIEVE_FOUND_VALERIE", u"jewerly", 1002, 181, 40, 54},
    {14, 1, u"TT_ACHIEVE_FOUND_ANTOINETTE", u"fan", 1035, 300, 148, 104},
    {15, 1, u"TT_ACHIEVE_LEARN_SECRET_KEEPER", u"wig", 289, 332, 90, 150},
    {16, 1, u"TT_ACHIEVE_LEARN_SECRET_GASTON", u"portrait", 569, 209, 114, 140},
    {17, 1, u"TT_ACHIEVE_HELPED_JACQUE_FRUA", u"operticket", 771, 250, 116, 68},
    {18, 1, u"TT_ACHIEVE_FIND_MISSING_GIRL", u"cap", 385, 262, 88, 92},
    {19, 1, u"TT_ACHIEVE_TAKEN_ALCHEMIST_SET", u"cetcher", 678, 531, 66, 122},
    {20, 1, u"TT_ACHIEVE_COLLECTED_ALL_HIDDEN_ITEMS", u"cube", 1031, 446, 80, 120},
};

// The slot's lily count is read inside InSaveSlot, with 0 when the key is absent.
int LiliesIn(int slot)
{
    int lilies = 0;
    InSaveSlot(slot, [&] { lilies = GetGlobalInt(kLilyKey, 0); });
    return lilies;
}

// A picture the scene owns once added, placed at a layer and rect.
AnimSprite* AddPicture(ZuvoScene* scene, const std::u16string& picture, int layer, float x, float y, float w, float h)
{
    auto* sprite = new AnimSprite(scene);
    sprite->SetImage(picture, 0);
    sprite->Place(layer, x, y, w, h);
    sprite->AddToScene(0);
    return sprite;
}

} // namespace

AchievementsScene::AchievementsScene(TolvarenApp* app)
    : XmlScene(app), game_(app), gameSlot_(Profile::GetInstance()->GetCurrentSlot())
{
    SelectSaveSlot(kSharedRecordSlot);
    if (ResourceManager* resources = app->GetResourceManager()) {
        resources->SetResourceRoot(kScenesRoot);
        resources->LoadResourceFolder(kRoomFolder);
    }
    Load("achieve");
    ChangeCursor(u"ANIM_CURSOR_ARROW", 28.0f, 29.0f);
    customCursorVisible = true;
    // Lilies count over both stories' slots, and the shared record is selected again after reading
    // them.
    lilyTotal_ = LiliesIn(0) + LiliesIn(1);
    SelectSaveSlot(kSharedRecordSlot);

    hint_ = new AchieveHint(this);
    exit_ = new ExitBtn(this);
    exit_->SetId("trophies_exit");
    BuildAchievementLevels(levels_);
    AddPicture(this, u"IMAGE_achieve_back_f", 30, 640, 384, 1280, 768);
    AddAnimSprite(u"ANIM_CANDLE_SMALL", 334, 408, 14, 28, 10);
    AddMenuVertexAnimation(this, u"GuiAchCurtains", 0, 25, false);
    // Each table row becomes one trophy. The weights and statuettes take four rows of one
    // achievement each, one row per threshold.
    for (const Trophy& trophy : kTrophies) {
        trophies_.push_back(new AchieveObj(this, trophy.id, trophy.threshold, trophy.textKey, trophy.image, trophy.x,
                                           trophy.y, trophy.width, trophy.height));
        trophies_.back()->SetId("trophy_" + NarrowString(trophy.image));
    }
    // Run once every trophy exists, with no fade: earned trophies show their plain look, and
    // unearned ones show nothing.
    for (AchieveObj* trophy : trophies_)
        trophy->SetHover(false, 0.0f);
}

AchievementsScene::~AchievementsScene()
{
    // The root is set again because the folder name is relative to it.
    if (ResourceManager* resources = game_->GetResourceManager()) {
        resources->SetResourceRoot(kScenesRoot);
        resources->UnloadResourceFolder(kRoomFolder);
    }
}

void AchievementsScene::OnTimer(int timerId)
{
    // Only the exit button's timer leaves the room; the game slot is restored before the main menu
    // takes over.
    if (timerId != kLeaveTimer)
        return;
    SelectSaveSlot(gameSlot_);
    LeaveScreen(this, game_, TolvarenApp::kModeMainMenu);
}

// ---- AchieveObj ----

AchievementsScene::AchieveObj::AchieveObj(AchievementsScene* owner, int id, int threshold,
                                          const std::u16string& textKey, const std::u16string& image, float x, float y,
                                          float width, float height)
    : BaseGameObj(owner), room_(owner), id_(id), threshold_(threshold)
{
    const StringManager* strings = owner->game_->GetStringManager();
    // Without a string manager, the key itself becomes the text.
    text_ = strings ? strings->GetString(textKey) : textKey;
    const std::u16string base = u"IMAGE_achieve_" + image;
    looks_ = {AddPicture(owner, base + u"_f", kTrophyLayer, x, y, width, height),
              AddPicture(owner, base + u"mouse_f", kTrophyLayer, x, y, width, height),
              AddPicture(owner, base + u"mouse2_f", kTrophyLayer, x, y, width, height)};
    // The object covers the same rect as its looks, so the pointer over that rect hovers the
    // trophy.
    Place(kTrophyLayer, x, y, width, height);
    AddToScene(0);
    SetMouseListener(this);
}

bool AchievementsScene::AchieveObj::IsEarned() const
{
    // For example, progress 4 on achievement 6 earns statuette3 (threshold 3) and statuette4
    // (threshold 1), but not the rows needing 5 or 10.
    return GetAchievementProgress(id_) >= threshold_;
}

void AchievementsScene::AchieveObj::SetHover(bool hover, float seconds)
{
    const bool earned = IsEarned();
    // Look index: earned and hovered 2, earned 0, unearned and hovered 1. Unearned and not hovered
    // gives -1, which matches no look, so all three fade out.
    const int shown = earned ? (hover ? 2 : 0) : (hover ? 1 : -1);
    for (int i = 0; i < 3; ++i)
        looks_[static_cast<size_t>(i)]->FadeTo(i == shown ? 255 : 0, seconds, EaseLinear);
}

void AchievementsScene::AchieveObj::OnMouseEnter(BaseGameObj*)
{
    OnTimer(kTooltipTimer);
    SetHover(true, kHoverSeconds);
}

void AchievementsScene::AchieveObj::OnMouseLeave(BaseGameObj*)
{
    // Only the trophy that showed the tooltip hides it.
    if (tooltipShown_)
        room_->hint_->Hide(kTooltipHideSeconds);
    tooltipShown_ = false;
    SetHover(false, kHoverSeconds);
}

void AchievementsScene::AchieveObj::OnTimer(int timerId)
{
    if (timerId != kTooltipTimer)
        return;
    tooltipShown_ = true;
    // The tooltip is pushed toward the middle of the 1280 by 768 room: the cup at (212, 636) gets
    // its tooltip at (262, 536).
    const float dx = x < 640 ? 50.0f : -50.0f;
    const float dy = y < 384 ? 100.0f : -100.0f;
    std::u16string text = text_;
    // The hidden items' trophy adds the lily tally, such as " 12 / 35".
    if (id_ == kHiddenItemsAchievement)
        text += u" " + WidenString(std::to_string(room_->lilyTotal_)) + u" / " + WidenString(std::to_string(kLilyCount));
    room_->hint_->Show(text, kTooltipSeconds, x + dx, y + dy);
}

// ---- AchieveHint ----

AchievementsScene::AchieveHint::AchieveHint(ZuvoScene* owner) : AnimSprite(owner)
{
    SetImage(u"IMAGE_achieve_hint-back_f", 0);
    Place(kHintLayer, 640, 384, 10, 10);
    SetAlpha(0);
    AddToScene(0);
    const char16_t* const edges[] = {u"IMAGE_achieve_hint-frame-uh_f", u"IMAGE_achieve_hint-frame-dh_f",
                                     u"IMAGE_achieve_hint-frame-lv_f", u"IMAGE_achieve_hint-frame-rv_f"};
    for (size_t i = 0; i < edges_.size(); ++i) {
        // The top and bottom edges are 1280 by 12, and the sides 12 by 765; Show crops and resizes
        // them around the text.
        edges_[i] = AddPicture(owner, edges[i], kHintLayer - 1, 640, 384, i < 2 ? 1280 : 12, i < 2 ? 12 : 765);
        edges_[i]->SetAlpha(0);
    }
    for (AnimSprite*& corner : corners_) {
        corner = AddPicture(owner, u"IMAGE_achieve_hint-frame-angle_f", kHintLayer - 2, 640, 384, 26, 27);
        corner->SetAlpha(0);
    }
    text_ = new TextML(owner);
    text_->AddToScene(0);
    text_->SetFont(u"FONT_GEORGIA18", 16);
    text_->alignment = Text::kAlignCentre;
    text_->Place(kHintLayer - 3, 640, 384, 220, 40);
    text_->SetAlpha(0);
}

void AchievementsScene::AchieveHint::Show(const std::u16string& text, float seconds, float px, float py)
{
    // The width is reset to 220 before the new text is set, so the height is measured at that
    // width; the box is then resized to it.
    text_->SetSize(220, 40);
    text_->SetText(text);
    const float textHeight = text_->GetTextHeight();
    text_->SetSize(220, textHeight);
    text_->SetPos(px, py + 10);
    // The back is 20 per cent wider than the text and just as tall, with the text placed 10 below
    // its centre.
    const float backWidth = 1.2f * text_->GetTextWidth();
    const float backHeight = textHeight;
    SetPos(px, py);
    SetSize(backWidth, backHeight);
    const float left = px - backWidth / 2;
    const float right = px + backWidth / 2;
    const float top = py - backHeight / 2;
    const float bottom = py + backHeight / 2;
    // Share of the 1280-wide and 765-tall edge pictures to use, capped at 1. A 256-wide back uses
    // 0.2 of the width, with a source rect from 0.4 to 0.6, so the picture's middle is drawn at
    // its own scale.
    const float across = std::min(1.0f, backWidth / 1280.0f);
    const float down = std::min(1.0f, backHeight / 765.0f);
    edges_[0]->SetPos(px, top);
    edges_[1]->SetPos(px, bottom);
    edges_[2]->SetPos(left, py);
    edges_[3]->SetPos(right, py);
    for (size_t i = 0; i < 2; ++i) {
        edges_[i]->SetSize(backWidth, 12);
        edges_[i]->SetSourceRect((1 - across) / 2, 0, (1 + across) / 2, 1);
        edges_[i + 2]->SetSize(12, backHeight);
        edges_[i + 2]->SetSourceRect(0, (1 - down) / 2, 1, (1 + down) / 2);
    }
    // Corners in order: top-left, top-right, bottom-left, bottom-right.
    corners_[0]->SetPos(left, top);
    corners_[1]->SetPos(right, top);
    corners_[2]->SetPos(left, bottom);
    corners_[3]->SetPos(right, bottom);
    FadeAll(255, seconds);
}

void AchievementsScene::AchieveHint::Hide(float seconds)
{
    FadeAll(0, seconds);
}

void AchievementsScene::AchieveHint::FadeAll(int alpha, float seconds)
{
    FadeTo(alpha, seconds, EaseLinear);
    text_->FadeTo(alpha, seconds, EaseLinear);
    for (AnimSprite* part : edges_)
        part->FadeTo(alpha, seconds, EaseLinear);
    for (AnimSprite* part : corners_)
        part->FadeTo(alpha, seconds, EaseLinear);
}

// ---- ExitBtn ----

AchievementsScene::ExitBtn::ExitBtn(AchievementsScene* owner) : AnimSprite(owner)
{
    SetImage(u"IMAGE_achieve_button-active_f", 0);
    Place(13, 640, 702, 214, 132);
    AddToScene(0);
    SetMouseListener(this);
}

void AchievementsScene::ExitBtn::OnMouseEnter(BaseGameObj*)
{
    SetGlow(true);
}

void AchievementsScene::ExitBtn::OnMouseLeave(BaseGameObj*)
{
    SetGlow(false);
}

// Any button's release leaves the room: there is nothing else a click on the way out could mean.
void AchievementsScene::ExitBtn::OnMouseUp(BaseGameObj*, float, float, int, int)
{
    // The mouse goes off first, so a second click cannot start another leave timer. The timer
    // lasts as long as the fade, so the room is left once the button has faded.
    EnableMouse(false);
    FadeTo(0, kExitSeconds, EaseLinear);
    scene->AddTimer(kLeaveTimer, kExitSeconds);
}

} // namespace Zuvo
