// The torn note's story, told in two monologues: one when the piece of paper has been received, one
// once the decoder lies on the notes. Each line waits for a click or for the end of its animation,
// and speaks with its voice.

#include "locations/chapter2/CH2_Basement.h"

#include "hud/journal/JournalSystem.h"
#include "hud/monologue/CutSceneMonolog.h"
#include "locations/chapter1/LocationCommon.h"
#include "locations/chapter1/MonologLine.h"
#include "menus/AchievementsViewSistem.h"
#include "objects/VertexAnimObj.h"
#include "scene/AmbientSound.h"

#include <iterator>
#include <string>
#include <vector>

namespace Zuvo {
namespace {

constexpr float kBasementTornNoteLineSeconds = 1000.0f;
constexpr float kLineFade = 0.3f;
constexpr int kPaperNote = 45;
constexpr int kBasementTornNoteDecoderNote = 43;
constexpr int kPaperAchievement = 18;
constexpr int kDecoderAchievement = 16;

// Pairs a line's text key with the voice file played when that text comes up.
struct TornNoteLine {
    const char16_t* key;
    const char16_t* voice;
};
constexpr TornNoteLine kBeforeDecoder[] = {
    {u"TT_C2_BASEMENT_CUT_BEFORE_DECODER1", u"Res/Sounds/voices/MC_6.ogg"},
    {u"TT_C2_BASEMENT_CUT_BEFORE_DECODER2", u"Res/Sounds/voices/MC_6-2.ogg"},
    {u"TT_C2_BASEMENT_CUT_BEFORE_DECODER3", u"Res/Sounds/voices/MC_6-3.ogg"},
    {u"TT_C2_BASEMENT_CUT_BEFORE_DECODER4", u"Res/Sounds/voices/MC_6-4.ogg"},
    {u"TT_C2_BASEMENT_CUT_BEFORE_DECODER5", u"Res/Sounds/voices/MC_6-5.ogg"},
    {u"TT_C2_BASEMENT_CUT_BEFORE_DECODER6", u"Res/Sounds/voices/MC_6-6.ogg"},
    {u"TT_C2_BASEMENT_CUT_BEFORE_DECODER7", u"Res/Sounds/voices/MC_6-7.ogg"},
};
constexpr TornNoteLine kAfterDecoder[] = {
    {u"TT_C2_BASEMENT_CUT_AFTER_DECODER1", u"Res/Sounds/voices/MC_7.ogg"},
    {u"TT_C2_BASEMENT_CUT_AFTER_DECODER2", u"Res/Sounds/voices/MC_7-2.ogg"},
    {u"TT_C2_BASEMENT_CUT_AFTER_DECODER3", u"Res/Sounds/voices/MC_7-3.ogg"},
    {u"TT_C2_BASEMENT_CUT_AFTER_DECODER4", u"Res/Sounds/voices/MC_7-4.ogg"},
};

// A monologue's lines and the format of its line animations' ids ("%d": the line from 1).
struct TornNoteMonolog {
    // Half-open range over one of the line tables above.
    const TornNoteLine* first;
    const TornNoteLine* last;
    const char* animationPrefix;
};

// The id is used as an index: 0 gives the before-decoder lines, 1 the after-decoder lines, and any
// other id gives null, which every caller here treats as nothing to do.
const TornNoteMonolog* MonologOf(int id)
{
    static const TornNoteMonolog kMonologs[] = {
        {std::begin(kBeforeDecoder), std::end(kBeforeDecoder), "BeforeDecoder"},
        {std::begin(kAfterDecoder), std::end(kAfterDecoder), "AfterDecoder"},
    };
    if (id < 0 || id >= static_cast<int>(std::size(kMonologs)))
        return nullptr;
    return &kMonologs[id];
}

} // namespace

// Only the piece of paper starts the first monologue and adds its journal note; any other
// presented item is ignored.
void CH2_Basement::OnItemPresented(std::u16string key)
{
    if (key != u"CH2-PIECE-PAPER")
        return;
    StartMonolog(kBeforeDecoderMonolog);
    JournalSystem::AddNote(kPaperNote, this, false);
}

// Builds one MonologLine per table entry, all with the same line time, and hands them to a new
// cut-scene monologue kept in monolog_ with this scene as its listener; monolog_ is cleared again
// when the monologue ends.
void CH2_Basement::StartMonolog(int id)
{
    const TornNoteMonolog* monolog = MonologOf(id);
    if (!monolog)
        return;
    std::vector<MonologLine> lines;
    for (const TornNoteLine* line = monolog->first; line != monolog->last; ++line)
        lines.emplace_back(line->key, kBasementTornNoteLineSeconds, -1.0f, true, -1.0f);
    monolog_ = new CutSceneMonolog(this, kCutSceneGui, id, lines, this, true, false, true, true, true, true);
}

std::string CH2_Basement::LineAnimationId(int id, int line)
{
    const TornNoteMonolog* monolog = MonologOf(id);
    if (!monolog || line < 0 || line >= static_cast<int>(monolog->last - monolog->first))
        return {};
    return monolog->animationPrefix + std::to_string(line + 1) + "_VAO";
}

void CH2_Basement::OnLineBegin(int id, int line)
{
    const TornNoteMonolog* monolog = MonologOf(id);
    if (!monolog || !monolog_)
        return;
    // The voice is chosen by matching the shown text against the table's keys, not by the line
    // index.
    const std::u16string text = monolog_->GetCurrentLineText();
    for (const TornNoteLine* spoken = monolog->first; spoken != monolog->last; ++spoken)
        if (text == spoken->key)
            PlayVoiceOver(spoken->voice);
    const std::string animation = LineAnimationId(id, line);
    if (!animation.empty())
        PlayVertexAnimation(animation, kLineFade);
}

void CH2_Basement::OnLineEnd(int id, int line)
{
    const std::string animation = LineAnimationId(id, line);
    if (animation.empty())
        return;
    // Stops the line's animation if it exists, then fades the object out either way.
    if (VertexAnimObj* playing = FindVertexAnimObj(animation))
        playing->StopAnimation(false);
    HideObject(animation, kLineFade, 0.0f);
}

void CH2_Basement::OnMonologEnd(int id)
{
    // Clears monolog_ after the base handling; the note and achievement follow the monologue that
    // ended, and the achievement is skipped when there is no popup view.
    KeySceneBase::OnMonologEnd(id);
    monolog_ = nullptr;
    AchievementsViewSistem* achievements = GetPopupView();
    if (id == kBeforeDecoderMonolog) {
        JournalSystem::ReAddNote(kPaperNote, this);
        if (achievements)
            achievements->Award(kPaperAchievement, AchievementsViewSistem::kMomentScene);
    } else if (id == kAfterDecoderMonolog) {
        // Reapplies the notes with a short fade and no remark, so the notes spot is redrawn from
        // its keys once the cut scene is over.
        ApplyNotesState(0.25f, false);
        JournalSystem::ReAddNote(kBasementTornNoteDecoderNote, this);
        if (achievements)
            achievements->Award(kDecoderAchievement, AchievementsViewSistem::kMomentScene);
    }
}

} // namespace Zuvo
