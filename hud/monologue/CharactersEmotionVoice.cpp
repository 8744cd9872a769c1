/*
 * Animates a talking head, frame by frame from Update. Start loads a voice line's timing events
 * and, if present, its scripted mouth frames, and records the clock origin both are timed from.
 * Each due event then switches talking on or off and sets the mouth pacing. While talking, the
 * head either plays the scripted frames or fades random mouth pictures in and out. Blinks, pupil
 * wandering, head sway and brow changes run every frame regardless of the voice, and each part
 * setter needs head set first, because it attaches its sprite to head.
 */
#include "hud/monologue/CharactersEmotionVoice.h"

#include "app/CrtRandom.h"
#include "app/Ease.h"
#include "app/KMiscTools.h"
#include "app/Random.h"

#include <algorithm>

namespace Zuvo {
namespace {

// The blink fade is in seconds. After each blink there is a rest of kBlinkRest seconds before the
// next may start.
constexpr float kBlinkFade = 0.05f;
constexpr float kBlinkRest = 0.5f;
constexpr float kBrowFade = 0.2f;
// Per-frame odds of roughly one in this many, for starting a blink and for moving the pupils.
constexpr int kBlinkChance = 600;
constexpr int kPupilChance = 400;

// One in `chance`, drawn as the C runtime's rand scaled to the chance.
bool OneIn(int chance)
{
    // Scales the rand result to [0, chance] and truncates it. The result is true only when that
    // gives exactly 1: with chance 400, a ratio in [1/400, 2/400).
    return static_cast<int>(static_cast<float>(CrtRand()) / static_cast<float>(kCrtRandMax) *
                            static_cast<float>(chance)) == 1;
}

} // namespace

CharactersEmotionVoice::CharactersEmotionVoice(ZuvoScene* scene) : AnimSprite(scene) {}

void CharactersEmotionVoice::AttachToHead(BaseGameObj* sprite)
{
    // The offset from the head's position is measured in units of its half size. For example, a
    // sprite 10 to the right of a head with half width 50 attaches at 0.2.
    const float rx = (sprite->x - head->x) / head->halfWidth;
    const float ry = (sprite->y - head->y) / head->halfHeight;
    sprite->AttachTo(head, true, false, false, true, rx, ry);
}

void CharactersEmotionVoice::AddMouthFrame(BaseGameObj* sprite)
{
    // Without a head, the sprite is neither recorded nor attached.
    if (!head)
        return;
    mouthFrames.push_back(sprite);
    sprite->SetAlpha(0);
    AttachToHead(sprite);
}

void CharactersEmotionVoice::AddBrowFrame(BaseGameObj* sprite)
{
    if (!head)
        return;
    browFrames.push_back(sprite);
    sprite->SetAlpha(0);
    AttachToHead(sprite);
}

void CharactersEmotionVoice::SetClosedEyes(BaseGameObj* sprite)
{
    if (!head)
        return;
    closedEyes = sprite;
    sprite->SetAlpha(0);
    AttachToHead(sprite);
}

void CharactersEmotionVoice::SetPupilsBase(BaseGameObj* sprite)
{
    if (!head)
        return;
    pupilsBase = sprite;
    AttachToHead(sprite);
}

void CharactersEmotionVoice::SetPupils(BaseGameObj* sprite)
{
    if (!head)
        return;
    pupils = sprite;
    // The starting position becomes the home that StepPupils wanders around.
    pupilsHomeX = sprite->x;
    pupilsHomeY = sprite->y;
    // Unlike the other parts, the pupils attach by head-local coordinates rather than by half-size
    // fractions.
    const FPoint at = head->WorldToLocal(sprite->x, sprite->y);
    sprite->AttachTo(head, true, false, false, true, at.x, at.y);
}

void CharactersEmotionVoice::Start(const std::string& name)
{
    voiceName = name;
    events.clear();
    // On failure the event list stays empty, so eventCount is 0 and no event ever starts talking.
    if (!ReadVoiceEvents(VoiceTimingPath(voiceName), events))
        KMiscTools::messageBox("Err", "Can't open scene xml");
    frames.clear();
    // frameCount is refreshed only when the frames load; while framesLoaded is false, the scripted
    // mouth is never stepped.
    framesLoaded = ReadSpeakFrames(VoiceFramesPath(voiceName), frames);
    eventCount = static_cast<int>(events.size());
    eventIndex = 0;
    // Event times and frame times are both measured from the moment of Start.
    eventsOrigin = GetTime();
    talking = false;
    // The random mouth picks among the mouth frames added before this call.
    mouthCount = static_cast<int>(mouthFrames.size());
    mouthCursor = 0;
    framesOrigin = GetTime();
    if (framesLoaded)
        frameCount = static_cast<int>(frames.size());
    running = true;
}

void CharactersEmotionVoice::HideMouthFrames()
{
    talking = false;
    running = false;
    CloseMouth();
}

void CharactersEmotionVoice::CloseMouth()
{
    for (BaseGameObj* frame : mouthFrames)
        frame->FadeTo(0, mouthFadeTime, EaseLinear);
}

void CharactersEmotionVoice::FadeMouthFrame(int index, int alpha, float seconds)
{
    if (index >= 0 && index < static_cast<int>(mouthFrames.size()))
        mouthFrames[static_cast<size_t>(index)]->FadeTo(std::clamp(alpha, 0, 255), seconds, EaseLinear);
}

void CharactersEmotionVoice::Update(float clock)
{
    AnimSprite::Update(clock);
    // At most one event runs per frame, so several events that fall due together play out over
    // consecutive frames.
    if (running && eventIndex < eventCount && events[static_cast<size_t>(eventIndex)].time < clock - eventsOrigin)
        RunEvent(clock);
    if (talking && framesLoaded)
        StepScriptedMouth(clock);
    if (talking && !framesLoaded)
        StepRandomMouth(clock);
    StepBlink(clock);
    StepPupils();
    StepSway();
    StepBrows();
}

void CharactersEmotionVoice::RunEvent(float now)
{
    const VoiceEvent& event = events[static_cast<size_t>(eventIndex)];
    // A start-speak event begins talking, and the two emotion kinds leave talking as it is. Any
    // other kind stops talking and closes the mouth.
    if (event.stype == VoiceEvent::kStartSpeak) {
        talking = true;
        lastMouthChange = now;
    } else if (event.stype != VoiceEvent::kEmotionAggressive && event.stype != VoiceEvent::kEmotionStandard) {
        talking = false;
        CloseMouth();
    }
    // The pause plus the fade time is the minimum gap between random mouth picks.
    if (event.speed == VoiceEvent::kSlow) {
        mouthPause = 0.15f;
        mouthFadeTime = RandomFloat(0.2f, 0.1f);
    } else if (event.speed == VoiceEvent::kTurbo) {
        mouthPause = 0.01f;
        mouthFadeTime = RandomFloat(0.05f, 0.5f);
    } else {
        mouthPause = 0.05f;
        mouthFadeTime = RandomFloat(0.05f, 0.1f);
    }
    ++eventIndex;
}

void CharactersEmotionVoice::StepScriptedMouth(float now)
{
    // A frame is due once its speakTime is past the time elapsed since Start. The script ends when
    // the cursor reaches frameCount.
    if (mouthCursor >= frameCount || frames[static_cast<size_t>(mouthCursor)].speakTime > now - framesOrigin)
        return;
    if (mouthCursor > 0) {
        const SpeakFrame& previous = frames[static_cast<size_t>(mouthCursor - 1)];
        // The previous frame fades out at its own speed while the new one fades in to its alpha.
        FadeMouthFrame(previous.speakFrame, 0, previous.speedSpeakTime);
    }
    const SpeakFrame& entry = frames[static_cast<size_t>(mouthCursor)];
    FadeMouthFrame(entry.speakFrame, entry.alphaParam, entry.speedSpeakTime);
    ++mouthCursor;
}

void CharactersEmotionVoice::StepRandomMouth(float now)
{
    // At normal speed with a fade of 0.08, more than 0.13 seconds must pass between picks.
    if (now - lastMouthChange <= mouthPause + mouthFadeTime)
        return;
    if (mouthCursor < mouthCount)
        FadeMouthFrame(mouthCursor, 0, mouthFadeTime);
    mouthCursor = static_cast<int>(RandomFloat(0.0f, 5.0f));
    // Any pick at or past the last frame falls back to frame 0. With three frames, picks 3 and 4
    // show frame 0.
    if (mouthCursor >= mouthCount)
        mouthCursor = 0;
    FadeMouthFrame(mouthCursor, 255, mouthFadeTime);
    lastMouthChange = now;
}

void CharactersEmotionVoice::StepBlink(float now)
{
    if (!closedEyes)
        return;
    if (!blinking && now > blinkEnd + kBlinkRest) {
        if (static_cast<int>(RandomFloat(0.0f, static_cast<float>(kBlinkChance))) == 1) {
            closedEyes->FadeTo(255, kBlinkFade, EaseLinear);
            // The eyes stay closed for 0.1 to 0.4 seconds.
            blinkEnd = now + RandomFloat(0.1f, 0.4f);
            blinking = true;
        }
    } else if (blinking && now > blinkEnd) {
        closedEyes->FadeTo(0, kBlinkFade, EaseLinear);
        blinking = false;
    }
}

void CharactersEmotionVoice::StepPupils()
{
    // No new target is chosen while the pupils are still on their way.
    if (!pupils || !OneIn(kPupilChance) || pupils->pathMoving || pupils->moving)
        return;
    const float speed = RandomFloat(0.01f, 0.025f);
    const float tx = RandomFloat(pupilsHomeX + pupilOffsetMinX, pupilsHomeX + pupilOffsetMaxX);
    const float ty = RandomFloat(pupilsHomeY + pupilOffsetMinY, pupilsHomeY + pupilOffsetMaxY);
    pupils->MoveWithSpeed(speed, true, tx, ty);
}

void CharactersEmotionVoice::StepSway()
{
    if (!OneIn(swayChance))
        return;
    const float angle = RandomFloat(swayAngleMin, swayAngleMax);
    const float seconds = RandomFloat(swayTimeMin, swayTimeMax);
    // The head and every mouth frame turn by the same angle over the same time, so the mouth keeps
    // its place on the face.
    if (head)
        head->RotateTo(angle, seconds, EaseLinear);
    for (BaseGameObj* frame : mouthFrames)
        frame->RotateTo(angle, seconds, EaseLinear);
}

void CharactersEmotionVoice::StepBrows()
{
    // A browChance of zero or less turns the brow changes off.
    if (browChance <= 0 || RandomInt() % browChance != 2 || browFrames.empty())
        return;
    // The brow on show fades out while a random one fades in; that may be the same brow.
    browFrames[static_cast<size_t>(browIndex)]->FadeTo(0, kBrowFade, EaseLinear);
    browIndex = RandomInt() % static_cast<int>(browFrames.size());
    browFrames[static_cast<size_t>(browIndex)]->FadeTo(255, kBrowFade, EaseLinear);
}

} // namespace Zuvo
