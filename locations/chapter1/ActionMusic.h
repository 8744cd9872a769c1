#pragma once
// The chapter's action music: the streams that may be playing fade out and the action theme takes
// over, looped. The street starts it once Valerie's room is done; the beggars' quarter with the
// stranger on the bridge.

namespace Zuvo {

class ZuvoScene;

void StartActionMusic(ZuvoScene& scene);
// The two halves, for a scene that quiets the music before a cut-scene and starts the theme after it.
void FadeOutChapterMusic(ZuvoScene& scene);
void PlayActionTheme(ZuvoScene& scene);

} // namespace Zuvo
