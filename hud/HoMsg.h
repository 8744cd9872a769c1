#pragma once
// The remark strip across the top of every game scene: a dark band with one centred text, shown by a
// string-table key ("BB_..." remarks, refusals of a wrong item, hint answers) and hidden by the next
// single click. One text at a time; a new remark replaces the old one. Each game scene makes one; the
// strip built last is the one the free functions address.

#include "objects/Sprite.h"

#include <string>

namespace Zuvo {

class TextML;

class HoMsg : public Sprite {
public:
    static constexpr int kStripAlpha = 160;
    static constexpr int kTextAlpha = 255;

    // Adds the strip and its text to the scene's heads-up layer and becomes the current strip.
    explicit HoMsg(ZuvoScene* scene);
    ~HoMsg() override;
    // The strip of the scene built last; null once it is gone.
    static HoMsg* GetInstance();

    // Shows the key's text after the delay (at once when it is not above 0), cancelling a pending
    // reveal or hide.
    void Show(const std::u16string& key, float delay);
    // Fades out 0.3 s from now; each call arms one more hide.
    void HideLater();
    // The band grows downwards from the top edge to the text's height.
    void FitToText();
    void OnTimer(int timerId) override;

    TextML* GetText() const { return text_; }

private:
    void Reveal();

    TextML* text_; // owned by the scene
};

// Show a string-table key in the current strip; nothing when no game scene has one.
void ShowRemark(const std::u16string& key, float delay = 0.0f);
// The refusal of an item used in the wrong place: the caller's key in casual mode, else one of three
// generic keys at random.
void ShowWrongItemRemark(const std::u16string& key, float delay = 0.0f);
// The same with five generic keys.
void ShowWrongItemRemarkVaried(const std::u16string& key, float delay = 0.0f);
void HideRemark();

} // namespace Zuvo
