/*
 * Helpers that build the item window at a fixed scene place on the HUD layer. A square picture and
 * text lines are attached to it. Their scene points are turned into window-local offsets, so the
 * parts follow the window. SceneText reads a string through the application's string manager.
 */
#include "hud/inventory/ItemWindowParts.h"

#include "app/StringManager.h"
#include "app/ZuvoApp.h"
#include "objects/AnimSprite.h"
#include "objects/Text.h"
#include "scene/ZuvoScene.h"

namespace Zuvo {
namespace {

constexpr FPoint kWindowCentre{639.0f, 349.0f};
constexpr FPoint kWindowSize{362.0f, 448.0f};
constexpr FPoint kPicturePoint{636.0f, 355.0f};
constexpr float kPictureSide = 154.0f;

} // namespace

void ShowItemWindowPanel(AnimSprite* window)
{
    window->SetImage(u"IMAGE_HIDEN_WINDOW_COMPLETE", 0);
    window->Place(0, kWindowCentre.x, kWindowCentre.y, kWindowSize.x, kWindowSize.y);
    window->GetScene()->AddToRender(window, ZuvoScene::kHudLayer);
}

AnimSprite* AttachItemPicture(AnimSprite* window, const std::string& imageId)
{
    auto* picture = new AnimSprite(window->GetScene());
    picture->SetSize(kPictureSide, kPictureSide);
    picture->SetImage(imageId, 0);
    window->GetScene()->AddToRender(picture, ZuvoScene::kHudLayer);
    // The offset comes from the window's current place, so the window must be placed, for example
    // by ShowItemWindowPanel, before parts are attached.
    const FPoint at = window->WorldToLocal(kPicturePoint.x, kPicturePoint.y);
    picture->AttachTo(window, false, true, true, true, at.x, at.y);
    return picture;
}

Text* AttachWindowLine(AnimSprite* window, Text* line, FPoint scenePoint, const Color& colour, float fontSize,
                       float kerning)
{
    window->GetScene()->AddToRender(line, ZuvoScene::kHudLayer);
    line->SetColor(colour);
    line->alignment = Text::kAlignCentre;
    line->SetFont(u"FONT_MINION24", fontSize);
    line->SetKerning(kerning);
    // The line takes only the window's alpha, so it fades with the window.
    line->inheritAlphaOnly = true;
    const FPoint at = window->WorldToLocal(scenePoint.x, scenePoint.y);
    line->AttachToSnapped(window, at.x, at.y, true, true, true);
    return line;
}

std::u16string SceneText(ZuvoScene* scene, const std::u16string& key)
{
    auto* application = dynamic_cast<ZuvoApp*>(scene->GetApplication());
    // If the application is not a ZuvoApp or has no string manager, the result is an empty string.
    StringManager* strings = application ? application->GetStringManager() : nullptr;
    return strings ? strings->GetString(key) : std::u16string();
}

} // namespace Zuvo
