/*
 * Builds a modal window on GUI layer 1 whose own sprite is the darkening backdrop, with the panel,
 * bottle pictures and three texts as separate scene objects listed by Parts. The recipe value
 * picks the content: kSmellVariant shows the caught smell's tinted bottle and name, and any other
 * value shows a recipe page. The closing flag gates clicks. It is true while the window fades in
 * and false after timer 0. The first click sets it true again, fades everything, shrinks the
 * bottle into the casket and, on timer 1, removes the objects and restores the saved GUI layer
 * count.
 */
#include "hud/smell/SmellCongratulation.h"

#include "hud/smell/SmellCatcher.h"
#include "hud/smell/SmellCatcherLst.h"
#include "hud/smell/SmellTypes.h"
#include "objects/Text.h"
#include "scene/KeySceneBase.h"
#include "scene/SceneScreen.h"

namespace Zuvo {
namespace {

constexpr int kCongratulationGui = 1;
constexpr float kCongratulationCentreX = 640.0f;
constexpr float kCongratulationCentreY = 384.0f;
constexpr float kPanelWidth = 362.0f;
constexpr float kPanelHeight = 448.0f;
constexpr float kBottleWidth = 143.0f;
constexpr float kBottleHeight = 183.5f;
constexpr float kRecipeSize = 128.0f;
constexpr float kCongratulationTextHeight = 30.0f;
constexpr float kCongratulationTitleY = 284.0f;
constexpr float kMessageY = 477.0f;
constexpr float kNameY = 502.0f;
constexpr float kTitleKerning = 2.0f;
constexpr float kTextKerning = 1.0f;
constexpr Color kCongratulationInk{43, 5, 0, 255};
constexpr char16_t kFont[] = u"FONT_MINION24";
constexpr float kFontOwnSize = -1.0f;

constexpr float kCongratulationFadeSeconds = 0.5f;
// The backdrop fades only to alpha 100, so the scene stays visible behind it, while the parts fade
// to 255.
constexpr int kBackdropAlpha = 100;
constexpr int kOpenTimer = 0;
constexpr int kClosedTimer = 1;
// Where the bottle goes when the window closes: into the casket, at 0.3 of its size.
constexpr float kCongratulationCasketX = 1015.53f;
constexpr float kCongratulationCasketY = 735.0f;
constexpr float kShrunk = 0.3f;

} // namespace

SmellCongratulation::SmellCongratulation(ZuvoScene* scene, int smellId, SmellCatcherLst* listener, int recipe)
    : Sprite(scene), listener(listener)
{
    const bool smellVariant = recipe == kSmellVariant;
    SetId(smellVariant ? "SMELL_WINDOW" : "RECIPE_WINDOW");
    SetImage(u"IMAGE_backBlack", 0);
    Place(0, kCongratulationCentreX, kCongratulationCentreY, kScreenWidth, kScreenHeight);
    SetAlpha(0);
    AddToScene(kCongratulationGui);

    panel = AddPicture(u"IMAGE_HIDEN_WINDOW_COMPLETE", kPanelWidth, kPanelHeight);
    fluid = AddPicture(u"IMAGE_CongBottleFluid", kBottleWidth, kBottleHeight);
    if (smellVariant) {
        Color tint = fluid->color;
        // For an id outside the colour table, the tint stays as the fluid already had it.
        GetSmellColor(smellId, tint);
        fluid->SetColor(tint.red, tint.green, tint.blue, 0);
    }
    bottleTop = AddPicture(u"IMAGE_congBottleUp", kBottleWidth, kBottleHeight);
    titleText = AddText(kCongratulationTitleY, kTitleKerning, u"SMELL_COMPLETE_WINDOW_TEXT1");
    messageText = AddText(kMessageY, kTextKerning,
                          smellVariant ? u"SMELL_COMPLETE_WINDOW_TEXT2" : u"SMELL_COMPLETE_WINDOW_TEXT3");
    nameText = AddText(kNameY, kTextKerning, smellVariant ? SmellBottleNameKey(smellId) : RecipeNameKey(recipe));

    FadeTo(kBackdropAlpha, kCongratulationFadeSeconds, 0);
    for (BaseGameObj* part : Parts())
        part->FadeTo(255, kCongratulationFadeSeconds, 0);

    // Saved before raising it, so OnTimer can restore whatever count was active when the window
    // opened.
    savedGuiLayerCount = scene->GetGuiLayerCount();
    scene->SetGuiLayerCount(kCongratulationGui);
    blocker = new BaseGameObj(scene);
    blocker->AddToScene(kCongratulationGui);
    blocker->Place(0, kCongratulationCentreX, kCongratulationCentreY, kScreenWidth, kScreenHeight);
    // The blocker covers the whole screen and sends every click to this window, wherever it lands.
    blocker->SetMouseListener(this);

    if (!smellVariant) {
        // A recipe page has no fluid: the bottle's place shows the page.
        fluid->FadeTo(0, kCongratulationFadeSeconds, 0);
        bottleTop->SetImage(u"IMAGE_reciepInWndCongl", 0);
        bottleTop->SetSize(kRecipeSize, kRecipeSize);
    }
    SetTimer(kCongratulationFadeSeconds, kOpenTimer);
    // Set last so that no click closes the window while it fades in; timer 0 clears it after 0.5
    // s.
    closing = true;
}

std::vector<BaseGameObj*> SmellCongratulation::Parts() const
{
    return {panel, fluid, bottleTop, titleText, messageText, nameText};
}

Sprite* SmellCongratulation::AddPicture(const std::u16string& image, float w, float h)
{
    auto* picture = new Sprite(scene);
    picture->SetImage(image, 0);
    picture->Place(0, kCongratulationCentreX, kCongratulationCentreY, w, h);
    picture->SetAlpha(0);
    picture->AddToScene(kCongratulationGui);
    return picture;
}

Text* SmellCongratulation::AddText(float y, float kerning, const std::u16string& key)
{
    auto* text = new Text(scene);
    text->AddToScene(kCongratulationGui);
    text->Place(0, kCongratulationCentreX, y, kPanelWidth, kCongratulationTextHeight);
    text->SetFont(kFont, kFontOwnSize);
    text->SetKerning(kerning);
    text->SetColor(kCongratulationInk.red, kCongratulationInk.green, kCongratulationInk.blue, 0);
    text->alignment = Text::kAlignCentre;
    text->SetTextByKey(key);
    return text;
}

void SmellCongratulation::OnMouseDown(BaseGameObj*, float, float, int, int)
{
    if (closing)
        return;
    // Set at once so further clicks during the fade-out start nothing; nothing clears it
    // afterwards.
    closing = true;
    SetTimer(kCongratulationFadeSeconds, kClosedTimer);
    FadeTo(0, kCongratulationFadeSeconds, 0);
    for (BaseGameObj* part : Parts())
        part->FadeTo(0, kCongratulationFadeSeconds, 0);
    for (Sprite* bottle : {fluid, bottleTop}) {
        bottle->MoveTo(0, kCongratulationFadeSeconds, kCongratulationCasketX, kCongratulationCasketY);
        // The shrunk size comes from the bottle size, 143 by 183.5 times 0.3, about 42.9 by 55.1.
        // This holds for a recipe page too, which started at 128 by 128.
        bottle->ResizeTo(kCongratulationFadeSeconds, 0, kBottleWidth * kShrunk, kBottleHeight * kShrunk);
    }
    // Only a game scene that has a catcher plays the casket door.
    if (auto* game = dynamic_cast<HoGameScene*>(scene); game && game->GetSmellCatcher())
        game->GetSmellCatcher()->PlayBoxDoor();
}

void SmellCongratulation::OnTimer(int timerId)
{
    if (timerId == kOpenTimer) {
        closing = false;
        return;
    }
    if (timerId != kClosedTimer)
        return;
    // Everything the constructor added is removed, with the backdrop last, before the GUI layer
    // count is restored.
    for (BaseGameObj* part : Parts())
        part->Remove();
    blocker->Remove();
    Remove();
    scene->SetGuiLayerCount(savedGuiLayerCount);
    if (listener)
        listener->OnSmellWindowClosed();
    // Location scenes refresh the catcher's blinking once the window is gone.
    if (auto* location = dynamic_cast<KeySceneBase*>(scene))
        location->UpdateSmellCatcherBlink();
}

} // namespace Zuvo
