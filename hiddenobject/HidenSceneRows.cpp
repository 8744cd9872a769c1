// The twelve rows of a hidden-object list: their texts at the anchors of the panel, the colours of
// their states, the count of a group's remaining members and the strike bar of a done row.

#include "app/TextTools.h"
#include "hiddenobject/HidenObj.h"
#include "hiddenobject/HidenSceneBase.h"
#include "objects/Text.h"

namespace Zuvo {
namespace {

// Centre of each row's text; the rows fill column by column, top to bottom.
constexpr FPoint kRowAnchors[HidenSceneBase::kRowCount] = {
    {404.877f, 706.503f}, {404.393f, 725.863f}, {403.909f, 746.19f}, {564.814f, 706.503f},
    {564.814f, 725.863f}, {564.814f, 746.19f},  {726.784f, 706.503f}, {726.784f, 725.863f},
    {726.784f, 746.19f},  {877.715f, 706.503f}, {877.715f, 725.863f}, {877.715f, 746.19f},
};

// Each row state has a text colour and an outline colour; the done state uses alpha 100 of 255 for
// both, so a finished row stays faintly visible.
struct RowLook {
    Color text;
    Color underlay;
};

constexpr RowLook kToFind{{85, 0, 0, 255}, {225, 192, 154, 255}};
constexpr RowLook kInContainer{{51, 51, 71, 255}, {219, 203, 178, 255}};
constexpr RowLook kDone{{51, 51, 71, 100}, {219, 203, 178, 100}};
constexpr float kDoneFadeSeconds = 0.5f;

constexpr char16_t kFont[] = u"FONT_GEORGIA18";
constexpr char16_t kUnderlayFont[] = u"FONT_GEORGIA18_OUTLINE";
constexpr float kFontSize = 18.0f;
constexpr float kTextBox = 100.0f;
// Example: the title "Key" with 3 ids left reads "Key x3"; with one left, the bare title is shown.
constexpr char16_t kCountFormat[] = u"%s x%d";

constexpr char16_t kStrikeImage[] = u"IMAGE_HOLINE";
constexpr float kStrikeDrop = 3.0f;
constexpr float kStrikeWidth = 89.0f;
constexpr float kStrikeHeight = 5.0f;
constexpr float kStrikeWipeSeconds = 0.3f;

void SetUnderlay(Text* text, const Color& colour)
{
    text->baseUnderlayColor = colour;
    text->underlayColor = colour;
}

void ApplyLook(Text* text, const RowLook& look)
{
    text->SetColor(look.text);
    SetUnderlay(text, look.underlay);
}

} // namespace

// The bar is built fully hidden and appears only when Show reveals it.
HidenSceneBase::objectsStrings_s::Line::Line(ZuvoScene* scene, Text* text, float x, float y)
    : AnimSpriteExt(scene), text_(text)
{
    scene->AddToRender(this, ZuvoScene::kHudLayer);
    Place(0, x, y, kStrikeWidth, kStrikeHeight);
    SetImage(kStrikeImage, 0);
    RevealFromLeft(0.0f);
}

void HidenSceneBase::objectsStrings_s::Line::Show(bool atOnce)
{
    // The bar takes the text's drawn width at show time, so it fits the row's final title.
    SetSize(text_->GetDrawnWidth(), kStrikeHeight);
    if (atOnce)
        RevealFromLeft(1.0f);
    else
        RevealFromLeftTo(kStrikeWipeSeconds, 1.0f);
}

void HidenSceneBase::BuildRows()
{
    for (int index = 0; index < kRowCount; ++index) {
        objectsStrings_s& row = rows_[index];
        row.owner = this;
        const FPoint anchor = kRowAnchors[index];

        // Pixel snapping is switched on only around the construction of the row text and turned
        // off again at once.
        Text::SetPixelSnapping(true);
        auto* text = new Text(this);
        Text::SetPixelSnapping(false);
        AddToRender(text, kHudLayer);
        text->SetFont(kFont, kFontSize);
        text->SetUnderlayFont(kUnderlayFont);
        text->alignment = Text::kAlignCentre;
        text->Place(0, anchor.x, anchor.y, kTextBox, kTextBox);
        text->scale = 1.0f;
        // Every row starts in the done look until RefreshRow gives it its state.
        ApplyLook(text, kDone);
        row.text = text;
        row.line = new objectsStrings_s::Line(this, text, anchor.x, anchor.y + kStrikeDrop);
    }
}

void HidenSceneBase::RefreshRow(int index)
{
    objectsStrings_s& row = rows_[index];
    // Rows are left alone until BuildRows has created their texts.
    if (!row.text)
        return;
    bool inContainer = false;
    // A single id whose object is a HidenObj inside a container is enough for the container look.
    for (const std::string& id : row.ids) {
        if (auto* object = dynamic_cast<HidenObj*>(FindObject(id)); object && object->IsInContainer()) {
            inContainer = true;
            break;
        }
    }
    const int left = static_cast<int>(row.ids.size());
    if (left > 0) {
        ApplyLook(row.text, inContainer ? kInContainer : kToFind);
    } else {
        // An emptied row fades its text to the done colour over half a second, while the underlay
        // switches at once.
        row.text->ColorTo(kDone.text.red, kDone.text.green, kDone.text.blue, kDone.text.alpha, kDoneFadeSeconds);
        SetUnderlay(row.text, kDone.underlay);
        row.text->FadeTo(kDone.text.alpha, kDoneFadeSeconds, 0);
    }
    row.text->SetText(left >= 2 ? StrFormatW(kCountFormat, row.title.c_str(), left) : row.title);
    // While the scene loads, a restored done row shows its bar at once; a row finished in play
    // wipes it in over 0.3 seconds.
    if (left == 0)
        row.line->Show(loading_);
}

void HidenSceneBase::RefreshAllRows()
{
    for (int index = 0; index < kRowCount; ++index)
        RefreshRow(index);
}

} // namespace Zuvo
