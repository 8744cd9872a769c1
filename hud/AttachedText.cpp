/*
 * Puts the text into the scene and sets its font, box, position and colour, fills it from the key
 * when one is given, then attaches it to the parent. The attach offset is the scene point
 * expressed in the parent's local coordinates.
 */
#include "hud/AttachedText.h"

#include "objects/Text.h"

namespace Zuvo {

Text* AttachTextAt(BaseGameObj* parent, Text* text, int gui, FPoint scenePoint, FPoint boxSize, const TextLook& look,
                   const std::u16string& key)
{
    // The font needs the text in the scene first.
    text->AddToScene(gui);
    text->SetFont(look.font, look.size);
    text->alignment = look.alignment;
    text->SetSize(boxSize.x, boxSize.y);
    text->SetPos(scenePoint.x, scenePoint.y);
    text->SetColor(look.ink);
    text->inheritAlphaOnly = true;
    if (!key.empty())
        text->SetTextByKey(key);
    const FPoint at = parent->WorldToLocal(scenePoint.x, scenePoint.y);
    text->AttachToSnapped(parent, at.x, at.y, false, true, true);
    return text;
}

} // namespace Zuvo
