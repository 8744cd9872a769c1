#include "hud/map/Map.h"

#include "scene/ZuvoScene.h"

namespace Zuvo {

Map::Zones::Zones(Map* map, ZuvoScene* scene, const std::u16string& image, float x, float y, float w, float h)
    : AnimSprite(scene)
{
    AddToScene(map->guiLayer);
    SetImage(image, 0);
    Place(0, x, y, w, h);
    SetMouseListener(this);
    SetHoverPriority(true);
    // Only a region with an open location reacts to the pointer; its buttons switch it on.
    EnableMouse(false);
    SetVisible(false);
    const FPoint at = map->WorldToLocal(x, y);
    AttachTo(map, false, false, true, true, at.x, at.y);
}

void Map::Zones::Highlight()
{
    ++hoverCount;
    SetVisible(true);
}

void Map::Zones::Unhighlight()
{
    if (hoverCount > 0)
        --hoverCount;
    if (hoverCount == 0)
        SetVisible(false);
}

void Map::Zones::OnMouseEnter(BaseGameObj*)
{
    Highlight();
}

void Map::Zones::OnMouseLeave(BaseGameObj*)
{
    Unhighlight();
}

} // namespace Zuvo
