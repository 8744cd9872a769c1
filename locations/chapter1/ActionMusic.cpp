/*
 * Quiets the chapter's music and starts the looped action theme. The fades go through the
 * application's MusicManager, and the theme goes through ZuvoApp::PlayMusic. StartActionMusic runs
 * the two halves in that order.
 */
#include "locations/chapter1/ActionMusic.h"

#include "app/ZuvoApp.h"
#include "audio/MusicManager.h"
#include "scene/ZuvoScene.h"

namespace Zuvo {
namespace {

// These are inclusive bounds, so streams 3 through 14 are faded, twelve streams each at the same
// speed.
constexpr int kActionMusicFirstFadedStream = 3;
constexpr int kActionMusicLastFadedStream = 14;
constexpr float kActionMusicMusicFadeSpeed = 0.3f;
// The music table's "Res/Sounds/Music/game_theme_7_1.ogg".
constexpr int kActionMusicActionMusicStream = 11;

} // namespace

void StartActionMusic(ZuvoScene& scene)
{
    FadeOutChapterMusic(scene);
    PlayActionTheme(scene);
}

void FadeOutChapterMusic(ZuvoScene& scene)
{
    if (MusicManager* music = scene.GetApplication()->GetMusicManager())
        for (int stream = kActionMusicFirstFadedStream; stream <= kActionMusicLastFadedStream; ++stream)
            music->FadeOutStream(stream, kActionMusicMusicFadeSpeed);
}

void PlayActionTheme(ZuvoScene& scene)
{
    // When the application is not a ZuvoApp, the fade still happens but no theme starts.
    if (auto* app = dynamic_cast<ZuvoApp*>(scene.GetApplication()))
        app->PlayMusic(kActionMusicActionMusicStream, kActionMusicMusicFadeSpeed, true, false);
}

} // namespace Zuvo
