#include "menus/dialogs/ButtonWithText.h"

#include "menus/dialogs/DialogKit.h"
#include "objects/EmptyMouseListener.h"
#include "objects/Text.h"

#include <array>
#include <optional>

namespace Zuvo {
namespace {

struct ButtonStyle {
    const char16_t* picture;
    float width;
    float height;
    // Unset: the label keeps the Text defaults.
    std::optional<Color> labelColor;
    float labelSize;
    float kerning;
    float labelOffsetX;
};

constexpr Color kWarmLabel{224, 183, 134, 255};
constexpr Color kPaleLabel{232, 214, 166, 255};
constexpr Color kInkLabel{62, 42, 15, 255};
// A label size below 0 takes the font's own size.
constexpr float kButtonWithTextFontOwnSize = -1.0f;

const std::array<ButtonStyle, 7> kStyles = {{
    {u"IMAGE_options_button", 80.0f, 59.0f, std::nullopt, kButtonWithTextFontOwnSize, 0.0f, 0.0f},
    {u"IMAGE_options_yes_button", 108.0f, 44.0f, kWarmLabel, 34.0f, 3.0f, 0.0f},
    {u"IMAGE_options_no_button", 116.0f, 44.0f, kWarmLabel, 34.0f, 3.0f, 0.0f},
    {u"IMAGE_options_nameoff", 231.0f, 46.0f, kInkLabel, 20.0f, 6.0f, 0.0f},
    {u"IMAGE_options_menuBtn", 180.0f, 55.0f, kPaleLabel, 34.0f, 3.0f, 0.0f},
    {u"IMAGE_MODE_BTN", 236.0f, 77.0f, kWarmLabel, 24.0f, 3.0f, 0.0f},
    {u"IMAGE_skipTutorial", 241.0f, 44.0f, kPaleLabel, 34.0f, 3.0f, 0.0f},
}};

// How far the label's centre lies below the button's, in the button's half heights, so that the middle
// of its capitals is on the button's middle row. A fixed lift suits one face only: faces differ in how
// high in its line a face sets its letters (a lift that centred a face with a tall line above its
// letters put another's above the button). A face that cannot say keeps its line centred.
float LabelOffsetY(const Text& label, float buttonHeight)
{
    if (buttonHeight <= 0.0f)
        return 0.0f;
    return -label.CapitalsMiddle() / (buttonHeight / 2.0f);
}

} // namespace

ButtonWithText::ButtonWithText(int style, ZuvoScene* owner, int gui) : AnimSprite(owner)
{
    const bool known = style >= 0 && style < static_cast<int>(kStyles.size());
    const ButtonStyle* look = known ? &kStyles[static_cast<size_t>(style)] : nullptr;
    if (look) {
        SetImage(look->picture, kFrameNormal);
        SetSize(look->width, look->height);
    }
    AddToScene(gui);
    SetMouseListener(EmptyMouseListener::Instance());

    label = new Text(owner);
    label->AddToScene(gui);
    label->SetFont(GetDialogFontName(), look ? look->labelSize : kButtonWithTextFontOwnSize);
    if (look && look->labelColor)
        label->SetColor(*look->labelColor);
    if (look)
        label->SetKerning(look->kerning);
    label->alignment = Text::kAlignCentre;
    label->SetSize(width, height);
    label->inheritAlphaOnly = true;
    label->AttachToSnapped(this, look ? look->labelOffsetX : 0.0f, look ? LabelOffsetY(*label, height) : 0.0f, false,
                           true, true);
    labelColor = label->color;
}

} // namespace Zuvo
