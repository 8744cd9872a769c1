// The end of the main story: the final movie under its two lines on a black backdrop, the story's
// achievement, and the way to the credits.

#include "minigames/CH3_IslandEscape_MG.h"

#include "hud/monologue/CutSceneMonolog.h"
#include "locations/chapter1/MonologLine.h"
#include "menus/AchievementsViewSistem.h"
#include "menus/dialogs/GamePauseMenu.h"
#include "minigames/CH3_IslandEscape_MGKeys.h"
#include "objects/MovieObj.h"
#include "scene/AmbientSound.h"

#include <vector>

namespace Zuvo {
namespace {

constexpr int kFinaleInput = 3;
constexpr int kBackdropGui = 2;
constexpr int kIslandEscapeFinaleMonologGui = 3;
constexpr float kIslandEscapeFinaleFirstLineSeconds = 10.0f;

constexpr char16_t kFinaleMusic[] = u"Res/Sounds/Music/Fin_Se_2-01.ogg";
constexpr char16_t kVoices[][32] = {u"Res/Sounds/voices/MC_9.ogg", u"Res/Sounds/voices/MC_9_b.ogg"};

constexpr int kStoryAchievement = 1;

} // namespace

void CH3_IslandEscape_MG::StartFinale()
{
    using namespace IslandEscape;
    SetGuiLayerCount(kFinaleInput);
    // The black backdrop goes on GUI layer 2, and the monologue on layer 3.
    AddSpriteByName(u"IMAGE_backBlack", 640.0f, 384.0f, 2500.0f, 1300.0f, 0, kBackdropGui);
    // The first line stands 10 seconds. The second stands until OnMovieFinished finishes the
    // monologue. The movie itself starts only in OnMonologBegin.
    const std::vector<MonologLine> lines{MonologLine(kFinalLine1, kIslandEscapeFinaleFirstLineSeconds, -1.0f, false, -1.0f),
                                         MonologLine(kFinalLine2, kLastLineSeconds, -1.0f, false, -1.0f)};
    finalMonolog_ =
        new CutSceneMonolog(this, kIslandEscapeFinaleMonologGui, kFinalMonolog, lines, this, true, true, true, true, false, true);
    finalMonolog_->ShowSkipText();
}

void CH3_IslandEscape_MG::OnMonologBegin(int id)
{
    using namespace IslandEscape;
    MiniGameSceneBase::OnMonologBegin(id);
    if (id != kFinalMonolog)
        return;
    // Moves the movie into the backdrop's GUI layer before it plays.
    if (MovieObj* movie = FindMovieObj(kFinalMovie)) {
        RemoveFromRender(movie);
        AddToRender(movie, kBackdropGui);
    }
    PlayMovie(kFinalMovie, 0.0f);
    PlayAmbient(this, kFinaleMusic, true);
}

void CH3_IslandEscape_MG::OnLineBegin(int id, int line)
{
    if (id == kFinalMonolog && line >= 0 && line < static_cast<int>(std::size(kVoices)))
        PlayVoiceOver(kVoices[line]);
}

void CH3_IslandEscape_MG::OnMovieFinished(MovieObj* movie)
{
    using namespace IslandEscape;
    // Finishing the monologue leads to OnMonologClosing. A movie end after that finds
    // finalMonolog_ null and does nothing.
    if (finalMonolog_ && movie && movie->GetId() == kFinalMovie)
        finalMonolog_->Finish();
}

void CH3_IslandEscape_MG::OnMonologClosing(int id)
{
    MiniGameSceneBase::OnMonologClosing(id);
    if (id != kFinalMonolog)
        return;
    // The monologue is on its way out; a late end of the movie has nothing left to finish.
    finalMonolog_ = nullptr;
    StopVoiceOver();
    StopAmbient();
    // The achievement is only awarded when a popup view exists. The way to the credits follows in
    // either case.
    if (AchievementsViewSistem* achievements = GetPopupView())
        achievements->Award(kStoryAchievement, AchievementsViewSistem::kMomentMenu);
    ExitGameToCredits(this);
}

} // namespace Zuvo
