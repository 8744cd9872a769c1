#pragma once
// The typed letters of a monologue's line, shared by the game's monologue and the extras' replay
// frame: one text object per character, laid out in centred rows on the lower bar and revealed
// one after another.

#include "objects/Text.h"

#include <string>
#include <vector>

namespace Zuvo {

class AnimSpriteExt_mount;
class CreateObjectToVectorCallBack;

// One typed character: hidden until its reveal, then fading in; fading out removes it.
class MonologLetter : public Text {
public:
    explicit MonologLetter(ZuvoScene* scene) : Text(scene) {}

    // Transparent now, fading in over the fade time once the delay has passed.
    void ShowAfter(float delay, float fadeTime);
    // A letter not yet revealed starts fading in now.
    void ShowNow(float fadeTime);
    // Once: fades out and removes itself when the time has passed.
    void FadeOut(float seconds);
    bool IsRevealed() const { return revealed_; }
    void OnTimer(int timerId) override;

private:
    bool revealed_ = false;
    float fadeInTime_ = 0.0f;
    bool fadingOut_ = false;
};

class MonologLetters {
public:
    static constexpr float kLetterStep = 0.01f;
    static constexpr float kFadeIn = 0.2f;
    static constexpr float kFadeOut = 0.3f;

    struct Layout {
        float widthLimit;
        float fontSize;
        float spacing;
        // When set, the letters take this colour (alpha included) before their reveal; otherwise
        // they keep the window's, taken when they were attached.
        bool ownColour = false;
        Color colour{255, 255, 255, 255};
    };

    // Breaks the text into rows with the template, builds their letters through the window's
    // factory, which must hand each one to Add, centred on screen x 640 from y 650 down in steps of
    // 30, and starts revealing them one every 0.01 s.
    void Type(AnimSpriteExt_mount* window, CreateObjectToVectorCallBack* factory, Text* templateText,
              const std::u16string& text, const Layout& layout);
    void Add(MonologLetter* letter) { letters_.push_back(letter); }
    void RevealAll();
    // Fades every letter out and forgets them.
    void FadeOutAll();
    // True without letters.
    bool AllRevealed() const;
    const std::vector<MonologLetter*>& Get() const { return letters_; }

private:
    std::vector<MonologLetter*> letters_; // owned by the scene
};

} // namespace Zuvo
