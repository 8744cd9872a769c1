// The dead steward's note, told the first time it is opened as a comic of four pages: each line of
// the monologue shows its page and speaks its voice, waiting for a click. Every line's end enters
// the note into the journal and counts the secret keeper's achievement; the last page's end opens the
// steward and his note again, which marks the note read.

#include "locations/chapter2/CH2_Wardrobe.h"

#include "hud/journal/JournalSystem.h"
#include "hud/monologue/CutSceneMonolog.h"
#include "locations/chapter1/LocationCommon.h"
#include "locations/chapter1/MonologLine.h"
#include "menus/AchievementsViewSistem.h"
#include "scene/AmbientSound.h"
#include "scene/CloseUpLoaderBase.h"
#include "scene/MotionCatcher.h"

#include <iterator>
#include <vector>

namespace Zuvo {
namespace {

constexpr float kWardrobeComicLineSeconds = 1000.0f;
constexpr int kStewardNote = 40;
constexpr int kSecretKeeperAchievement = 15;

struct WardrobeComicPage {
    const char16_t* line;
    const char* page;
    const char16_t* voice;
};
constexpr WardrobeComicPage kWardrobeComicPages[] = {
    {u"TT_CH2_WARDROBE_DEAD_STEWARD_MONOLOG_PART1", "VAO_COMIX_1", u"Res/Sounds/voices/MC_5_a.ogg"},
    {u"TT_CH2_WARDROBE_DEAD_STEWARD_MONOLOG_PART2", "VAO_COMIX_2", u"Res/Sounds/voices/MC_5_b.ogg"},
    {u"TT_CH2_WARDROBE_DEAD_STEWARD_MONOLOG_PART3", "VAO_COMIX_3", u"Res/Sounds/voices/MC_5_c.ogg"},
    {u"TT_CH2_WARDROBE_DEAD_STEWARD_MONOLOG_PART4", "VAO_COMIX_4", u"Res/Sounds/voices/MC_5_d.ogg"},
};
constexpr const WardrobeComicPage& kLastPage = kWardrobeComicPages[std::size(kWardrobeComicPages) - 1];

// Where the player would press the steward's opener and, in his close-up, the note.
constexpr float kStewardPressX = 602.0f;
constexpr float kStewardPressY = 447.0f;
constexpr float kNotePressX = 670.0f;
constexpr float kNotePressY = 384.0f;

// A left press delivered to the catcher as the pointer would deliver it.
void Press(MotionCatcher* catcher, float x, float y)
{
    if (catcher && catcher->mouseListener)
        catcher->mouseListener->OnMouseDown(catcher, x, y, 0, 1);
}

} // namespace

void CH2_Wardrobe::StartComic()
{
    std::vector<MonologLine> lines;
    for (const WardrobeComicPage& page : kWardrobeComicPages)
        lines.emplace_back(page.line, kWardrobeComicLineSeconds, -1.0f, true, -1.0f);
    monolog_ = new CutSceneMonolog(this, kCutSceneGui, kComicMonolog, lines, this, false, false, true, false, true, true);
    monolog_->GetBottomBar()->SetId(kComicPanel);
}

void CH2_Wardrobe::OnLineBegin(int id, int)
{
    if (id != kComicMonolog || !monolog_)
        return;
    const std::u16string line = monolog_->GetCurrentLineText();
    for (const WardrobeComicPage& page : kWardrobeComicPages)
        HideObject(page.page, 0.0f, 0.0f);
    for (const WardrobeComicPage& page : kWardrobeComicPages) {
        if (line != page.line)
            continue;
        ShowObject(page.page, 0.0f, 0.0f);
        PlayVoiceOver(page.voice);
    }
}

void CH2_Wardrobe::OnLineEnd(int id, int)
{
    // The monologue itself stops the line's voice.
    if (id != kComicMonolog || !monolog_)
        return;
    JournalSystem::AddNote(kStewardNote, this, true);
    if (AchievementsViewSistem* achievements = GetPopupView())
        achievements->Award(kSecretKeeperAchievement, AchievementsViewSistem::kMomentScene);
    if (monolog_->GetCurrentLineText() != kLastPage.line)
        return;
    HideObject(kLastPage.page, 0.0f, 0.0f);
    ReopenNote();
}

void CH2_Wardrobe::OnMonologEnd(int id)
{
    KeySceneBase::OnMonologEnd(id);
    if (id == kComicMonolog)
        monolog_ = nullptr;
}

void CH2_Wardrobe::ReopenNote()
{
    Press(FindMotionCatcher("CATCHER_DEAD_STEWIE"), kStewardPressX, kStewardPressY);
    if (CloseUpLoaderBase* steward = OpenCloseUp(kStewardCloseUp))
        Press(steward->FindMotionCatcher("CU1_CATCHER_NOTE"), kNotePressX, kNotePressY);
}

} // namespace Zuvo
