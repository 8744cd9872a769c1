// The note in the book of Molière, read as a comic of four pages: each page comes to life with its
// line and its voice and waits for a click; the last one puts the note into the journal, shows the
// note itself for a moment and leaves the book as its keys now say.

#include "locations/chapter2/CH2_Library.h"

#include "app/ProfileVariables.h"
#include "hud/journal/JournalSystem.h"
#include "hud/monologue/CutSceneMonolog.h"
#include "locations/chapter1/MonologLine.h"
#include "locations/chapter2/CH2_LibraryKeys.h"
#include "objects/VertexAnimObj.h"
#include "scene/AmbientSound.h"
#include "scene/CloseUpLoaderBase.h"
#include "scene/MotionCatcher.h"

#include <iterator>
#include <vector>

namespace Zuvo {
namespace {

constexpr int kComicGui = 2;
// Every page waits for a click; the cue never comes before it.
constexpr float kPageSeconds = 9.5f;
constexpr float kPageCue = 19.5f;
constexpr float kPageTextDelay = 1.0f;
constexpr float kPageFade = 0.25f;
constexpr float kNoteCloseDelay = 1.2f;
constexpr float kBookStepAfterComic = 1.5f;
constexpr int kNoteJournalEntry = 36;

struct LibraryComicPage {
    const char16_t* line;
    const char16_t* voice;
    const char* animation;
};
constexpr LibraryComicPage kLibraryComicPages[] = {
    {u"CT_CH2_LIBRARY_COMIX_1", u"Res/Sounds/voices/CH2_Library/MC_3_CH2_Library_a.ogg", "COMIX01_VAO"},
    {u"CT_CH2_LIBRARY_COMIX_2", u"Res/Sounds/voices/CH2_Library/MC_3_CH2_Library_b.ogg", "COMIX02_VAO"},
    {u"CT_CH2_LIBRARY_COMIX_3", u"Res/Sounds/voices/CH2_Library/MC_3_CH2_Library_c.ogg", "COMIX03_VAO"},
    {u"CT_CH2_LIBRARY_COMIX_4", u"Res/Sounds/voices/CH2_Library/MC_3_CH2_Library_d.ogg", "COMIX04_VAO"},
};
constexpr int kLibraryComicPageCount = static_cast<int>(std::size(kLibraryComicPages));

} // namespace

void CH2_Library::StartComic()
{
    std::vector<MonologLine> lines;
    for (const LibraryComicPage& page : kLibraryComicPages)
        lines.emplace_back(page.line, kPageSeconds, kPageCue, true, kPageTextDelay);
    monolog_ = new CutSceneMonolog(this, kComicGui, kComicMonolog, lines, this, false, false, true, true, true, true);
    // The panel takes the clicks that turn the pages.
    monolog_->GetBottomBar()->SetId("CH2-Library_comic-panel");
}

void CH2_Library::OnLineBegin(int id, int line)
{
    if (monolog_) {
        const std::u16string text = monolog_->GetCurrentLineText();
        for (const LibraryComicPage& page : kLibraryComicPages)
            if (text == page.line)
                PlayVoiceOver(page.voice);
    }
    if (id != kComicMonolog || line < 0 || line >= kLibraryComicPageCount)
        return;
    PlayVertexAnimation(kLibraryComicPages[line].animation, 0.0f);
    if (line == 0)
        return;
    if (VertexAnimObj* previous = FindVertexAnimObj(kLibraryComicPages[line - 1].animation))
        previous->FadeTo(0, kPageFade, 0);
}

void CH2_Library::OnLineEnd(int, int)
{
    StopVoiceOver();
}

void CH2_Library::OnMonologEnd(int id)
{
    using namespace library;
    KeySceneBase::OnMonologEnd(id);
    if (id != kComicMonolog)
        return;
    monolog_ = nullptr;
    if (VertexAnimObj* lastPage = FindVertexAnimObj(kLibraryComicPages[kLibraryComicPageCount - 1].animation))
        lastPage->FadeTo(0, 0.0f, 0);
    SetSceneBool(kComicShown, true);
    JournalSystem::AddNote(kNoteJournalEntry, this, true);
    CompleteHint(197);
    SetSceneBool(kNoteRead, true);
    // The note itself, shown by its opener as if the player had clicked it.
    if (CloseUpLoaderBase* book = OpenCloseUp(kBookCloseUp)) {
        book->EnableCatcher("CATCHER_CU_MOLIEREBOOK_CU_NOTES");
        MotionCatcher* note = book->FindMotionCatcher("CATCHER_CU_MOLIEREBOOK_CU_NOTES");
        if (note && note->mouseListener)
            note->mouseListener->OnMouseDown(note, note->x, note->y, 0, 1);
    }
    if (CloseUpLoaderBase* shown = GetCurrentCloseUp())
        CloseUpLoaderBase::CloseAfter(shown, kNoteCloseDelay);
    ApplyBookState(kBookStepAfterComic, false);
}

} // namespace Zuvo
