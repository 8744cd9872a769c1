/*
 * Builds the credits screen: a lit background, an exit button, and a column of logos and text
 * blocks attached to one small carrier object that a timer sets moving upwards. Each entry is
 * placed at its y from the entry table minus a fixed shift. It is then attached in place to the
 * carrier, so moving the carrier scrolls the whole column. Three timers drive the run: the scroll
 * starts at once, and the end timer fires after the run time, or sooner when the exit button
 * shortens it. The end timer then schedules the leave timer, which hands over to the main menu.
 */
#include "menus/CreditsScene.h"

#include "app/Ease.h"
#include "app/StringManager.h"
#include "app/TolvarenApp.h"
#include "audio/MusicManager.h"
#include "audio/SoundEffectList.h"
#include "menus/AttachInPlace.h"
#include "menus/CreditText.h"
#include "menus/LeaveScreen.h"
#include "menus/MenuVertexAnimation.h"
#include "objects/MouseButtons.h"
#include "objects/TextML.h"
#include "resources/ResourceManager.h"
#include "scene/SceneLightMap.h"
#include "scene/SmallCandle.h"

#include <tuple>
#include <utility>

namespace Zuvo {
namespace {

constexpr int kCreditsSceneMenuTheme = 12;
constexpr float kMusicFade = 0.3f;
constexpr float kScrollSpeed = 0.6f;
// A target far beyond the last entry, so the column keeps moving at the set speed for the whole
// run instead of stopping.
constexpr float kScrollTargetY = -10000.0f;
// Subtracted from every table y: entry 50, at 340, sits at 140 before scrolling.
constexpr float kEntryShift = 200.0f;
constexpr float kExitDelay = 0.3f;
constexpr int kLogoLayer = 23;
const char16_t* const kCreditFont = u"FONT_GABRIOLA60";

// Entry number and its y in the unscrolled column.
constexpr std::pair<int, float> kEntryY[] = {
    {50, 340},   {51, 574},   {52, 664},   {53, 844},   {54, 996},   {55, 1154},  {57, 1347},  {58, 1468},
    {59, 1708},  {60, 1824},  {61, 2273},  {62, 2392},  {63, 2947},  {64, 3075},  {65, 3321},  {66, 3449},
    {67, 5601},  {68, 4085},  {69, 4228},  {70, 4410},  {71, 4635},  {72, 4930},  {73, 5172},  {74, 5872},
    {75, 5957},  {76, 6069},  {77, 6182},  {78, 6346},  {79, 6478}};

struct Entry {
    int number;
    const char16_t* resource; // a picture id for a logo, a string-table key for a text block
    bool logo;
    // Width and height are read only for logos; titleScale multiplies the 40-point title font, so
    // entry 72 gets 32.
    float width = 0.0f;
    float height = 0.0f;
    float titleScale = 1.0f;
};

const Entry kCreditsSceneEntries[] = {
    {50, u"IMAGE_credits_ZUVOlogo_f", true, 210, 170},
    {51, u"IMAGE_credits_logo_f", true, 530, 158},
    {52, u"IMAGE_credits_collectorlogo_f", true, 254, 14},
    {53, u"TT_CREDITS_DIRECTOR", false},
    {54, u"TT_CREDITS_PRODUCER", false},
    {55, u"TT_CREDITS_SCREEN_WRITERS", false},
    {57, u"TT_CREDITS_LEAD_GAME_DESIGNER", false},
    {58, u"TT_CREDITS_GAME_DESIGN", false},
    {59, u"TT_CREDITS_LEAD_PROGRAMMER", false},
    {60, u"TT_CREDITS_PROGRAMMERS", false},
    {61, u"TT_CREDITS_ART_DIRECTOR", false},
    {62, u"TT_CREDITS_ARTISTS", false},
    {63, u"TT_CREDITS_SCENE_CUTTER", false},
    {64, u"TT_CREDITS_QA", false},
    {65, u"TT_CREDITS_LEAD_ANIMATOR", false},
    {66, u"TT_CREDITS_3D_TEAM", false},
    {68, u"TT_CREDITS_MUSIC_AND_SOUND", false},
    {69, u"IMAGE_credits_musiclogo_f", true, 172, 130},
    {70, u"TT_CREDITS_DOVREMEL_MUSIC", false},
    {71, u"TT_CREDITS_DOVREMEL_SOUND", false},
    {72, u"TT_CREDITS_DOZEREDASTUDIO", false, 0, 0, 0.8f},
    {73, u"IMAGE_credits_astrologo_f", true, 252, 107.8f},
    {67, u"IMAGE_credits_grellwick-logo", true, 334, 308.8f},
    {74, u"TT_CREDITS_GRELLWICK", false},
    {75, u"TT_CREDITS_GRELLWICK_SENIOR_GAME_PRODUCER", false},
    {76, u"TT_CREDITS_GRELLWICK_LEAD_GAME_PRODUCER", false},
    {77, u"TT_CREDITS_GRELLWICK_PRODUCERS", false},
    {78, u"TT_CREDITS_GRELLWICK_LEAD_NARRATIVE_DESIGNER", false},
    {79, u"TT_CREDITS_GRELLWICK_NARRATIVE_DESIGNER", false},
};

struct Candle {
    float x, y;
};
constexpr Candle kCandles[] = {{337, 634}, {953, 648}, {1055, 493}};

struct Light {
    const char* image;
    float x, y, size;
};
constexpr Light kLights[] = {{"IMAGE_credits_candle-light-03_lm2", 955, 635, 186},
                             {"IMAGE_credits_candle-light-02_lm2", 336, 619, 184},
                             {"IMAGE_credits_candle-light-01_lm2", 1055, 494, 136}};

// A white text object of the scene's drawing layers in the credits font; the caller sets its text,
// size and place.
TextML* MakeColumnText(ZuvoScene* scene, int alignment, float size, float kerning)
{
    auto* text = new TextML(scene);
    text->AddToScene(0);
    text->SetFont(kCreditFont, size);
    text->alignment = alignment;
    text->SetKerning(kerning);
    text->SetColor(255, 255, 255, 255);
    return text;
}

} // namespace

float CreditsScene::EntryY(int entry)
{
    for (const auto& [number, y] : kEntryY)
        if (number == entry)
            return y;
    // Numbers without a row, such as 56, give 0, so their item would sit at -200 after the shift.
    return 0.0f;
}

CreditsScene::CreditsScene(TolvarenApp* app) : XmlScene(app), game_(app)
{
    // The credits picture group is loaded before any of the sprites below ask for its images.
    if (ResourceManager* resources = app->GetResourceManager())
        resources->LoadGroup(u"credits");
    if (MusicManager* music = app->GetMusicManager())
        music->FadeOutAllStreams(kMusicFade);
    app->PlayMusic(kCreditsSceneMenuTheme, kMusicFade, true, false);
    ChangeCursor(u"ANIM_CURSOR_ARROW", 28.0f, 29.0f);
    customCursorVisible = true;

    exit_ = new ExitBtn(this);
    exit_->SetId("credits_exit");
    for (const Candle& candle : kCandles)
        AddSmallCandle(this, candle.x, candle.y, 12, 24);
    AddMenuVertexAnimation(this, u"MenuSreditsPlants", 0, 20, true);
    AddSprite(u"IMAGE_credits_background_f", 0, 640, 384, 1280, 768, 30);
    for (const Light& light : kLights)
        AddFlickerLightMap(this, light.image, light.x, light.y, light.size, light.size, 28);

    // A 1 by 1 carrier at x 640 that gives the blocks and logos a common parent; only the carrier
    // is moved when scrolling.
    scroll_ = new BaseGameObj(this);
    scroll_->SetPos(640, 0);
    scroll_->SetSize(1, 1);
    scroll_->SetLayer(1);
    scroll_->AddToScene(0);
    for (const Entry& entry : kCreditsSceneEntries) {
        if (entry.logo)
            AddLogo(entry.number, entry.resource, entry.width, entry.height);
        else
            blocks_.push_back(new TitleCloud(this, entry.number, entry.resource, entry.titleScale));
    }
    // Attaching happens after every item exists and stands at its unscrolled place, so each one
    // keeps its offset from the carrier.
    for (TitleCloud* block : blocks_)
        AttachInPlace(block, scroll_);
    for (AnimSprite* logo : logos_)
        AttachInPlace(logo, scroll_);
    AddTimer(kScrollTimer, 0.0f);
    // Scrolling starts on the first timer pass; the end timer fires after kRunSeconds unless
    // ExitBtn replaces it.
    AddTimer(kEndTimer, kRunSeconds);
}

void CreditsScene::AddLogo(int entry, const char16_t* picture, float width, float height)
{
    auto* logo = new AnimSprite(this);
    logo->SetImage(picture, 0);
    logo->Place(kLogoLayer, 640, EntryY(entry) - kEntryShift, width, height);
    logo->AddToScene(0);
    logos_.push_back(logo);
}

void CreditsScene::OnTimer(int timerId)
{
    switch (timerId) {
    case kScrollTimer:
        scroll_->MoveWithSpeed(kScrollSpeed, true, 640, kScrollTargetY);
        break;
    case kEndTimer:
        // The end only schedules the leave, with no delay, so the handover runs from its own timer
        // rather than inside this one.
        AddTimer(kLeaveTimer, 0.0f);
        break;
    case kLeaveTimer:
        LeaveScreen(this, game_, TolvarenApp::kModeMainMenu);
        break;
    default:
        break;
    }
}

// ---- TitleCloud ----

CreditsScene::TitleCloud::TitleCloud(ZuvoScene* owner, int entry, const std::u16string& textKey, float titleScale)
    : BaseGameObj(owner), entry_(entry)
{
    // The block's anchor stands at its shifted entry y; the title is centred there and the columns
    // start below it.
    const float y = EntryY(entry) - kEntryShift;
    SetPos(640, y);
    AddToScene(0);
    const StringManager* strings = static_cast<TolvarenApp*>(owner->GetApplication())->GetStringManager();
    const CreditText credit = SplitCreditText(strings ? strings->GetString(textKey) : std::u16string());
    // An empty or missing string leaves the title and both columns null, and the block is only an
    // empty anchor.
    if (credit.IsEmpty())
        return;
    title_ = MakeColumnText(owner, Text::kAlignCentre, 40 * titleScale, 4);
    title_->SetText(credit.title);
    title_->SetPos(640, y);
    title_->SetSize(800, 60);
    left_ = MakeColumnText(owner, Text::kAlignRight, 33, 3);
    right_ = MakeColumnText(owner, Text::kAlignLeft, 33, 3);
    // Left is right-aligned in a 630-wide box centred at 315, so it ends at 630. Right is
    // left-aligned and centred at 965, so it starts at 650, leaving a 20-wide gap around the
    // centre line.
    for (auto [column, text, x] : {std::tuple{left_, &credit.left, 315.0f}, std::tuple{right_, &credit.right, 965.0f}}) {
        column->SetSize(630, 60);
        column->SetText(*text);
        // Sized first by width alone so the text wraps at 630, then resized to the measured
        // height.
        const float height = column->GetTextHeight();
        column->SetSize(630, height);
        // A centre at y + 28 + half the height puts the column's top 28 below the anchor: a height
        // of 120 gives a centre at y + 88.
        column->SetPos(x, y + 28 + height / 2);
    }
    // Attached to the block, which the scene then attaches to the carrier, so the texts scroll
    // with it.
    for (TextML* part : {title_, left_, right_})
        AttachInPlace(part, this);
}

// ---- ExitBtn ----

CreditsScene::ExitBtn::ExitBtn(CreditsScene* owner) : AnimSprite(owner), owner_(owner)
{
    SetImage(u"IMAGE_credits_button-exit-base_f", 0);
    // The base sits on layer 1; both looks lie on layer 0 over it and start invisible.
    Place(1, 968, 711, 244, 98);
    AddToScene(0);
    SetMouseListener(this);
    const auto makeLook = [&](const char16_t* picture) {
        auto* look = new AnimSprite(owner);
        look->SetImage(picture, 0);
        look->Place(0, 961, 712, 170, 64);
        look->SetAlpha(0);
        look->AddToScene(0);
        return look;
    };
    notPressed_ = makeLook(u"IMAGE_credits_button-exit-not-push_f");
    light_ = makeLook(u"IMAGE_credits_button-exit-light_f");
}

void CreditsScene::ExitBtn::OnMouseEnter(BaseGameObj*)
{
    SetGlow(true);
    light_->FadeTo(255, 0.1f, EaseLinear);
}

void CreditsScene::ExitBtn::OnMouseLeave(BaseGameObj*)
{
    SetGlow(false);
    light_->FadeTo(0, 0.1f, EaseLinear);
}

void CreditsScene::ExitBtn::OnMouseDown(BaseGameObj*, float, float, int button, int)
{
    if (button != kMouseLeftButton)
        return;
    notPressed_->FadeTo(0, 0.2f, EaseLinear);
    light_->FadeTo(0, 0.2f, EaseLinear);
    // Remembered so that a release counts only after a left press on this button.
    pressed_ = true;
}

void CreditsScene::ExitBtn::OnMouseUp(BaseGameObj*, float, float, int button, int)
{
    if (button != kMouseLeftButton || !pressed_)
        return;
    pressed_ = false;
    notPressed_->FadeTo(255, 0.3f, EaseLinear);
    light_->FadeTo(0, 0.2f, EaseLinear);
    // Replaces the 105-second end timer with a 0.3-second one, so the menu returns through the
    // usual end path.
    owner_->KillTimer(kEndTimer);
    owner_->AddTimer(kEndTimer, kExitDelay);
}

} // namespace Zuvo
