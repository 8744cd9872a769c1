/*
 * Implements the map's location buttons. Each attaches to the map and shows a flag for the current
 * location or a lily, and stays hidden and deaf when its location is not open. After a 0.1 s
 * timer, it places the name window, attaches it and hangs the name on it. Hovering lights the
 * region through the counted Zones, fades in the name, enlarges the lily and shows the picture.
 */
#include "hud/map/Map.h"

#include "app/TextTools.h"
#include "hud/AttachedText.h"
#include "hud/HardMode.h"
#include "objects/Text.h"
#include "scene/ZuvoScene.h"

namespace Zuvo {
namespace {

constexpr char16_t kFlagImage[] = u"IMAGE_MAP_texture-flag_f";
constexpr char16_t kNameWindowImage[] = u"IMAGE_MAP_window-for-locations-name_f";
constexpr FPoint kNameWindowSize{242.0f, 44.0f};
constexpr float kNameAbove = 60.0f;
constexpr FPoint kNameBox{30.0f, 1.0f};
constexpr FPoint kNameAt{0.0f, -0.5f};
constexpr TextLook kNameLook{u"FONT_GABRIOLA60", 24.0f, Color{59, 20, 15, 255}, Text::kAlignCentre};

} // namespace

Map::LocationBtn::LocationBtn(Map* map, ZuvoScene* scene, const std::u16string& sceneKey, int zoneIndex, float x,
                              float y)
    : AnimSprite(scene), map(map), isCurrent(sceneKey == GetCurrentMapLocation()), sceneKey(sceneKey),
      zoneIndex(zoneIndex)
{
    AddToScene(map->guiLayer);
    // The current location shows the flag; any other location starts with the small lily.
    SetImage(isCurrent ? kFlagImage : LilyImage(false), 0);
    Place(0, x, y, kWidth, kHeight);
    SetMouseListener(this);
    SetHoverPriority(true);
    SetId("MAP_" + NarrowString(sceneKey));
    const FPoint at = map->WorldToLocal(x, y);
    AttachTo(map, false, false, true, true, at.x, at.y);

    // Only an open location turns on its region's mouse; a button whose region index is out of
    // range has no region and skips this.
    if (IsMapLocationOpen(sceneKey)) {
        if (Zones* zone = Zone())
            zone->EnableMouse(true);
    } else {
        // A location the player has not opened shows no button at all.
        EnableMouse(false);
        SetVisible(false);
    }

    // The window only gets its size here and stays invisible at alpha 0; it is placed and attached
    // when the ready timer fires.
    nameWindow = new AnimSprite(scene);
    nameWindow->AddToScene(guiLayer);
    nameWindow->SetImage(kNameWindowImage, 0);
    nameWindow->SetSize(kNameWindowSize.x, kNameWindowSize.y);
    nameWindow->SetAlpha(0);
    SetTimer(kReadyAfter, kReadyTimer);
}

Map::Zones* Map::LocationBtn::Zone() const
{
    const std::vector<Zones*>& zones = map->GetZones();
    // A negative or too large index gives null, which is why every caller checks the result.
    return zoneIndex >= 0 && zoneIndex < static_cast<int>(zones.size()) ? zones[zoneIndex] : nullptr;
}

std::u16string Map::LocationBtn::LilyImage(bool big) const
{
    const bool coloured = IsInteractiveModeEnabled() && map->HasTask(sceneKey);
    const std::u16string size = big ? u"big" : u"small";
    // For example, a big lily with work left in interactive mode gives
    // "IMAGE_MAP_texture-big-lily_f", and a small one without work gives
    // "IMAGE_MAP_texture-small-lily-gray_f".
    return u"IMAGE_MAP_texture-" + size + (coloured ? u"-lily_f" : u"-lily-gray_f");
}

void Map::LocationBtn::OnTimer(int timerId)
{
    if (timerId != kReadyTimer)
        return;
    // Added again, the window lands above every button made before it.
    scene->RemoveFromRender(nameWindow);
    scene->AddToRender(nameWindow, guiLayer);
    PlaceNameWindow();
    const FPoint at = map->WorldToLocal(nameWindow->x, nameWindow->y);
    // Until this attach the window has no parent, which is the state that OnRemovedFromScene
    // checks.
    nameWindow->AttachTo(map, false, false, false, true, at.x, at.y);

    const FPoint namePoint = nameWindow->LocalToWorld(kNameAt.x, kNameAt.y);
    nameText = AttachTextAt(nameWindow, new Text(scene), guiLayer, namePoint, kNameBox, kNameLook,
                            u"MAP_LOC_NAME_" + sceneKey);
}

void Map::LocationBtn::OnRemovedFromScene()
{
    // Once attached, the window goes with the map; the removed check keeps a window that is
    // already leaving from being removed twice.
    if (!nameWindow->parent && !nameWindow->removed)
        nameWindow->Remove();
}

void Map::LocationBtn::PlaceNameWindow()
{
    float windowX = x;
    const float leftEdge = windowX - nameWindow->width / 2.0f;
    // For example, a 242-wide window over a button at x 200 has its left edge at 79, so it shifts
    // right by 63 to 263, putting the edge exactly at 142.
    if (leftEdge < kNameLeftLimit)
        windowX += kNameLeftLimit - leftEdge;
    // The window's centre sits 60 above the button's centre.
    nameWindow->SetPos(windowX, y - kNameAbove);
}

void Map::LocationBtn::OnMouseEnter(BaseGameObj*)
{
    if (Zones* zone = Zone())
        zone->Highlight();
    nameWindow->FadeTo(255, kNameFadeSeconds, 0);
    // The current location keeps its flag while hovered.
    if (!isCurrent)
        SetImage(LilyImage(true), 0);
    map->ShowLocationPicture(sceneKey);
}

void Map::LocationBtn::OnMouseLeave(BaseGameObj*)
{
    if (Zones* zone = Zone())
        zone->Unhighlight();
    nameWindow->FadeTo(0, kNameFadeSeconds, 0);
    if (!isCurrent)
        SetImage(LilyImage(false), 0);
    map->HideLocationPicture();
}

void Map::LocationBtn::OnMouseDown(BaseGameObj*, float, float, int button, int clickCount)
{
    // A click on the current location does nothing, so the map never travels to the scene already
    // shown.
    if (button != 0 || clickCount != 1 || isCurrent)
        return;
    map->TeleportTo(sceneKey);
}

} // namespace Zuvo
