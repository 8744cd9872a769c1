#include "locations/chapter1/ActionMusic.h"

#include "app/ZuvoApp.h"
#include "audio/MusicManager.h"
#include "scene/ZuvoScene.h"

namespace Zuvo {
namespace {

constexpr int kFirstFadedStream = 3;
constexpr int kLastFadedStream = 14;
constexpr float kMusicFadeSpeed = 0.3f;
// The music table's "Res/Sounds/Music/game_theme_7_1.ogg".
constexpr int kActionMusicStream = 11;

} // namespace

void StartActionMusic(ZuvoScene& scene)
{
    FadeOutChapterMusic(scene);
    PlayActionTheme(scene);
}

void FadeOutChapterMusic(ZuvoScene& scene)
{
    if (MusicManager* music = scene.GetApplication()->GetMusicManager())
        for (int stream = kFirstFadedStream; stream <= kLastFadedStream; ++stream)
            music->FadeOutStream(stream, kMusicFadeSpeed);
}

void PlayActionTheme(ZuvoScene& scene)
{
    if (auto* app = dynamic_cast<ZuvoApp*>(scene.GetApplication()))
        app->PlayMusic(kActionMusicStream, kMusicFadeSpeed, true, false);
}

} // namespace Zuvo
