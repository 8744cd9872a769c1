/*
 * Implements the entry field and its blinking caret mark. Typing, deleting and the arrow keys
 * change the text or the caret index, then call FitFont. FitFont shrinks the font, clamps the
 * caret into the text and moves the mark, so every edit passes through the same refit. The mark is
 * a separate scene text that alternates two timers and draws only while its field is visible. It
 * is removed when the field leaves the scene.
 */
#include "hud/SimpleTextEdit.h"

#include "gfx/ZuvoFont.h"
#include "scene/ZuvoScene.h"

#include <algorithm>

namespace Zuvo {
namespace {

constexpr float kFitStep = 0.5f;
constexpr float kCursorWidth = 2.0f;

} // namespace

SimpleTextEdit::Cursor::Cursor(ZuvoScene* owner, int gui, const SimpleTextEdit* field) : Text(owner), field_(field)
{
    AddToScene(gui);
    // Starts the cycle with the hide timer; each timer then sets the other, 0.5 s apart.
    SetTimer(kBlinkSeconds, kHideTimer);
}

void SimpleTextEdit::Cursor::OnTimer(int timerId)
{
    if (timerId == kHideTimer) {
        SetVisible(false);
        SetTimer(kBlinkSeconds, kShowTimer);
    } else if (timerId == kShowTimer) {
        SetVisible(true);
        SetTimer(kBlinkSeconds, kHideTimer);
    }
}

void SimpleTextEdit::Cursor::PrepareDraw()
{
    if (field_->visible)
        Text::PrepareDraw();
}

void SimpleTextEdit::Cursor::Draw(Graphics* g)
{
    if (field_->visible)
        Text::Draw(g);
}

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

    cursor = new Cursor(owner, gui, this);
    cursor->SetFont(fontId, baseFontSize);
    cursor->alignment = kAlignCentre;
    cursor->SetText(std::u16string(1, kCaretCharacter));
    FitFont();
}

void SimpleTextEdit::OnKeyChar(char16_t ch)
{
    if (ch == kBackspace || ch == kDelete)
        DeleteBeforeCaret();
    else
        InsertChar(ch);
}

void SimpleTextEdit::OnKeyDown(int key)
{
    if (key == kKeyLeft)
        MoveCaretLeft();
    else if (key == kKeyRight)
        MoveCaretRight();
}

void SimpleTextEdit::OnRemovedFromScene()
{
    if (cursor && !cursor->removed)
        cursor->Remove();
}

void SimpleTextEdit::FitFont()
{
    SetFontSize(baseFontSize);
    // The size is read back from sizeY after each step. Example: base 20, minimum 18 and a text
    // that stays too wide try 19.5, 19, 18.5 and 18, then stop at 18 even if the text is still too
    // wide. With a minimum of 18.2, the steps end at 18.
    while (GetDrawnWidth() > width) {
        const float smaller = sizeY - kFitStep;
        SetFontSize(smaller);
        if (!(smaller > minFontSize))
            break;
    }
    // The mark follows the field's fitted size, so it matches the height of the text.
    cursor->SetFontSize(sizeY);
    cursor->SetSize(kCursorWidth, height);
    cursor->SetColor(color);
    // Clamping here keeps the arrow moves in range: Left at caret 0 gives -1, which becomes 0.
    ClampCaret();
    PlaceCursor();
}

void SimpleTextEdit::InsertChar(char16_t ch)
{
    // The length counts UTF-16 units of the text.
    if (static_cast<int>(text.size()) >= maxLength)
        return;
    // Only what the field's font draws with a glyph of its own: the name font's description lists
    // the letters a name may hold, and the default font that stands in for a damaged one its glyph set.
    const bool control = ch < u' ' || ch == u'\x7F';
    // The caret character is refused because the mark itself draws as "|".
    if (!font || control || !font->CanDraw(ch) || ch == kCaretCharacter)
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
    // caret is above 0 and at most the text length here, so the part before the caret is never
    // empty.
    before.pop_back();
    SetText(before + TextAfterCaret());
    --caret;
    FitFont();
}

void SimpleTextEdit::MoveCaretLeft()
{
    --caret;
    FitFont();
}

void SimpleTextEdit::MoveCaretRight()
{
    ++caret;
    FitFont();
}

void SimpleTextEdit::ClampCaret()
{
    caret = std::clamp(caret, 0, static_cast<int>(text.size()));
}

void SimpleTextEdit::PlaceCursor()
{
    const float whole = GetDrawnWidth();
    // The part after the caret is measured by the field itself, at its own size and kerning.
    const std::u16string full = text;
    SetText(TextAfterCaret());
    const float after = GetDrawnWidth();
    SetText(full);
    // Taking x as the centre of the centred text, x + whole/2 is its right edge, and the mark
    // steps back by the width after the caret. Example: whole 100 and after 30 put the mark at x +
    // 20.
    cursor->SetPos(x + whole / 2.0f - after, y);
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
    // all_of holds for an empty text, so an empty text counts as blank.
    return std::all_of(value.begin(), value.end(), [](char16_t c) { return c == u' '; });
}

} // namespace Zuvo
