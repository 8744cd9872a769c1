#pragma once
// A sprite that plays a sequence of image records, each an image with its own place, size, layer
// and depth key, at a frame rate, forward or backward, once or looped, and tells its listener when a
// play that is not looped ends. Records are added first; the sequence text is given last, since
// adding a record empties the sequence.

#include "objects/ImagePlayerData.h"
#include "objects/Sprite.h"

namespace Zuvo {

class ImagePlayerListener;

class ImagePlayer : public Sprite {
public:
    explicit ImagePlayer(ZuvoScene* owner);

    // Steps the position after the tweens, while playing.
    void UpdateEffects(float frame) override;
    // Called when a play that is not looped has reached its end, before the listener.
    virtual void OnFinished() {}

    void AddImage(const std::u16string& imageId, float recordX, float recordY, float recordWidth, float recordHeight,
                  int recordLayer, int recordDepthKey);
    // Record indices when the text holds nothing but digits, blanks, ",", "^" and "-"; image ids
    // otherwise.
    void AddAnimation(const std::u16string& text);
    void AddAnimationByIndex(const std::u16string& text);
    void AddAnimationById(const std::u16string& text);

    // From the entry at the index, or from the first when the sequence has no such entry.
    void Play(int startIndex);
    void Stop();
    // An index outside the sequence goes to the first entry.
    void SetPosition(int index);
    void SetFps(float entriesPerSecond) { fps = entriesPerSecond; }
    float GetFps() const { return fps; }
    void SetLooped(bool loop) { looped = loop; }
    void SetReverse(bool backward) { reverse = backward; }
    void SetListener(ImagePlayerListener* newListener) { listener = newListener; }
    bool IsPlaying() const { return sequencePlaying; }

    void SetLayerOfAll(int recordLayer);
    void SetDepthOfAll(int recordDepthKey);
    int GetFrameCount() const { return static_cast<int>(data.sequence.size()); }
    int GetRecordCount() const { return static_cast<int>(data.records.size()); }
    // The record at the entry under the position; -1 when there is none.
    int GetCurrentRecordIndex() const;
    // Seconds left to the end in the direction of play, and of a whole play from the first entry.
    float GetRemainingTime() const;
    float GetDuration() const;

    ImagePlayerData data;
    // The position advances (the sprite's own playing flag belongs to its image changes).
    bool sequencePlaying = false;
    float fps = 10.0f;
    bool reverse = false;
    // Index into the sequence; its whole part is the entry shown.
    float position = 0.0f;
    bool looped = false;
    // Nothing shows until the first play.
    bool suppressed = true;
    ImagePlayerListener* listener = nullptr; // not owned

private:
    void ShowCurrentRecord();
    void StepForward(float step);
    void StepBackward(float step);
    // The position moved into the sequence by whole plays, its fraction kept.
    void Wrap();
    void Finish(float endPosition);
};

} // namespace Zuvo
