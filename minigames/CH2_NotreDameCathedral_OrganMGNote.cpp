// The note paper beside the organ: its close-up plays a four-page comic with its voices the first
// time, and a click on the note then reads it into the journal.

#include "minigames/CH2_NotreDameCathedral_OrganMG.h"

#include "app/ProfileVariables.h"
#include "hud/journal/JournalSystem.h"
#include "hud/monologue/CutSceneMonolog.h"
#include "locations/chapter1/MonologLine.h"
#include "minigames/CH2_NotreDameCathedral_OrganMGKeys.h"
#include "objects/VertexAnimObj.h"
#include "scene/AmbientSound.h"
#include "scene/CloseUpLoaderBase.h"
#include "scene/MotionCatcher.h"

#include <iterator>
#include <vector>

namespace Zuvo {

namespace {

using NotreDameCathedralOrganGame = CH2_NotreDameCathedral_OrganMG;

// The id the comic's monologue is built with; OnLineBegin and OnMonologEnd pass over every other
// id, so other monologues of the scene leave the pages alone.
constexpr int kComicId = 0;
constexpr int kComicGui = 2;
constexpr float kLineSeconds = 9.5f;
constexpr float kLineCue = 19.5f;
constexpr float kLineTextDelay = 1.0f;
constexpr float kPageIn = 0.1f;
constexpr float kPageOut = 0.25f;
constexpr float kNoteShow = 0.25f;
constexpr float kPaperHide = 0.25f;
// The alpha a comic page fades in to, and the mode value that every fade in this file passes to
// FadeTo.
constexpr int kNotreDameCathedralOrganNoteShown = 255;
constexpr int kNotreDameCathedralOrganNoteLinear = 0;
// Four, taken from kComicPages; OnLineBegin rejects line numbers outside 0 to 3, which keeps its
// index into the four kComicVoices in range.
constexpr int kPageCount = static_cast<int>(std::size(organgame::kComicPages));

// A player's press on a catcher of the close-up, at its own place.
void PressCatcher(CloseUpLoaderBase& closeUp, const char* id)
{
    // A missing catcher or listener makes the press do nothing; otherwise it is a single left
    // click at the catcher's own x and y.
    MotionCatcher* catcher = closeUp.FindMotionCatcher(id);
    if (!catcher || !catcher->mouseListener)
        return;
    catcher->mouseListener->OnMouseDown(catcher, catcher->x, catcher->y, 0, 1);
}

} // namespace

void NotreDameCathedralOrganGame::OnCloseUpOpened(const std::string& closeUpId)
{
    using namespace organgame;
    CloseUpLoaderBase* closeUp = GetCurrentCloseUp();
    // Only the note's close-up is handled, and only while a close-up is actually open.
    if (closeUpId != kNoteCloseUp || !closeUp)
        return;
    // Text and background start hidden and come back in OnMonologEnd once the comic is over; the
    // catcher is then pressed at once, with no click from the player needed.
    closeUp->HideObject(kNoteText, 0.0f);
    closeUp->HideObject(kNoteBackground, 0.0f);
    closeUp->EnableCatcher(kNoteClick);
    PressCatcher(*closeUp, kNoteClick);
}

void NotreDameCathedralOrganGame::OnCloseUpCatcherAction(const std::string& id, bool)
{
    using namespace organgame;
    if (id != kNoteClick)
        return;
    // The first press plays the comic and every later one reads the note.
    if (comicShown_)
        OnNoteRead();
    else
        StartComic();
}

void NotreDameCathedralOrganGame::StartComic()
{
    using namespace organgame;
    // Set before the monologue exists, so a press while the comic runs reads the note instead of
    // starting a second comic.
    comicShown_ = true;
    std::vector<MonologLine> lines;
    // One line per comic key, four in all, each with the same timings.
    for (const char16_t* key : kComicLines)
        lines.emplace_back(key, kLineSeconds, kLineCue, true, kLineTextDelay);
    comic_ = new CutSceneMonolog(this, kComicGui, kComicId, lines, this, false, false, true, true, true, true);
    // The panel takes the clicks that hurry and end the lines.
    comic_->GetBottomBar()->SetId("ORGAN_COMIC_PANEL");
}

void NotreDameCathedralOrganGame::OnLineBegin(int id, int line)
{
    using namespace organgame;
    if (id != kComicId || line < 0 || line >= kPageCount)
        return;
    PlayVoiceOver(kComicVoices[line]);
    if (line > 0)
        comicPages_[static_cast<size_t>(line - 1)]->FadeTo(0, kPageOut, kNotreDameCathedralOrganNoteLinear);
    VertexAnimObj* page = comicPages_[static_cast<size_t>(line)];
    page->PlayAnimation(0.0f);
    page->FadeTo(kNotreDameCathedralOrganNoteShown, kPageIn, kNotreDameCathedralOrganNoteLinear);
}

void NotreDameCathedralOrganGame::OnLineEnd(int, int)
{
    // Any line's end stops the voice-over, whichever monologue it belongs to.
    StopVoiceOver();
}

void NotreDameCathedralOrganGame::OnMonologEnd(int id)
{
    using namespace organgame;
    MiniGameSceneBase::OnMonologEnd(id);
    if (id != kComicId)
        return;
    // The monologue has removed itself.
    comic_ = nullptr;
    // No line follows the last page, so it is faded out here instead.
    comicPages_.back()->FadeTo(0, kPageOut, kNotreDameCathedralOrganNoteLinear);
    CloseUpLoaderBase* closeUp = GetCurrentCloseUp();
    // The note is shown again only if its close-up is still the open one.
    if (closeUp && GetOpenCloseUpId() == kNoteCloseUp) {
        closeUp->ShowObject(kNoteText, kNoteShow);
        closeUp->ShowObject(kNoteBackground, kNoteShow);
    }
}

void NotreDameCathedralOrganGame::OnNoteRead()
{
    using namespace organgame;
    // The flag is set before FinishWhenDone so that it already sees the note as read.
    SetSceneBool(kNoteRead, true);
    CompleteHint(kNoteReadObjective);
    FinishWhenDone();
    JournalSystem::AddNote(kComicJournalNote, this, true);
    if (CloseUpLoaderBase* closeUp = GetCurrentCloseUp())
        CloseUpLoaderBase::Close(closeUp);
    // The paper is hidden and its catcher disabled, so the note can only be read once.
    HideObject(kNotePaper, kPaperHide, 0.0f);
    DisableNoteCatcher();
}

} // namespace Zuvo
