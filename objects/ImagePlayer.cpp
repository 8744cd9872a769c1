/*
 * Drives an ImagePlayer's position through its ImagePlayerData sequence. UpdateEffects advances
 * the position by fps times the frame time, and StepForward or StepBackward decide whether to
 * show, wrap or finish. ShowCurrentRecord copies the record under the position's whole part onto
 * the sprite. Nothing shows until Play, since suppressed starts true and only Play clears it.
 */
#include "objects/ImagePlayer.h"

#include "objects/ImagePlayerListener.h"

#include <algorithm>
#include <cmath>

namespace Zuvo {

namespace {

// The characters of a text that lists record indices.
constexpr char16_t kIndexCharacters[] = u"0123456789 \t,^-";

} // namespace

ImagePlayer::ImagePlayer(ZuvoScene* owner) : Sprite(owner) {}

void ImagePlayer::AddImage(const std::u16string& imageId, float recordX, float recordY, float recordWidth,
                           float recordHeight, int recordLayer, int recordDepthKey)
{
    data.AddRecord({imageId, recordX, recordY, recordWidth, recordHeight, recordLayer, recordDepthKey});
}

void ImagePlayer::AddAnimation(const std::u16string& text)
{
    // Text made only of digits, blanks, commas, carets and minus signs is read as indices; a
    // single other character makes it ids. An empty text goes by index and leaves the sequence
    // empty.
    if (text.find_first_not_of(kIndexCharacters) == std::u16string::npos)
        AddAnimationByIndex(text);
    else
        AddAnimationById(text);
}

void ImagePlayer::AddAnimationByIndex(const std::u16string& text)
{
    ImagePlayerData::AddAnimationByIndexListener byIndex;
    data.ParseAnimation(text, byIndex);
}

void ImagePlayer::AddAnimationById(const std::u16string& text)
{
    ImagePlayerData::AddAnimationByIdListener byId;
    data.ParseAnimation(text, byId);
}

void ImagePlayer::Play(int startIndex)
{
    position = startIndex >= 0 && startIndex < GetFrameCount() ? static_cast<float>(startIndex) : 0.0f;
    sequencePlaying = true;
    suppressed = false;
    ShowCurrentRecord();
}

void ImagePlayer::Stop()
{
    sequencePlaying = false;
    ShowCurrentRecord();
}

void ImagePlayer::SetPosition(int index)
{
    position = index >= 0 && index < GetFrameCount() ? static_cast<float>(index) : 0.0f;
}

void ImagePlayer::SetLayerOfAll(int recordLayer)
{
    for (ImagePlayerData::Record& record : data.records)
        record.layer = recordLayer;
}

void ImagePlayer::SetDepthOfAll(int recordDepthKey)
{
    for (ImagePlayerData::Record& record : data.records)
        record.depthKey = recordDepthKey;
}

int ImagePlayer::GetCurrentRecordIndex() const
{
    if (data.sequence.empty() || data.records.empty())
        return -1;
    const float entry = std::trunc(position);
    if (entry < 0.0f || entry >= static_cast<float>(GetFrameCount()))
        return -1;
    return data.sequence[static_cast<size_t>(entry)];
}

float ImagePlayer::GetRemainingTime() const
{
    // For example, 20 entries at 10 fps with the position at 5, playing forward, gives (20 - 5) /
    // 10 = 1.5 seconds.
    return (reverse ? position : static_cast<float>(GetFrameCount()) - position) / fps;
}

float ImagePlayer::GetDuration() const
{
    return static_cast<float>(GetFrameCount()) / fps;
}

void ImagePlayer::ShowCurrentRecord()
{
    if (data.sequence.empty() || data.records.empty() || suppressed) {
        ClearImage();
        return;
    }
    const int index = GetCurrentRecordIndex();
    // An index of -1 leaves the previous image on the sprite rather than clearing it.
    if (index < 0)
        return;
    const ImagePlayerData::Record& record = data.records[static_cast<size_t>(index)];
    Sprite::SetImage(record.imageId, 0);
    SetPos(record.x, record.y);
    SetSize(record.width, record.height);
    // GUI sprites keep their own layer; only the depth key is taken from the record.
    if (!IsGui())
        SetLayer(record.layer);
    depthKey = record.depthKey;
}

void ImagePlayer::UpdateEffects(float frame)
{
    Sprite::UpdateEffects(frame);
    if (!sequencePlaying)
        return;
    // Frame units are hundredths of a second: at 10 fps, a frame of 3 units moves 10 * 3 * 0.01 =
    // 0.3 entries.
    const float step = fps * frame * kSecondsPerFrameUnit;
    if (reverse)
        StepBackward(step);
    else
        StepForward(step);
}

void ImagePlayer::StepForward(float step)
{
    position += step;
    const int last = GetFrameCount() - 1;
    // Reaching the last entry hands over to Wrap or Finish. With 4 entries, a looped play at 3.1
    // still shows entry 3, because Wrap only moves positions of 4 or more; an unlooped play stops
    // on entry 3.
    if (std::trunc(position) < static_cast<float>(last))
        ShowCurrentRecord();
    else if (looped)
        Wrap();
    else
        Finish(static_cast<float>(std::max(last, 0)));
}

// A position between -1 and 0 still shows the first entry: the play ends a whole entry below it.
void ImagePlayer::StepBackward(float step)
{
    position -= step;
    if (std::trunc(position) >= 0.0f)
        ShowCurrentRecord();
    else if (looped)
        Wrap();
    else
        Finish(0.0f);
}

void ImagePlayer::Wrap()
{
    const float count = static_cast<float>(GetFrameCount());
    // An empty sequence has nowhere to wrap to.
    if (count > 0.0f) {
        // With 4 entries, 5.5 becomes fmod 1.5, and -0.5 becomes -0.5 + 4 = 3.5.
        if (std::trunc(position) > count - 1.0f)
            position = std::fmod(position, count);
        if (position < 0.0f)
            position = std::fmod(position, count) + count;
        // A rest just below 0 can round up to the count itself.
        if (std::trunc(position) > count - 1.0f)
            position -= count;
    }
    ShowCurrentRecord();
}

// The listener runs after OnFinished and before the final record is shown. If either calls Play,
// the ShowCurrentRecord at the end shows the new position.
void ImagePlayer::Finish(float endPosition)
{
    position = endPosition;
    sequencePlaying = false;
    OnFinished();
    if (listener)
        listener->OnImagePlayerFinished(this);
    ShowCurrentRecord();
}

} // namespace Zuvo
