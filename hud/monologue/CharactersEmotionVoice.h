#pragma once
// A talking head: a painted character whose mouth moves while its voice-over plays, scripted by
// the voice line's frame file or, without one, opened at random; and who otherwise lives a little:
// it blinks, its pupils wander, its head sways and its brows change. It draws nothing itself; the
// head and its parts are scene objects of the scene description, which the scene hands over.

#include "hud/monologue/VoiceFiles.h"
#include "objects/AnimSprite.h"

#include <string>
#include <vector>

namespace Zuvo {

class CharactersEmotionVoice : public AnimSprite {
public:
    explicit CharactersEmotionVoice(ZuvoScene* scene);

    // The parts below are taken only once the head is set: each is attached to the head where it
    // stands and turns with it. Mouth and brow pictures and the closed eyes start transparent.
    void AddMouthFrame(BaseGameObj* sprite);
    void AddBrowFrame(BaseGameObj* sprite);
    void SetClosedEyes(BaseGameObj* sprite);
    void SetPupilsBase(BaseGameObj* sprite);
    // The pupils wander around the place where they stand now.
    void SetPupils(BaseGameObj* sprite);
    // Begins a voice line from its files; a missing timing file is reported and leaves the head
    // silent, a missing frame file makes the mouth open at random. May be called again at any time.
    void Start(const std::string& voiceName);
    // Ends the line: the mouth closes and the events stop.
    void HideMouthFrames();

    void Update(float clock) override;

    bool IsTalking() const { return talking; }
    bool IsRunning() const { return running; }
    bool FramesLoaded() const { return framesLoaded; }
    int GetEventIndex() const { return eventIndex; }
    int GetMouthCursor() const { return mouthCursor; }
    float GetMouthFadeTime() const { return mouthFadeTime; }
    float GetMouthPause() const { return mouthPause; }
    const std::vector<VoiceEvent>& GetEvents() const { return events; }
    const std::vector<SpeakFrame>& GetFrames() const { return frames; }

    float swayAngleMin = -2.0f;
    float swayAngleMax = 2.0f;
    float swayTimeMin = 3.0f;
    float swayTimeMax = 3.0f;
    float pupilOffsetMinX = -1.0f;
    float pupilOffsetMinY = -1.0f;
    float pupilOffsetMaxX = 1.0f;
    float pupilOffsetMaxY = 1.0f;
    int swayChance = 300;
    int browChance = 300;
    // Set by the scene before it adds any part.
    BaseGameObj* head = nullptr; // owned by the scene

private:
    void AttachToHead(BaseGameObj* sprite);
    void RunEvent(float now);
    void StepScriptedMouth(float now);
    void StepRandomMouth(float now);
    void StepBlink(float now);
    void StepPupils();
    void StepSway();
    void StepBrows();
    // Only frames that exist are touched.
    void FadeMouthFrame(int index, int alpha, float seconds);
    void CloseMouth();

    std::vector<BaseGameObj*> mouthFrames; // owned by the scene
    std::vector<BaseGameObj*> browFrames;  // owned by the scene
    BaseGameObj* closedEyes = nullptr;      // owned by the scene
    BaseGameObj* pupils = nullptr;          // owned by the scene
    BaseGameObj* pupilsBase = nullptr;      // owned by the scene
    bool talking = false;
    bool blinking = false;
    int mouthCount = 0;
    int mouthCursor = 0;
    int browIndex = 0;
    float lastMouthChange = 0.0f;
    float blinkEnd = 0.0f;
    float mouthFadeTime = 0.0f;
    float mouthPause = 0.0f;
    float pupilsHomeX = 0.0f;
    float pupilsHomeY = 0.0f;
    float framesOrigin = 0.0f;
    std::vector<VoiceEvent> events;
    std::vector<SpeakFrame> frames;
    bool framesLoaded = false;
    bool running = false;
    int eventCount = 0;
    int eventIndex = 0;
    int frameCount = 0;
    float eventsOrigin = 0.0f;
    std::string voiceName;
};

} // namespace Zuvo
