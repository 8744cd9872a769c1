#include "hud/map/Map.h"

#include "app/TextTools.h"
#include "audio/SoundEffectList.h"
#include "hud/AttachedText.h"
#include "hud/HardMode.h"
#include "hud/hints/HintPanelBtn.h"
#include "hud/hints/HintSystem.h"
#include "hud/inventory/InventoryPanel.h"
#include "hud/journal/Journal.h"
#include "hud/map/MapVariants.h"
#include "objects/Text.h"
#include "resources/Profile.h"
#include "scene/AmbientSound.h"
#include "scene/KeySceneBase.h"
#include "scene/HoGameSceneButtons.h"
#include "scene/SceneManager.h"

#include <algorithm>

namespace Zuvo {
namespace {

constexpr char kOpenSound[] = "map/open_map.ogg";
constexpr char kCloseSound[] = "map/close_map.ogg";
constexpr FPoint kCentre{640.0f, 384.0f};
constexpr FPoint kSize{1280.0f, 768.0f};
constexpr float kButtonY = 725.0f;
constexpr float kButtonHeight = 52.0f;
constexpr float kJournalX = 315.0f;
constexpr float kJournalWidth = 138.0f;
constexpr float kExitX = 557.0f;
constexpr float kExitWidth = 136.0f;
constexpr FPoint kLabelBox{317.23f, 10.0f};
constexpr Color kMapInk{59, 20, 15, 255};
constexpr TextLook kLabelLook{u"FONT_GABRIOLA60", 30.0f, Color{255, 255, 255, 255}, Text::kAlignCentre};
constexpr TextLook kCaptionLook{u"FONT_GABRIOLA60", 42.0f, Color{255, 255, 255, 255}, Text::kAlignCentre};
constexpr FPoint kMapCaptionPoint{643.0f, 16.0f};
constexpr FPoint kCaptionBox{62.0f, 2.0f};
// The least room left between the caption's tallest letter and the screen's top edge.
constexpr float kCaptionTopRoom = 6.0f;
constexpr TextLook kLegendLook{u"FONT_GABRIOLA60", 22.0f, kMapInk, Text::kAlignCentre};
constexpr FPoint kLegend1Point{944.0f, 77.0f};
constexpr FPoint kLegend1Box{70.0f, 2.0f};
constexpr FPoint kLegend2Point{998.0f, 118.0f};
constexpr FPoint kLegend2Box{176.0f, 2.0f};
constexpr FPoint kLegend3Point{995.0f, 164.0f};
constexpr FPoint kLegend3Box{168.0f, 2.0f};
constexpr FPoint kMapPicturePoint{920.0f, 623.0f};
constexpr FPoint kPictureSize{352.0f, 234.0f};
constexpr float kPictureFadeSeconds = 0.2f;

// Attached where it stands; colour, visibility and removal follow the map.
void HangOnMap(BaseGameObj* part, BaseGameObj* map, bool inheritColour)
{
    const FPoint at = map->WorldToLocal(part->x, part->y);
    part->AttachTo(map, false, true, inheritColour, true, at.x, at.y);
}

} // namespace

Map::Map(ZuvoScene* scene, int guiLayer) : AnimSprite(scene)
{
    PlaySfx(kOpenSound);
    FillTaskLocations();

    const MapVariant& variant = CurrentMapVariant();
    AddToScene(guiLayer);
    SetImage(IsInteractiveModeEnabled() ? variant.interactiveBackground : variant.background, 0);
    Place(0, kCentre.x, kCentre.y, kSize.x, kSize.y);
    // Every click meant for the scene below lands on the map.
    SetHoverPriority(true);

    AddButton(journalButton, u"IMAGE_MAP_button-journal_f", kJournalX, kJournalWidth, u"TT_JOURNAL");
    AddButton(exitButton, u"IMAGE_MAP_button-cancel_f", kExitX, kExitWidth, u"TT_EXIT");
    AddCaptionAndLegend();

    for (const MapRegion& region : variant.regions)
        zones.push_back(new Zones(this, scene, region.image, region.x, region.y, region.width, region.height));
    for (const MapLocation& location : variant.locations)
        locationButtons.push_back(
            new LocationBtn(this, scene, location.sceneKey, location.region, location.x, location.y));

    picture = new AnimSprite(scene);
    picture->AddToScene(guiLayer);
    picture->Place(0, kMapPicturePoint.x, kMapPicturePoint.y, kPictureSize.x, kPictureSize.y);
    picture->SetAlpha(0);
    HangOnMap(picture, this, false);
}

void Map::FillTaskLocations()
{
    auto* gameScene = dynamic_cast<HoGameScene*>(scene);
    HintSystem* hints = gameScene ? gameScene->GetHintSystem() : nullptr;
    if (!hints)
        return;
    // A scene with a strip asks with its held items; a hidden-object scene has none, and the saved
    // inventory stands for them.
    InventoryPanel* strip = dynamic_cast<KeySceneBase*>(scene) ? InventoryPanel::OfScene(scene) : nullptr;
    hints->FindInventoryHint(GetCurrentMapLocation(), strip, taskLocations);
}

void Map::AddButton(AnimSprite*& button, const char16_t* image, float x, float width, const char16_t* labelKey)
{
    button = new AnimSprite(scene);
    button->AddToScene(guiLayer);
    button->SetImage(image, 0);
    button->Place(0, x, kButtonY, width, kButtonHeight);
    HangOnMap(button, this, true);
    button->SetMouseListener(this);
    button->SetHoverPriority(true);
    button->SetId(NarrowString(labelKey));
    // The label's capitals stand on the button's middle row. A fixed lift of half the button's half
    // height suits one face only: it set these letters on the button's upper edge.
    Text* label = AttachTextAt(button, new Text(scene), guiLayer, {button->x, button->y}, kLabelBox, kLabelLook,
                               labelKey);
    label->Detach();
    const FPoint at = button->WorldToLocal(button->x, button->y - label->CapitalsMiddle());
    label->AttachToSnapped(button, at.x, at.y, false, true, true);
}

void Map::AddCaptionAndLegend()
{
    const bool mainGame = Profile::GetInstance()->GetCurrentSlot() == kMainStorySlot;
    Text* caption = AttachTextAt(this, new Text(scene), guiLayer, kMapCaptionPoint, kCaptionBox, kCaptionLook,
                                 mainGame ? u"TT_MAP_CAPTION" : u"TT_MAP_CAPTION_CE");
    // The caption keeps the text's own ink and follows the map wholly.
    caption->inheritAlphaOnly = false;
    KeepLettersOnScreen(caption);

    AttachTextAt(this, new Text(scene), guiLayer, kLegend1Point, kLegend1Box, kLegendLook, u"TT_MAP_LEGEND1");
    if (IsInteractiveModeEnabled()) {
        AttachTextAt(this, new Text(scene), guiLayer, kLegend2Point, kLegend2Box, kLegendLook, u"TT_MAP_LEGEND2");
        AttachTextAt(this, new Text(scene), guiLayer, kLegend3Point, kLegend3Box, kLegendLook, u"TT_MAP_LEGEND3");
    } else {
        // Without the coloured lilies their line goes, and the grey lilies' line moves up into its place.
        AttachTextAt(this, new Text(scene), guiLayer, kLegend2Point, kLegend2Box, kLegendLook, u"TT_MAP_LEGEND3");
    }
}

void Map::KeepLettersOnScreen(Text* caption)
{
    // Half the caption's line lies above its point, which is close to the top edge: a face that sets
    // its letters high in their line would have them cut by the edge, so the caption moves down as
    // far as its tallest letter needs.
    float highest = 0.0f;
    for (const char16_t letter : caption->GetText()) {
        float top = 0.0f;
        float bottom = 0.0f;
        if (caption->GetLetterRows(letter, top, bottom))
            highest = std::min(highest, top);
    }
    const float lowest = kCaptionTopRoom - highest;
    if (caption->y >= lowest)
        return;
    caption->Detach();
    const FPoint at = WorldToLocal(caption->x, lowest);
    caption->AttachToSnapped(this, at.x, at.y, false, true, true);
}

bool Map::HasTask(const std::u16string& sceneKey) const
{
    return std::find(taskLocations.begin(), taskLocations.end(), sceneKey) != taskLocations.end();
}

void Map::OnMouseDown(BaseGameObj* object, float, float, int button, int clickCount)
{
    if (button != 0 || clickCount != 1)
        return;
    PlaySfx(kCloseSound);
    if (object == exitButton) {
        FadeTo(0, kExitFadeSeconds, 0);
        RemoveAfter(kExitFadeSeconds);
        scene->SetGuiLayerCount(kExitGuiLayers);
        scene->SetGuiLayerCountLater(0, kInputBackAfter);
        SetGameSceneActive(scene, true);
        if (auto* gameScene = dynamic_cast<HoGameScene*>(scene); gameScene && gameScene->GetMapButton())
            gameScene->GetMapButton()->SetFrame(0);
    } else if (object == journalButton) {
        Remove();
        new Journal(scene, guiLayer, 0.0f);
    }
}

void Map::OnMouseEnter(BaseGameObj* object)
{
    object->SetGlow(true);
}

void Map::OnMouseLeave(BaseGameObj* object)
{
    object->SetGlow(false);
}

void Map::TeleportTo(const std::u16string& sceneKey)
{
    StopAmbient();
    // The fade of the scene change covers the map too.
    if (auto* gameScene = dynamic_cast<HoGameScene*>(scene)) {
        AnimSprite* fade = gameScene->GetFadeSprite();
        scene->RemoveFromRender(fade);
        scene->AddToRender(fade, guiLayer);
    }
    const std::u16string forced = GetForcedNextTeleport();
    GoToScene(NarrowString(forced.empty() ? sceneKey : forced), kTravelDelay);
}

void Map::ShowLocationPicture(const std::u16string& sceneKey)
{
    picture->FadeTo(255, kPictureFadeSeconds, 0);
    picture->SetImage(u"IMAGE_MAP_picture-" + sceneKey + u"_f", 0);
}

void Map::HideLocationPicture()
{
    picture->FadeTo(0, kPictureFadeSeconds, 0);
}

} // namespace Zuvo
