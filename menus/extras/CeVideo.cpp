/*
 * Builds the video gallery and replays a cut-scene video when its tile is clicked. The constructor
 * makes one JournalMovie per kCeVideoTiles entry, each with a hidden MovieObj one layer above the
 * tile. A click starts the tile's sound, pauses the sound effects and opens a CeCutSceneMonolog
 * with the tile as listener. The replay's callbacks then drive the video (fade in on begin, fade
 * out on closing, release on end) and the voice-over, while the video's own end skips the replay.
 * replay_ blocks further clicks until OnMonologEnd undoes the click's changes.
 */
#include "menus/extras/CeVideo.h"

#include "app/Ease.h"
#include "app/ZuvoAppBase.h"
#include "audio/SoundEffectList.h"
#include "audio/SoundManager.h"
#include "menus/AttachInPlace.h"
#include "menus/extras/CeCutSceneMonolog.h"
#include "objects/MouseButtons.h"
#include "objects/MovieObj.h"
#include "scene/AmbientSound.h"
#include "scene/ZuvoScene.h"

namespace Zuvo {
namespace {

constexpr float kMovieFade = 0.5f;
const char16_t* const kGastonLine = u"TT_CH1-CRAFTS_GASTON_BOOM";
const char16_t* const kGastonVoice = u"Res/Sounds/voices/Gaston_1.ogg";

// One tile per video: movie and tile frames are given as centre and size, and lockable marks the
// videos that stay locked until IsBonusChapterWon.
struct CeVideoTile {
    const char16_t* movieFile;
    const char16_t* sound;
    CeVideo::JournalMovie::Frame movie;
    CeVideo::JournalMovie::Frame tile;
    bool lockable;
};

constexpr CeVideo::JournalMovie::Frame kLetterbox{640, 344, 1280, 640};
constexpr CeVideo::JournalMovie::Frame kFullScreen{640, 384, 1280, 768};

// Indexes here must match LinesOf and the preview picture numbers; entries 7 and 8 are the
// lockable ones.
const CeVideoTile kCeVideoTiles[] = {
    {u"Res/Scenes/CH1-ValerieHouseNew/video/CH1-ValerieHouse_smoke.ogv",
     u"Res/Sounds/Sfx/ch1_valery_hause/gas_throw.ogg", kLetterbox, {421, 249, 200, 122}, false},
    {u"Res/Scenes/CH1-BeggarQuarter/video/Pokush02.ogv", u"Res/Sounds/Sfx/ch1_beggar_quarter/stranger_bridge.ogg",
     kLetterbox, {641, 251, 200, 122}, false},
    {u"Res/Scenes/CH1-Port/VIDEO/CH1-Port_Smert_Jakomo.ogv", u"Res/Sounds/Sfx/ch1_workshop/explosion_house.ogg",
     kFullScreen, {859, 251, 200, 122}, false},
    {u"Res/Scenes/CH1-AntoinetteHouse/video/Antuan.ogv", u"Res/Sounds/Sfx/ch1_noble_quarter/antuan.ogg", kFullScreen,
     {421, 397, 202, 122}, false},
    {u"Res/Scenes/CH2-VersailleEntrance/video/destroy.ogv", u"Res/Sounds/Music/destroy.ogg", kLetterbox,
     {641, 399, 202, 122}, false},
    {u"Res/Scenes/CH1-CraftQuarterNew/video/boom.ogv", u"Res/Sounds/Music/TALK.ogg", kFullScreen,
     {859, 399, 202, 122}, false},
    {u"Res/Scenes/CH2-TolvarenWorkshop/video/Deadlock.ogv", u"Res/Sounds/Music/Deadlock.ogg", kFullScreen,
     {424, 549, 200, 122}, false},
    {u"Res/Scenes/CE-Pier/video/Backmost.ogv", u"Res/Sounds/voices/Gaston_CE_2.ogg", kFullScreen,
     {644, 551, 200, 122}, true},
    {u"Res/Scenes/CE-AbbeyStreet/video/Arbalet.ogv", u"Res/Sounds/Music/Arbalet.ogg", kFullScreen,
     {862, 551, 200, 122}, true},
};

// Tile 5 (boom.ogv) gets the line whose voice OnLineBegin plays, and tile 7 (Backmost.ogv) gets
// the pier line. Every other tile starts with no lines.
std::vector<MonologLine> LinesOf(int tile)
{
    if (tile == 5)
        return {MonologLine(kGastonLine, 1000, -1, false, -1)};
    if (tile == 7)
        return {MonologLine(u"CE_PIER_GASTONE_MOVIE", 1000, -1, false, 6.0f)};
    return {};
}

// One switch for pausing and resuming looping samples (when a sound manager exists), all effects
// and the effects' suspension. The click calls it with true and OnMonologEnd with false.
void PauseEffects(ZuvoScene* scene, bool pause)
{
    if (SoundManager* sounds = scene->GetApplication()->GetSoundManager())
        sounds->PauseLoopingSamples(pause);
    PauseAllSfx(pause);
    SetSfxSuspended(pause);
}

} // namespace

CeVideo::CeVideo(ZuvoScene* owner, int gui) : CeContentDlgBase(owner, gui)
{
    AddPicture(u"IMAGE_ceVideo_background_f", 640, 384, 1280, 768);
    AddPicture(u"IMAGE_ceVideo_video-localization-patch_f", 640, 102, 98, 40);
    new ExitBtn(this, u"IMAGE_ceVideo_close-button-not-push_f", u"IMAGE_ceVideo_close-button-light_f",
                u"IMAGE_ceVideo_close-button-push_f");
    // Checked once, when the page is built.
    const bool unlocked = IsBonusChapterWon();
    for (int i = 0; i < kTileCount; ++i) {
        const CeVideoTile& tile = kCeVideoTiles[i];
        // The digit is built as a single character, so i from 0 to 8 gives 1 to 9, for example
        // IMAGE_ceVideo_preview-1_f for the first tile.
        const std::u16string preview = u"IMAGE_ceVideo_preview-" + std::u16string(1, static_cast<char16_t>(u'1' + i)) + u"_f";
        JournalMovie* movie = new JournalMovie(owner, LinesOf(i), this, gui, preview, tile.movieFile, tile.sound,
                                               tile.movie, tile.tile);
        // A locked tile shows its preview name plus _lock (for example
        // IMAGE_ceVideo_preview-8_f_lock) and has its mouse switched off, so it cannot start a
        // replay.
        if (tile.lockable && !unlocked) {
            movie->SetImage(preview + u"_lock", 0);
            movie->EnableMouse(false);
        }
        movie->SetId("video_" + std::to_string(i));
        tiles_[static_cast<size_t>(i)] = movie;
    }
}

// ---- JournalMovie ----

CeVideo::JournalMovie::JournalMovie(ZuvoScene* owner, const std::vector<MonologLine>& lines, CeVideo* page, int gui,
                                    const std::u16string& preview, const std::u16string& movieFile,
                                    const std::u16string& sound, Frame movie, Frame tile)
    : GlowTile(owner), sound_(sound), lines_(lines), movieCentre_{movie.x, movie.y}
{
    SetPos(tile.x, tile.y);
    SetSize(tile.width, tile.height);
    movie_ = new MovieObj(owner);
    movie_->Place(0, movie.x, movie.y, movie.width, movie.height);
    // The video sits one layer above the tile, invisible until a replay begins, and does not
    // follow the page's colour.
    movie_->AddToScene(gui + 1);
    movie_->SetMovieFileName(movieFile);
    movie_->SetListener(this);
    movie_->SetAlpha(0);
    AttachInPlace(movie_, this, FollowColour::None);
    SetImage(preview, 0);
    AddToScene(gui);
    SetMouseListener(this);
    SetHoverPriority(true);
    // A blank line is appended after the tile's own lines, so every replay has a line to show,
    // even one with none from LinesOf.
    lines_.emplace_back(u" ", 100000, -1, true, -1);
    // The ambience playing when the tile was built; OnMonologEnd brings it back after each replay.
    previousAmbience_ = GetCurrentAmbient();
    AttachInPlace(this, page);
}

void CeVideo::JournalMovie::OnMouseDown(BaseGameObj*, float, float, int button, int clickCount)
{
    // Ignored while a replay of this tile is running.
    if (button != kMouseLeftButton || clickCount != 1 || replay_)
        return;
    if (!sound_.empty())
        PlayAmbient(scene, sound_, true);
    PauseEffects(scene, true);
    replay_ = new CeCutSceneMonolog(scene, guiLayer + 1, lines_, this);
    replay_->ShowSkipText();
}

void CeVideo::JournalMovie::OnMonologBegin(int)
{
    // Each replay resets the video to its frame's centre and restarts it from transparent, fading
    // in over kMovieFade.
    movie_->SetPos(movieCentre_.x, movieCentre_.y);
    movie_->SetAlpha(0);
    movie_->Play();
    movie_->FadeTo(255, kMovieFade, EaseLinear);
}

void CeVideo::JournalMovie::OnLineBegin(int, int)
{
    std::u16string key;
    // Only the Gaston line (tile 5) has a voice, found by comparing its key with the replay's
    // current line.
    if (replay_)
        replay_->GetCurrentLineText(key);
    if (key == kGastonLine)
        PlayVoiceOver(kGastonVoice);
}

void CeVideo::JournalMovie::OnLineEnd(int, int)
{
    StopVoiceOver();
}

void CeVideo::JournalMovie::OnLineCue(int, int)
{
    StopVoiceOver();
}

void CeVideo::JournalMovie::OnMonologClosing(int)
{
    movie_->FadeTo(0, kMovieFade, EaseLinear);
    StopVoiceOver();
}

void CeVideo::JournalMovie::OnMonologEnd(int)
{
    // The video is released and replay_ cleared, so the tile accepts a new click. Then the tile's
    // sound stops before the stored ambience, if any, resumes, and the effects are unpaused.
    movie_->ReleaseMovie(0.0f);
    replay_ = nullptr;
    if (!sound_.empty())
        StopAmbient();
    if (!previousAmbience_.empty())
        PlayAmbient(scene, previousAmbience_, true);
    PauseEffects(scene, false);
    StopVoiceOver();
}

void CeVideo::JournalMovie::OnMovieFinished(MovieObj*)
{
    // When the video ends first, the replay is skipped so that it closes together with the video.
    if (replay_)
        replay_->Skip();
}

} // namespace Zuvo
