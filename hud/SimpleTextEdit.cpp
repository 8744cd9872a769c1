#include "hud/SimpleTextEdit.h"

#include "gfx/ZuvoFont.h"
#include "scene/ZuvoScene.h"

#include <algorithm>

namespace Zuvo {
namespace {

constexpr float kFitStep = 0.5f;

} // namespace

SimpleTextEdit::SimpleTextEdit(ZuvoScene* owner, int gui, const std::u16string& fontId, float fontSize,
                               float minFontSize, int maxLength, const std::u16string& initialText)
    : Text(owner), baseFontSize(fontSize), minFontSize(minFontSize), maxLength(maxLength),
      caret(static_cast<int>(initialText.size()))
{
    AddToScene(gui);
    owner->AddKeyListener(this);
    SetText(initialText);
    SetFont(fontId, baseFontSize);
    alignment = kAlignCentre;
    FitFont();
}

void SimpleTextEdit::OnKeyChar(char16_t ch)
{
    if (ch == kBackspace || ch == kDelete)
        DeleteBeforeCaret();
    else
        InsertChar(ch);
}

void SimpleTextEdit::FitFont()
{
    SetFontSize(baseFontSize);
    while (GetDrawnWidth() > width) {
        const float smaller = sizeY - kFitStep;
        SetFontSize(smaller);
        if (!(smaller > minFontSize))
            break;
    }
    ClampCaret();
}

void SimpleTextEdit::InsertChar(char16_t ch)
{
    if (static_cast<int>(text.size()) >= maxLength)
        return;
    if (!font || !font->HasChar(ch) || ch == kCaretCharacter)
        return;
    SetText(TextBeforeCaret() + ch + TextAfterCaret());
    ++caret;
    FitFont();
}

void SimpleTextEdit::DeleteBeforeCaret()
{
    if (caret <= 0)
        return;
    std::u16string before = TextBeforeCaret();
    before.pop_back();
    SetText(before + TextAfterCaret());
    --caret;
    FitFont();
}

void SimpleTextEdit::ClampCaret()
{
    caret = std::clamp(caret, 0, static_cast<int>(text.size()));
}

std::u16string SimpleTextEdit::TextBeforeCaret() const
{
    return text.substr(0, static_cast<size_t>(std::clamp(caret, 0, static_cast<int>(text.size()))));
}

std::u16string SimpleTextEdit::TextAfterCaret() const
{
    return caret >= static_cast<int>(text.size()) ? std::u16string() : text.substr(static_cast<size_t>(caret));
}

bool IsTextBlank(const Text* text)
{
    const std::u16string& value = text->GetText();
    return std::all_of(value.begin(), value.end(), [](char16_t c) { return c == u' '; });
}

} // namespace Zuvo
