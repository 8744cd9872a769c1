#pragma once
// The two process-wide music channels of the game scenes: the ambient loop of a scene on channel 0
// and the voice-over of a monologue line on channel 1. Without a sound device every operation does
// nothing and the queries answer false or empty.
//
// Stand-in until the scene loader is built, with its interface: the loader owns these channels.

#include <string>

namespace Zuvo {

class ZuvoScene;

constexpr int kAmbientChannel = 0;
constexpr int kVoiceOverChannel = 1;

// Loads the file on the ambient channel and fades it in through the scene's application at the
// sound-effect volume.
void PlayAmbient(ZuvoScene* scene, const std::u16string& path, bool loop);
// Stops every channel PlayAmbient started and forgets the path.
void StopAmbient();
// The path of the ambient loop now playing; empty when none.
const std::u16string& GetCurrentAmbient();

// Plays the file once on the voice channel at the player's voice volume.
void PlayVoiceOver(const std::u16string& path);
void StopVoiceOver();
bool IsVoiceOverPlaying();

} // namespace Zuvo
