#pragma once
// The two process-wide music channels that scenes drive besides the music table: the ambient loop
// (channel 0, at the effect volume) and the voice-over (channel 1, at the voice volume). Each does
// nothing, and the queries answer false or empty, while the sound device is not up.
//
// Stand-in until the scene loader is built, with its interface: the loader owns these channels.

#include <string>

namespace Zuvo {

class ZuvoScene;

void PlayAmbient(ZuvoScene* scene, const std::u16string& path, bool loop);
void StopAmbient();
std::u16string GetCurrentAmbient();
void PlayVoiceOver(const std::u16string& path);
void StopVoiceOver();
bool IsVoiceOverPlaying();

} // namespace Zuvo
