#pragma once
// The two files of a talking character's voice line under "Res/Sounds/Sfx/voices/": the timing
// file, which says when the character starts and stops speaking and how fast, and the optional
// frame file, which scripts the mouth picture by picture.

#include <string>
#include <vector>

namespace Zuvo {

struct VoiceEvent {
    static constexpr int kStartSpeak = 0;
    static constexpr int kStopSpeak = 1;
    static constexpr int kEmotionAggressive = 2;
    static constexpr int kEmotionStandard = 3;
    static constexpr int kFinishSpeak = 4;
    static constexpr int kNoneSpeak = 5;
    static constexpr int kSlow = 0;
    static constexpr int kStandard = 1;
    static constexpr int kTurbo = 2;
    static constexpr int kUnknownSpeed = 3;

    int stype = kNoneSpeak;
    // Seconds after the line's start.
    float time = -1.0f;
    int speed = kUnknownSpeed;

    bool operator==(const VoiceEvent&) const = default;
};

struct SpeakFrame {
    // Seconds after the line's start.
    float speakTime = -1.0f;
    // Index into the character's mouth pictures; may be out of range.
    int speakFrame = -1;
    // Fade seconds.
    float speedSpeakTime = -1.0f;
    // Target alpha.
    int alphaParam = 0;

    bool operator==(const SpeakFrame&) const = default;
};

std::u16string VoiceTimingPath(const std::string& voiceName);
std::u16string VoiceFramesPath(const std::string& voiceName);

// The "Voice" children of a top-level "Objects", in file order. False when the file cannot be
// read; what was read before an error is kept.
bool ReadVoiceEvents(const std::u16string& path, std::vector<VoiceEvent>& events);
// The "Object" children of a top-level "Objects", likewise.
bool ReadSpeakFrames(const std::u16string& path, std::vector<SpeakFrame>& frames);

} // namespace Zuvo
