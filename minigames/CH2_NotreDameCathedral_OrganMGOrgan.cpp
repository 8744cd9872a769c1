// The organ itself: its pipes and keys, the levels' melodies with their lamps, the attempt the
// player enters and the demonstration the organ plays.

#include "minigames/CH2_NotreDameCathedral_OrganMG.h"

#include "app/ProfileVariables.h"
#include "app/TextTools.h"
#include "audio/SoundEffectList.h"
#include "minigames/CH2_NotreDameCathedral_OrganMGKeys.h"

#include <algorithm>
#include <array>

namespace Zuvo {

namespace {

using NotreDameCathedralOrganGame = CH2_NotreDameCathedral_OrganMG;
using GameObj = NotreDameCathedralOrganGame::GameObj;

// A pipe's letter and sound; row n of kNotes becomes pipe n, so the letters must differ, because
// FindNoteOfLetter stops at the first match.
struct NoteRow {
    char letter;
    const char* sound;
};

constexpr std::array<NoteRow, NotreDameCathedralOrganGame::kNoteCount> kNotes = {{
    {'q', "CH2_NotreDameCathedral/note_01"},
    {'w', "CH2_NotreDameCathedral/note_02"},
    {'e', "CH2_NotreDameCathedral/note_03"},
    {'r', "CH2_NotreDameCathedral/note_04"},
    {'t', "CH2_NotreDameCathedral/note_05"},
    {'y', "CH2_NotreDameCathedral/note_06"},
    {'u', "CH2_NotreDameCathedral/note_07"},
    {'i', "CH2_NotreDameCathedral/note_08"},
    {'o', "CH2_NotreDameCathedral/note_09"},
    {'p', "CH2_NotreDameCathedral/note_10"},
    {'a', "CH2_NotreDameCathedral/note_11"},
}};

struct LevelRow {
    const char* melody;
    // The number of the first lamp; the others follow it.
    int firstLamp;
    const char* symbols;
};

// Melodies are spelled in pipe letters: "piyet" plays pipes 9, 7, 5, 2, 4 and lights lamps 21 to
// 25. A melody's length is both its lamp count and the number of right presses it needs.
constexpr std::array<LevelRow, NotreDameCathedralOrganGame::kLevelCount> kLevels = {{
    {"tqe", 11, "CH2-NotreDameCathedral-OrganMG_symbols-from-level-01_f"},
    {"piyet", 21, "CH2-NotreDameCathedral-OrganMG_symbols-from-level-02_f"},
    {"tqeport", 31, "CH2-NotreDameCathedral-OrganMG_symbols-from-level-03_f"},
}};

constexpr int kNotreDameCathedralOrganOrganShown = 255;
constexpr int kHalf = 128;
constexpr int kNotreDameCathedralOrganOrganLinear = 0;
// The GameObj's own demonstration timer; OnTimer ignores any other id.
constexpr int kDemoTimer = 0;
// A demonstration plays each note for 0.4 s and steps every 0.5 s, so a seven-note melody reaches
// its end step 3.5 s after the start delay.
constexpr float kDemoNoteSeconds = 0.4f;
constexpr float kDemoStep = 0.5f;
constexpr float kDemoLampTint = 0.1f;
constexpr float kDemoLampFade = 0.5f;
constexpr float kDemoEndDelay = 1.5f;
constexpr float kDemoEndFade = 0.5f;
constexpr float kDemoRelease = 2.0f;
constexpr float kSymbolsShow = 0.1f;
constexpr float kProgressSeconds = 0.5f;
// A key press plays its pipe for 0.3 s, fades the key out and back after 0.1 s, and has the scene
// evaluate the attempt 0.3 s later.
constexpr float kKeyNoteSeconds = 0.3f;
constexpr float kKeyFade = 0.25f;
constexpr float kKeyBack = 0.1f;
constexpr float kKeyEvaluation = 0.3f;

// Lamps: the warm tint of a right letter, white for the demonstration and a wrong one.
void Tint(AnimSprite* lamp, bool warm, float seconds)
{
    // Warm only lowers blue to 128; red, green and alpha stay at 255.
    lamp->ColorTo(255, 255, warm ? 128 : 255, 255, seconds);
}

} // namespace

// ---- The levels ----

void GameObj::OrganLevel::ShowProgress(const std::string& entered, float seconds) const
{
    // Any entry hides the level's symbols.
    if (symbols)
        symbols->FadeTo(0, seconds, kNotreDameCathedralOrganOrganLinear);
    // Only lamps for letters already entered are touched, bounded by both sizes, so an empty entry
    // lights none.
    for (size_t i = 0; i < entered.size() && i < lamps.size(); ++i) {
        if (!lamps[i])
            continue;
        Tint(lamps[i], i < melody.size() && entered[i] == melody[i], seconds);
        // Lamps fade in over half the given time.
        lamps[i]->FadeTo(kNotreDameCathedralOrganOrganShown, seconds / 2.0f, kNotreDameCathedralOrganOrganLinear);
    }
}

void GameObj::OrganLevel::Hide(float seconds) const
{
    if (symbols)
        symbols->FadeTo(0, seconds, kNotreDameCathedralOrganOrganLinear);
    for (AnimSprite* lamp : lamps)
        if (lamp)
            lamp->FadeTo(0, seconds, kNotreDameCathedralOrganOrganLinear);
}

// ---- The pipes ----

GameObj::OrganNote::OrganNote(NotreDameCathedralOrganGame* game, int index, char letter, std::string sound)
    : AnimSprite(game), index_(index), letter_(letter), colour_(nullptr), symbol_(nullptr), sound_(std::move(sound))
{
    game->AddToRender(this, 0);
    colour_ = new AnimSprite(game);
    game->AddToRender(colour_, 0);
    symbol_ = new AnimSprite(game);
    game->AddToRender(symbol_, 0);
    // Made before the description places them: the scene's even when it never loads.
    for (BaseGameObj* piece : {static_cast<BaseGameObj*>(this), static_cast<BaseGameObj*>(colour_),
                               static_cast<BaseGameObj*>(symbol_)})
        game->Adopt(piece);
}

void GameObj::OrganNote::Play(float seconds, bool withSound)
{
    // The patch fades out over half the time and the symbol appears; after the full time, timer 0
    // starts the way back.
    FadeTo(0, seconds / 2.0f, kNotreDameCathedralOrganOrganLinear);
    symbol_->FadeTo(kNotreDameCathedralOrganOrganShown, 0.2f, kNotreDameCathedralOrganOrganLinear);
    if (withSound)
        PlaySfx(sound_);
    SetTimer(seconds, 0);
}

void GameObj::OrganNote::OnTimer(int timerId)
{
    // Timer 0 restores the patch, shows the glow and dims the symbol to half, and timer 1, 0.7 s
    // later, clears glow and symbol.
    if (timerId == 0) {
        symbol_->FadeTo(kHalf, 0.4f, kNotreDameCathedralOrganOrganLinear);
        colour_->FadeTo(kNotreDameCathedralOrganOrganShown, 0.2f, kNotreDameCathedralOrganOrganLinear);
        FadeTo(kNotreDameCathedralOrganOrganShown, 0.4f, kNotreDameCathedralOrganOrganLinear);
        SetTimer(0.7f, 1);
    } else if (timerId == 1) {
        symbol_->FadeTo(0, 0.4f, kNotreDameCathedralOrganOrganLinear);
        colour_->FadeTo(0, 0.3f, kNotreDameCathedralOrganOrganLinear);
    }
}

// ---- The keys ----

GameObj::OrganButton::OrganButton(NotreDameCathedralOrganGame* game, GameObj* owner, int index)
    : AnimSprite(game), game_(game), index_(index), owner_(owner)
{
    game->AddToRender(this, 0);
    game->Adopt(this);
    SetMouseListener(this);
    SetHoverPriority(true);
}

void GameObj::OrganButton::OnMouseDown(BaseGameObj*, float, float, int button, int clickCount)
{
    // Only a single left click counts, and only on a key that has a pipe.
    if (button != 0 || clickCount != 1 || !note_)
        return;
    // The entry is updated before the evaluation timer starts, so the scene's kKeyTimer handler
    // sees the new letter.
    owner_->AddPlayedNote(note_->GetLetter());
    note_->Play(kKeyNoteSeconds, true);
    FadeTo(0, kKeyFade, kNotreDameCathedralOrganOrganLinear);
    SetTimer(kKeyBack, 0);
    game_->SetGuiLayerCount(1);
    game_->AddTimer(NotreDameCathedralOrganGame::kKeyTimer, kKeyEvaluation);
}

void GameObj::OrganButton::OnTimer(int timerId)
{
    if (timerId == 0)
        FadeTo(kNotreDameCathedralOrganOrganShown, kKeyFade, kNotreDameCathedralOrganOrganLinear);
}

void GameObj::OrganButton::OnMouseEnter(BaseGameObj*)
{
    game_->ChangeCursor(u"ANIM_CURSOR_WORK", 28.0f, 29.0f);
    SetGlow(true);
}

void GameObj::OrganButton::OnMouseLeave(BaseGameObj*)
{
    game_->ChangeCursor(u"ANIM_CURSOR_ARROW", 28.0f, 29.0f);
    SetGlow(false);
}

// ---- The organ ----

GameObj::GameObj(NotreDameCathedralOrganGame* game) : BaseGameObj(game), game_(game)
{
    game->AddToRender(this, 0);
    game->Adopt(this);
    SetPos(0.0f, 0.0f);
    SetSize(1.0f, 1.0f);
    SetLayer(31);
    // Pipes are made first, so that each key can then be linked to the pipe with its own index.
    for (int index = 0; index < NotreDameCathedralOrganGame::kNoteCount; ++index)
        notes_.push_back(new OrganNote(game, index, kNotes[index].letter, kNotes[index].sound));
    for (int index = 0; index < NotreDameCathedralOrganGame::kNoteCount; ++index)
        buttons_.push_back(new OrganButton(game, this, index));
    for (OrganButton* button : buttons_)
        button->SetNote(FindNote(button->GetIndex()));
    for (int index = 0; index < NotreDameCathedralOrganGame::kLevelCount; ++index)
        levels_.push_back({index, kLevels[index].melody, this, nullptr, {}});
}

void GameObj::InitLevels()
{
    using namespace organgame;
    // Lamp ids come from firstLamp plus the note's place through kLampFormat, so level 3 gets
    // lamps 31 to 37; clearing first keeps a repeated call from doubling them.
    for (OrganLevel& level : levels_) {
        const LevelRow& row = kLevels[static_cast<size_t>(level.index)];
        level.lamps.clear();
        for (size_t note = 0; note < level.melody.size(); ++note)
            level.lamps.push_back(game_->FindAnimSprite(StrFormat(kLampFormat, row.firstLamp + static_cast<int>(note))));
        level.symbols = game_->FindAnimSprite(row.symbols);
    }
}

void GameObj::StartMelodyDemo(bool withSound, float delay)
{
    demoWithSound_ = withSound;
    if (AnimSprite* symbols = CurrentLevel().symbols)
        symbols->FadeTo(kNotreDameCathedralOrganOrganShown, kSymbolsShow, kNotreDameCathedralOrganOrganLinear);
    game_->SetGuiLayerCount(1);
    // Each demonstration starts again from the melody's first note.
    demoPosition_ = 0;
    // A new demonstration replaces one still running, which would otherwise step the same melody.
    while (KillTimerNow(kDemoTimer)) {
    }
    SetTimer(delay, kDemoTimer);
}

void GameObj::OnTimer(int timerId)
{
    if (timerId != kDemoTimer)
        return;
    const OrganLevel& level = CurrentLevel();
    const size_t position = static_cast<size_t>(demoPosition_);
    // Past the melody's end, or on a letter without a pipe, the step below ends the demonstration
    // instead.
    OrganNote* note = position < level.melody.size() ? FindNoteOfLetter(level.melody[position]) : nullptr;
    if (note) {
        note->Play(kDemoNoteSeconds, demoWithSound_);
        SetTimer(kDemoStep, kDemoTimer);
        if (position < level.lamps.size() && level.lamps[position]) {
            Tint(level.lamps[position], false, kDemoLampTint);
            level.lamps[position]->FadeTo(kNotreDameCathedralOrganOrganShown, kDemoLampFade, kNotreDameCathedralOrganOrganLinear);
        }
        ++demoPosition_;
        return;
    }
    // At the end, the lamps fade out after 1.5 s and the symbols fade at once.
    for (AnimSprite* lamp : level.lamps)
        if (lamp)
            lamp->FadeToDelayed(kDemoEndDelay, 0, kDemoEndFade);
    if (level.symbols)
        level.symbols->FadeTo(0, kDemoEndFade, kNotreDameCathedralOrganOrganLinear);
    // Only a demonstration with sound resets the layer count to 0, 2 s later.
    if (demoWithSound_)
        game_->SetGuiLayerCountLater(0, kDemoRelease);
}

void GameObj::AddPlayedNote(char letter)
{
    // The whole entry is checked again on each press, and any mismatch or extra letter clears it:
    // on "tqe", pressing t, q, w gives "tqw", which fails at place 2 and leaves "" with
    // attemptValid_ false.
    entered_ += letter;
    attemptValid_ = true;
    const std::string& melody = CurrentLevel().melody;
    for (size_t i = 0; i < entered_.size(); ++i)
        if (i >= melody.size() || entered_[i] != melody[i]) {
            entered_.clear();
            attemptValid_ = false;
            break;
        }
    CurrentLevel().ShowProgress(entered_, kProgressSeconds);
}

bool GameObj::IsLevelComplete() const
{
    // attemptValid_ keeps a cleared entry from counting as complete.
    return attemptValid_ && entered_.size() == CurrentLevel().melody.size();
}

void GameObj::SetLevel(int level, float seconds)
{
    // Clamped to 0..2, so NextLevel on the last level stays there with an empty entry.
    currentLevel_ = std::clamp(level, 0, NotreDameCathedralOrganGame::kLastLevel);
    CurrentLevel().ShowProgress(entered_, seconds);
}

void GameObj::NextLevel(float seconds)
{
    // Cleared before SetLevel, so the new level lights no lamps.
    entered_.clear();
    SetLevel(currentLevel_ + 1, seconds);
}

void GameObj::ResetLevel(float seconds)
{
    // Every level is hidden over half the time; the current one then shows its now empty entry.
    for (const OrganLevel& level : levels_)
        level.Hide(seconds / 2.0f);
    entered_.clear();
    SetLevel(currentLevel_, seconds);
}

void GameObj::ShowSolved(float seconds)
{
    // Every level is hidden, then the last level's lamps are lit for the entry set here.
    for (const OrganLevel& level : levels_)
        level.Hide(seconds / 2.0f);
    entered_ = CurrentLevel().melody;
    SetLevel(NotreDameCathedralOrganGame::kLastLevel, seconds);
}

void GameObj::DisableButtons()
{
    for (OrganButton* button : buttons_)
        button->EnableMouse(false);
}

void GameObj::SaveState() const
{
    using namespace organgame;
    // The entry goes to a global string and the level to a scene int; LoadState reads back both.
    SetGlobalString(kEnteredLetters, WidenString(entered_));
    SetSceneInt(kCurrentLevel, currentLevel_);
}

void GameObj::LoadState()
{
    using namespace organgame;
    // Defaults are an empty entry and level 0, and SetLevel clamps a stored level that is out of
    // range.
    entered_ = NarrowString(GetGlobalString(kEnteredLetters, u""));
    SetLevel(GetSceneInt(kCurrentLevel, 0), 0.0f);
    // Only the current level gets the stored entry; the others get an empty one, which hides their
    // symbols.
    for (const OrganLevel& level : levels_)
        level.ShowProgress(level.index == currentLevel_ ? entered_ : std::string(), 0.0f);
}

GameObj::OrganNote* GameObj::FindNote(int index) const
{
    // Linear searches, returning nullptr when nothing matches.
    const auto found = std::find_if(notes_.begin(), notes_.end(), [index](OrganNote* n) { return n->GetIndex() == index; });
    return found == notes_.end() ? nullptr : *found;
}

GameObj::OrganButton* GameObj::FindButton(int index) const
{
    const auto found =
        std::find_if(buttons_.begin(), buttons_.end(), [index](OrganButton* b) { return b->GetIndex() == index; });
    return found == buttons_.end() ? nullptr : *found;
}

const GameObj::OrganLevel* GameObj::FindLevel(int index) const
{
    const auto found =
        std::find_if(levels_.begin(), levels_.end(), [index](const OrganLevel& l) { return l.index == index; });
    return found == levels_.end() ? nullptr : &*found;
}

GameObj::OrganNote* GameObj::FindNoteOfLetter(char letter) const
{
    const auto found =
        std::find_if(notes_.begin(), notes_.end(), [letter](OrganNote* n) { return n->GetLetter() == letter; });
    return found == notes_.end() ? nullptr : *found;
}

} // namespace Zuvo
