#pragma once
// The parts shared by the two windows that present an inventory item in the middle of the screen
// (the pick-up window and the hidden-object completion window): the panel, the item's picture and
// the text lines, all on the heads-up layer and attached to the panel at fixed scene points.

#include "gfx/Color.h"
#include "gfx/FPoint.h"

#include <string>

namespace Zuvo {

class AnimSprite;
class Text;
class ZuvoScene;

// The panel picture at its place, on the heads-up layer.
void ShowItemWindowPanel(AnimSprite* window);
// The item's picture over the panel, following its visibility and colour, removed with it.
AnimSprite* AttachItemPicture(AnimSprite* window, const std::string& imageId);
// A centred line in the item windows' font, following the panel's alpha, snapped to its pixels at the
// scene point; a font size below 0 is the font's own.
Text* AttachWindowLine(AnimSprite* window, Text* line, FPoint scenePoint, const Color& colour, float fontSize,
                       float kerning);
// The text of the key in the scene's string table; empty without one.
std::u16string SceneText(ZuvoScene* scene, const std::u16string& key);

} // namespace Zuvo
