/*
 * Breaks a line's text into rows with LayoutMonologText and mounts one MonologLetter per character
 * through MountRow. The factory hands each letter back to Add, and Type then staggers their
 * reveals. Each letter runs its own fade-in from its reveal timer. FadeOutAll passes the letters
 * to their own fade and removal and empties the list.
 */
#include "hud/monologue/MonologLetters.h"

#include "app/Ease.h"
#include "hud/AnimSpriteExt_mount.h"
#include "hud/monologue/MonologTextLayout.h"
#include "hud/monologue/MountRow.h"

namespace Zuvo {
namespace {

// The only timer a letter uses, and it only ever means the reveal.
constexpr int kRevealTimer = 0;
constexpr float kRowsCentreX = 640.0f;
constexpr float kFirstRowY = 650.0f;
constexpr float kRowStep = 30.0f;
constexpr float kLetterHeight = 10.0f;
constexpr char16_t kLetterFont[] = u"FONT_VANI24";

} // namespace

void MonologLetter::ShowAfter(float delay, float fadeTime)
{
    // Both flags are reset, so a letter shown again starts hidden and can fade out again later.
    revealed_ = false;
    fadingOut_ = false;
    fadeInTime_ = fadeTime;
    SetAlpha(0);
    SetTimer(delay, kRevealTimer);
}

void MonologLetter::ShowNow(float fadeTime)
{
    // An already revealed letter is left alone, so a fade-in already under way is not restarted.
    if (revealed_)
        return;
    fadeInTime_ = fadeTime;
    // Kills the pending reveal timer and then runs the reveal at once.
    KillAllTimers();
    OnTimer(kRevealTimer);
}

void MonologLetter::FadeOut(float seconds)
{
    // A second call is ignored, so the fade and the removal are only scheduled once.
    if (fadingOut_)
        return;
    fadingOut_ = true;
    KillAllTimers();
    FadeTo(0, seconds, EaseLinear);
    RemoveAfter(seconds);
}

void MonologLetter::OnTimer(int timerId)
{
    if (timerId != kRevealTimer)
        return;
    revealed_ = true;
    FadeTo(255, fadeInTime_, EaseLinear);
}

void MonologLetters::Type(AnimSpriteExt_mount* window, CreateObjectToVectorCallBack* factory, Text* templateText,
                          const std::u16string& text, const Layout& layout)
{
    std::vector<std::u16string> rows;
    // The language code is fixed to "en", so rows always wrap at spaces and are measured character
    // by character with the spacing.
    LayoutMonologText(rows, templateText, text, u"en", layout.widthLimit, true, layout.spacing);
    // Letters already in the list are kept, and only the ones added by this call are staggered,
    // starting from 0.
    const size_t first = letters_.size();
    for (size_t row = 0; row < rows.size(); ++row) {
        std::vector<MountPart> parts(rows[row].size());
        // Row 2, for example, sits at screen y 650 + 30 * 2 = 710, which is then turned into the
        // window's local coordinates.
        const FPoint at = window->WorldToLocal(kRowsCentreX, kFirstRowY + kRowStep * static_cast<float>(row));
        for (size_t i = 0; i < rows[row].size(); ++i)
            MakeTextPart(parts[i], rows[row].substr(i, 1), kLetterFont, layout.fontSize, at.y, kLetterHeight,
                         templateText->kerning, "");
        MountRow(parts, window, at.x, layout.spacing, factory);
    }
    for (size_t k = first; k < letters_.size(); ++k) {
        if (layout.ownColour)
            letters_[k]->SetColor(layout.colour);
        // The sixth new letter (k - first = 5) starts its reveal after 0.05 s.
        letters_[k]->ShowAfter(kLetterStep * static_cast<float>(k - first), kFadeIn);
    }
}

void MonologLetters::RevealAll()
{
    for (MonologLetter* letter : letters_)
        letter->ShowNow(kFadeIn);
}

void MonologLetters::FadeOutAll()
{
    for (MonologLetter* letter : letters_)
        letter->FadeOut(kFadeOut);
    letters_.clear();
}

bool MonologLetters::AllRevealed() const
{
    for (const MonologLetter* letter : letters_)
        if (!letter->IsRevealed())
            return false;
    return true;
}

} // namespace Zuvo
