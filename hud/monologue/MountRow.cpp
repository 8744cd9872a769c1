/*
 * Builds each MountPart as a text, a sprite or a blank gap through a factory, or through a default
 * factory when none is given. Each object is put on the window's layer and rendered on its GUI
 * layer. Text parts get their font and text before their width is read. MountRow sums the widths
 * plus the spacing, then attaches each part in turn, centred around the window-relative x.
 */
#include "hud/monologue/MountRow.h"

#include "hud/AnimSpriteExt_mount.h"
#include "hud/monologue/CreateObjectToVectorCallBack.h"
#include "objects/Text.h"
#include "scene/ZuvoScene.h"

namespace Zuvo {
namespace {

// Image parts show the image's frame (or the animation's first); gaps are empty width.
BaseGameObj* CreatePart(const MountPart& part, ZuvoScene* scene, CreateObjectToVectorCallBack& factory)
{
    // Any kind other than text or image becomes a gap.
    if (part.kind == MountPart::kText)
        return factory.CreateText(scene, part.name);
    if (part.kind == MountPart::kImage) {
        AnimSprite* sprite = factory.CreateSprite(scene, part.name);
        if (part.isAnimation)
            sprite->PlayAnimation(part.image, true);
        else
            sprite->SetImage(part.image, part.frame);
        sprite->SetSize(part.width, part.height);
        return sprite;
    }
    // A gap is a plain object that has a width and no height.
    auto* gap = new BaseGameObj(scene);
    gap->SetSize(part.gapWidth, 0.0f);
    return gap;
}

void SetUpText(Text* text, const MountPart& part)
{
    text->SetFont(part.font, part.fontSize);
    text->SetKerning(part.kerning);
    text->alignment = Text::kAlignLeft;
    if (part.textIsKey)
        text->SetTextByKey(part.text);
    else
        text->SetText(part.text);
    text->SetPos(0.0f, 0.0f);
    // The part takes its drawn width, so that MountRow's sum and its centring use the width of the
    // real glyph.
    text->SetSize(text->GetDrawnWidth(), part.textHeight);
}

} // namespace

void MakeTextPart(MountPart& part, const std::u16string& text, const std::u16string& font, float fontSize, float y,
                  float textHeight, float kerning, const std::string& name)
{
    // Resets the part to its defaults, so no field is left over from an earlier use.
    part = MountPart{};
    part.kind = MountPart::kText;
    part.textIsKey = false;
    part.text = text;
    part.font = font;
    part.fontSize = fontSize;
    part.y = y;
    part.textHeight = textHeight;
    part.kerning = kerning;
    part.name = name;
}

float MountRow(const std::vector<MountPart>& parts, AnimSpriteExt_mount* window, float centreX, float spacing,
               CreateObjectToVectorCallBack* factory)
{
    // Returns early for an empty row, which also keeps objects.front() from being reached with no
    // objects.
    if (parts.empty())
        return 0.0f;
    CreateObjectToVectorCallBack defaultFactory;
    CreateObjectToVectorCallBack& maker = factory ? *factory : defaultFactory;
    ZuvoScene* scene = window->GetScene();
    std::vector<BaseGameObj*> objects;
    // The spacing falls between neighbours only: n parts have n - 1 gaps.
    float total = spacing * static_cast<float>(parts.size() - 1);
    for (const MountPart& part : parts) {
        BaseGameObj* object = CreatePart(part, scene, maker);
        object->SetLayer(window->layer);
        scene->AddToRender(object, window->guiLayer);
        if (auto* text = dynamic_cast<Text*>(object); text && part.kind == MountPart::kText)
            SetUpText(text, part);
        total += object->width;
        objects.push_back(object);
    }
    const FPoint centre = window->LocalToWorld(centreX, 0.0f);
    // Example: a centre at 640, widths 10, 20 and 10 and spacing 2 give a total of 44. The part
    // centres are then 623, then 623 + 5 + 2 + 10 = 640, then 657.
    float partCentre = centre.x - total / 2 + objects.front()->width / 2;
    for (size_t i = 0; i < objects.size(); ++i) {
        if (i > 0)
            partCentre += objects[i - 1]->width / 2 + spacing + objects[i]->width / 2;
        const FPoint at = window->WorldToLocal(partCentre, centre.y);
        // x is turned back into window-local coordinates, while y comes straight from the part.
        objects[i]->AttachTo(window, false, false, true, true, at.x, parts[i].y);
    }
    return total;
}

} // namespace Zuvo
