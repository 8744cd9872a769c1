/*
 * Plays animation resources on a sprite. PlayAnimation loads a resource's frame list, expanded
 * into cells, together with its loop, random-start and fps settings; Update then maps the object's
 * clock onto a cell each tick. Timing rests on startTime and duration (frame count / fps), and the
 * cell shown is frame count × elapsed / duration. Seeking therefore moves startTime back, and
 * changing the rate changes duration. A non-looped run stops on its last cell and calls
 * OnAnimationFinished once.
 */
#include "objects/AnimSprite.h"

#include "app/CrtRandom.h"
#include "app/TextTools.h"
#include "resources/ResourceManager.h"

#include <algorithm>
#include <cmath>

namespace Zuvo {

namespace {

constexpr int kRunMarker = -1;
constexpr int kRepeatMarker = -2;
// Far beyond any animation's length, yet safe to truncate to an integer.
constexpr float kFarPosition = 1e9f;

// The whole frames of a position; a position that is no number (a zero duration) counts as far past
// the end, one behind the start as the start.
int32_t WholeFrames(float position)
{
    if (std::isnan(position))
        return static_cast<int32_t>(kFarPosition);
    return static_cast<int32_t>(std::trunc(std::clamp(position, 0.0f, kFarPosition)));
}

} // namespace

AnimSprite::AnimSprite(ZuvoScene* owner) : Sprite(owner)
{
    typeName = u"AnimSprite";
}

std::vector<int> AnimSprite::ExpandFrameList(const std::vector<int>& list)
{
    std::vector<int> cells;
    for (size_t i = 0; i < list.size(); ++i) {
        const int entry = list[i];
        if (entry >= 0) {
            cells.push_back(entry);
            continue;
        }
        // A marker needs a cell before it and a number after it; a stray one is skipped.
        if (cells.empty() || i + 1 >= list.size() || list[i + 1] < 0)
            continue;
        const int from = cells.back();
        const int to = list[++i];
        // A descending run counts down: {5, -1, 2} gives 5, 4, 3, 2, and {3, -1, 3} adds nothing
        // after 3. A negative marker other than -1 or -2 still consumes the number after it but
        // adds no cells.
        if (entry == kRunMarker) {
            const int step = to >= from ? 1 : -1;
            for (int cell = from + step; cell != to + step; cell += step)
                cells.push_back(cell);
        } else if (entry == kRepeatMarker) {
            // The count includes the cell already added.
            for (int n = 1; n < to; ++n)
                cells.push_back(from);
        }
    }
    return cells;
}

void AnimSprite::SetImage(const std::u16string& newImageId, int newFrame)
{
    Sprite::SetImage(newImageId, newFrame);
    animationId.clear();
}

void AnimSprite::PlayAnimation(const std::string& animation, bool restart)
{
    PlayAnimation(WidenString(animation), restart);
}

void AnimSprite::PlayAnimation(const std::u16string& animation, bool restart)
{
    // Loading is skipped when the id is already the current one, so replaying it keeps the loaded
    // cells and any rate set by SetFps.
    if (animation != animationId) {
        const ResourceManager::AnimationRes* record = resourceManager->GetAnimation(animation);
        std::vector<int> cells;
        if (record)
            cells = ExpandFrameList(record->frames);
        // On failure the previous animation state is left untouched and playing is not set.
        if (!record || cells.empty()) {
            ShowErrorW(u"Animation - [" + animation + u"] not found!!!");
            return;
        }
        animationId = animation;
        looped = record->looped;
        randomStart = record->randomStart;
        fps = record->fps;
        frames.assign(cells.begin(), cells.end());
        // One run in seconds: 12 cells at 24 fps last 0.5 s.
        duration = static_cast<float>(FrameCount()) / fps;
        // Goes through Sprite::SetImage so that this class's override does not clear the
        // animationId set just above.
        if (!image || imageId != record->imageName)
            Sprite::SetImage(record->imageName, 0);
    }
    const float now = GetTime();
    // A restart, or any non-looped play, begins anew. A random start moves startTime back by that
    // many frame lengths, so Update continues from that cell: 10 cells over 1 s with a start at
    // cell 4 give startTime = now - 0.4.
    if (restart || !looped) {
        startTime = now;
        current = randomStart ? CrtRand() % FrameCount() : 0;
        startTime -= static_cast<float>(current) * duration / static_cast<float>(FrameCount());
    } else {
        // Without a restart a looped animation keeps its startTime. The new cell follows from the
        // time already elapsed, measured in the current frame count.
        framePosition = (now - startTime) / duration * static_cast<float>(FrameCount());
        rawIndex = WholeFrames(framePosition);
        current = rawIndex % FrameCount();
    }
    ShowCurrent();
    playing = true;
}

void AnimSprite::PlayAnimationFrom(const std::u16string& animation, int index)
{
    PlayAnimation(animation, true);
    // An out-of-range index leaves the frame the restart chose, which is 0 or a random one.
    if (index < 0 || index >= FrameCount())
        return;
    current = index;
    ShowCurrent();
    // Moves startTime back so that Update's position lands on the index: index 3 of 6 cells over
    // 1.2 s gives now - 0.6.
    startTime = GetTime() - static_cast<float>(index) * duration / static_cast<float>(FrameCount());
}

void AnimSprite::PlayAnimationForDuration(const std::u16string& animation, float seconds)
{
    PlayAnimation(animation, true);
    // The resource's rate is replaced: 8 cells over 2 s give 4 fps.
    fps = static_cast<float>(FrameCount()) / seconds;
    duration = seconds;
}

void AnimSprite::SetFps(int framesPerSecond)
{
    if (framesPerSecond <= 0)
        return;
    fps = static_cast<float>(framesPerSecond);
    duration = static_cast<float>(FrameCount()) / fps;
}

void AnimSprite::ShowCurrent()
{
    if (current >= 0 && current < FrameCount())
        SetFrame(frames[static_cast<size_t>(current)]);
}

void AnimSprite::Update(float clock)
{
    Sprite::Update(clock);
    if (!playing || frames.empty())
        return;
    // Position in frames since startTime: 10 cells over 1 s at 0.35 s give 3.5, which is cell 3.
    framePosition = static_cast<float>(FrameCount()) * (clock - startTime) / duration;
    rawIndex = WholeFrames(framePosition);
    // Past the end a looped animation wraps, so raw 13 of 10 cells shows cell 3. A non-looped one
    // stops and keeps the last cell it showed.
    if (rawIndex >= FrameCount()) {
        if (looped) {
            current = rawIndex % FrameCount();
            ShowCurrent();
        } else {
            playing = false;
            OnAnimationFinished();
        }
    } else if (rawIndex != current) {
        current = rawIndex;
        ShowCurrent();
    }
}

} // namespace Zuvo
