#pragma once
// The scene object that shows one line of text in a font at a size given in scene units, aligned in
// the object's rectangle and centred on it vertically, with an optional underlay font drawn first
// (shadows and outlines baked into a second font), tinted by the object's colour, turned with the
// object and optionally glowing. A still text is drawn on whole pixels while snapping is on.

#include "gfx/SharedItem.h"
#include "objects/BaseGameObj.h"

#include <vector>

class KTextFace;

namespace Zuvo {

class ZuvoFont;

class Text : public BaseGameObj {
public:
    static constexpr int kAlignLeft = 0;
    static constexpr int kAlignCentre = 1;
    static constexpr int kAlignRight = 2;

    // With the scene's default font at its own size.
    explicit Text(ZuvoScene* owner);

    // Notes whether the text stood still since the last step.
    void UpdateEffects(float frame) override;
    // The screen size follows the camera.
    void PrepareDraw() override;
    void Draw(Graphics* g) override;
    // Shades the underlay colour by the factor; 1 restores it.
    void SetShade(float factor) override;
    // Draws the text in the font's pixels of the text transform, whose origin is the object's centre.
    virtual void DrawString(Graphics* g);
    virtual void SetText(const std::u16string& newText);

    // The font by resource id; a missing one is reported and the scene's default font used. A size
    // below 0 is the font's own pixel height.
    void SetFont(const std::u16string& id, float size);
    // Size in scene units.
    void SetFontSize(float size);
    // A missing underlay font is reported and the text drawn without one.
    void SetUnderlayFont(const std::u16string& id);
    // The string table's text for the key.
    void SetTextByKey(const std::u16string& key);
    const std::u16string& GetText() const { return text; }
    void SetKerning(float newKerning);
    // The largest size in steps of 0.5 below the size last set from outside at which the text fits
    // the object's width, but not below 2.
    void ShrinkToFit();
    // The measured text's width in scene units at the current size; 0 without a font.
    float GetDrawnWidth() const;
    // Where the letter's ink lies at the current size: its top and bottom rows in scene units from
    // the text's centre line (above it negative). False, leaving both alone, when the face cannot say.
    bool GetLetterRows(char32_t letter, float& top, float& bottom) const;
    // Where the middle of the capitals' ink lies from the text's centre line at the current size, in
    // scene units (above it negative): how far a label must rise to stand its letters on a point. 0
    // when the face cannot say. Faces differ in how high in its line each sets its letters.
    float CapitalsMiddle() const;

    // Whether new texts snap to whole pixels while they stand still; on at start.
    static void SetPixelSnapping(bool on);
    static bool GetPixelSnapping();

    bool shrinking = false;
    float baseSize = 0.0f;
    float sizeX = 0.0f;
    float sizeY = 0.0f;
    float screenSizeX = 25.0f;
    float screenSizeY = 25.0f;
    float textWidth = 0.0f;
    float scale = 1.0f;
    float kerning = 0.0f;
    float lastX = 0.0f;
    float lastY = 0.0f;
    int32_t alignment = kAlignLeft;
    std::u16string text;
    std::u16string textKey;
    bool still;
    bool noSnap;
    Color underlayColor{0, 0, 0, 255};
    Color baseUnderlayColor{0, 0, 0, 255};
    std::u16string fontId;
    std::u16string underlayFontId;
    ZuvoFont* font = nullptr;
    ZuvoFont* underlayFont = nullptr;

protected:
    // Steps the size down from the size last set from outside, 0.5 at a time but not below 2, while
    // the test says the text is too large.
    template <typename TooLarge> void ShrinkWhile(TooLarge tooLarge)
    {
        shrinking = true;
        SetFontSize(baseSize);
        while (tooLarge() && sizeY - kShrinkStep >= kSmallestShrunkSize)
            SetFontSize(sizeY - kShrinkStep);
        shrinking = false;
    }

    static constexpr float kShrinkStep = 0.5f;
    static constexpr float kSmallestShrunkSize = 2.0f;

    // The text in the encoding the face reads its multi-line texts in.
    static std::vector<char> EncodeForFace(KTextFace* face, const std::u16string& text);
    // The screen size and the scale from the current size and camera.
    void UpdateScreenSize();

private:
    // The font of the resource id, or an empty handle after the error box.
    static SharedItemRef<ZuvoFont> FindFont(const std::u16string& id);
    void Measure();
    // The text transform: scale, the object's turn, then its centre on the screen.
    void InstallTextTransform() const;
    void SetFaceColours(float mainAlpha, float underlayAlpha, bool additiveBlend, bool white) const;

    SharedItemRef<ZuvoFont> fontRef_;
    SharedItemRef<ZuvoFont> underlayRef_;
};

} // namespace Zuvo
