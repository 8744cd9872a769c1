/*
 * Builds a developer panel that lists hint records, and gives each record a pulsing numbered tag
 * with a cross at the record's point. Refresh drives everything in order: it clears the previous
 * texts, asks the subclass for the last hint and the records, and puts the current scene's records
 * first. It then writes one line and one tag per record, sizes the panel to the widest line and
 * finally spreads the tags around their crosses. Every tag also enters a file-wide list that the
 * layout walks, so the tags of all viewers are laid out together.
 */
#include "hud/devtools/HintCheatViewBase.h"

#include "app/TextTools.h"
#include "gfx/Graphics.h"
#include "scene/ZuvoScene.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Zuvo {
namespace {

// Each HintCursor's constructor adds itself here and its Remove or destructor takes it out;
// LayOutHintTags places every tag listed here.
std::vector<HintCheatViewBase::HintCursor*> liveHintTags;
// Each new tag starts its pulse at this value and moves it on by 4, so the first tags start at 0,
// 4 and 8.
float nextLabelPhase = 0.0f;

constexpr float kLabelPhaseStep = 4.0f;
constexpr float kPanelMargin = 40.0f;
constexpr float kLineBoxWidth = 500.0f;
constexpr float kLineBoxHeight = 10.0f;
constexpr float kTagFontSize = 26.0f;
constexpr float kTagHeight = 20.0f;
constexpr float kCrossSize = 20.0f;
// Angles are in degrees, with cos for x and sin for y: the first tag sits at 180, at lower x than
// its cross, and each following tag turns 30 more.
constexpr float kFirstTagAngle = 180.0f;
constexpr float kTagAngleStep = 30.0f;
constexpr float kFirstTagDistance = 20.0f;
constexpr float kTagPush = 10.0f;
// The layout gives up after the pass in which a pushed tag passes this distance, so tags may still
// overlap then.
constexpr float kTagLastDistance = 100.0f;
constexpr Color kOwnSceneColour{0, 255, 0, 255};
constexpr Color kOtherSceneColour{255, 255, 255, 170};
// Alpha for the line of a current-scene record that has no point in the open close-up.
constexpr uint8_t kOwnSceneWithoutPointAlpha = 160;

std::u16string Decimal(int value)
{
    return WidenString(std::to_string(value));
}

std::u16string Line(const HintObjInfo& info)
{
    return u"(" + Decimal(info.id) + u")    [" + info.scene + u"]    " + info.key;
}

// Truncates |sin(speed·phase)|·255 into 0..255; for example, phase 0.25 at speed 2 gives sin 0.5 ≈
// 0.479, so alpha 122.
uint8_t PulseAlpha(float phase, float speed)
{
    return static_cast<uint8_t>(std::fabs(std::sin(speed * phase)) * 255.0f);
}

// Boxes touching at an edge count as touching.
bool Touch(const BaseGameObj& a, const BaseGameObj& b)
{
    // Positions are centres, so two boxes touch when their centres are no further apart than the
    // sum of the half sizes on both axes: centres 30 apart with half widths 15 and 15 still touch.
    return std::fabs(a.x - b.x) <= a.halfWidth + b.halfWidth && std::fabs(a.y - b.y) <= a.halfHeight + b.halfHeight;
}

} // namespace

HintCheatViewBase::HintCheatViewBase(ZuvoScene* scene) : AnimSprite(scene) {}

const std::vector<HintCheatViewBase::HintCursor*>& HintCheatViewBase::GetLiveHintTags()
{
    return liveHintTags;
}

float HintCheatViewBase::GetNextLabelPhase()
{
    return nextLabelPhase;
}

// Refreshes at once so that the lines' dimming and the tags' points follow the new close-up; an
// empty id goes back to the scene's own points.
void HintCheatViewBase::SetOpenCloseUpId(const std::u16string& closeUpId)
{
    openCloseUpId = closeUpId;
    Refresh();
}

void HintCheatViewBase::ClearLabels()
{
    // Remove is virtual, so a HintCursor among the labels also takes its cross away and leaves the
    // live tag list before the next layout.
    for (Text* label : labels)
        label->Remove();
    labels.clear();
}

Text* HintCheatViewBase::AddLabel(const std::u16string& line, float lineX, float lineY)
{
    auto* label = new Text(scene);
    scene->AddToRender(label, guiLayer);
    StyleLabel(label);
    label->alignment = Text::kAlignLeft;
    label->SetSize(kLineBoxWidth, kLineBoxHeight);
    label->SetText(line);
    // SetPos places the centre, so the box's left edge lands on lineX: at kLineX 148 the centre x
    // is 398, and a lineY of 20 gives a centre y of 25.
    label->SetPos(lineX + kLineBoxWidth / 2.0f, lineY + kLineBoxHeight / 2.0f);
    labels.push_back(label);
    return label;
}

void HintCheatViewBase::SortHintsByScene(std::vector<HintObjInfo>& hints)
{
    // Compares UTF-16 code units; records of the same scene keep the order GetHints gave them.
    std::stable_sort(hints.begin(), hints.end(),
                     [](const HintObjInfo& a, const HintObjInfo& b) { return a.scene < b.scene; });
}

void HintCheatViewBase::PutCurrentSceneFirst(std::vector<HintObjInfo>& hints) const
{
    // Moves the current scene's records ahead while both groups keep the scene order from the
    // sort.
    std::stable_partition(hints.begin(), hints.end(), [this](const HintObjInfo& info) { return info.scene == currentScene; });
}

bool HintCheatViewBase::GetHintPoint(const HintObjInfo& info, FPoint* point) const
{
    FPoint found{info.x, info.y};
    // With no close-up open, every record has a point: its scene point.
    if (!openCloseUpId.empty()) {
        const auto closeUp = info.scenePoints.find(openCloseUpId);
        // A record without a point for the open close-up gets false, and *point stays as it was.
        if (closeUp == info.scenePoints.end())
            return false;
        found = closeUp->second;
    }
    if (point)
        *point = found;
    return true;
}

void HintCheatViewBase::AddHintTag(const HintObjInfo& info)
{
    const bool ownScene = info.scene == currentScene;
    // The point stays kOffScreen for a current-scene record with no point in the open close-up,
    // and for every other-scene record while a close-up is open; those tags still exist, at x
    // -5000.
    FPoint point = kOffScreen;
    if (openCloseUpId.empty())
        point = ownScene ? FPoint{info.x, info.y} : GetPointTowards(info.scene);
    else if (ownScene)
        GetHintPoint(info, &point);
    // Held in labels so that the next ClearLabels removes the tag and, through its Remove, its
    // cross.
    labels.push_back(new HintCursor(scene, this, Decimal(info.id), !ownScene, point.x, point.y));
}

void HintCheatViewBase::Refresh()
{
    // Must come first, because clearing takes the old tags out of the live list before the new
    // ones join it.
    ClearLabels();
    HintObjInfo last;
    // GetLastHint reports id -1 when there is no last hint, which selects the header's no-hint
    // text.
    GetLastHint(last);
    std::vector<HintObjInfo> hints;
    GetHints(hints);
    SortHintsByScene(hints);
    PutCurrentSceneFirst(hints);

    float widest = 0.0f;
    const auto addLine = [&](const std::u16string& line, float lineY, const Color& colour) {
        Text* label = AddLabel(line, kLineX, lineY);
        label->SetColor(colour);
        widest = std::max(widest, label->GetDrawnWidth());
    };
    addLine(last.id == -1 ? u"LATS HINT: No last hint"
                          : u"LATS HINT:    (" + Decimal(last.id) + u")    [" + last.scene + u"]    " + last.key,
            kFirstLineY, Color{255, 255, 0, 255});
    // Records start one line below the header.
    float lineY = kFirstLineY + kLineHeight;
    for (const HintObjInfo& info : hints) {
        Color colour = kOtherSceneColour;
        if (info.scene == currentScene) {
            colour = kOwnSceneColour;
            // A current-scene record drops to alpha 160 when the open close-up holds no point for
            // it.
            if (!GetHintPoint(info, nullptr))
                colour.alpha = kOwnSceneWithoutPointAlpha;
        }
        addLine(Line(info), lineY, colour);
        AddHintTag(info);
        lineY += kLineHeight;
    }
    const float panelWidth = widest + kPanelMargin;
    // One line per record plus the header, then the margin: 3 records give 20·4 + 40 = 120, and a
    // widest line of 300 gives width 340, centred at (298, 60) from corner (128, 0).
    const float panelHeight = kLineHeight * static_cast<float>(hints.size() + 1) + kPanelMargin;
    SetSize(panelWidth, panelHeight);
    SetPos(kPanelCorner.x + panelWidth / 2.0f, kPanelCorner.y + panelHeight / 2.0f);
    // Runs after every tag exists, since the layout tests each live tag against all the others.
    LayOutHintTags();
}

// First fans the tags out at distance 20 around their crosses, 30 degrees apart from 180, so the
// seventh tag sits at 360 and the eighth wraps to 30. It then repeats passes in which each tag
// touching another is pushed 10 further and placed again at once, so later tags in the same pass
// see the move. It stops after a pass that pushes nothing, or after the pass in which a tag first
// reaches 110, twenty plus nine pushes.
void HintCheatViewBase::LayOutHintTags()
{
    const auto place = [](HintCursor* tag) {
        // Converts degrees to radians and puts the tag's centre on the circle around the cross's
        // centre.
        const float radians = tag->angle * std::numbers::pi_v<float> / 180.0f;
        tag->SetPos(tag->cross->x + std::cos(radians) * tag->distance, tag->cross->y + std::sin(radians) * tag->distance);
    };
    float angle = kFirstTagAngle;
    for (HintCursor* tag : liveHintTags) {
        tag->angle = angle;
        tag->distance = kFirstTagDistance;
        place(tag);
        angle += kTagAngleStep;
        if (angle > 360.0f)
            angle -= 360.0f;
    }
    for (;;) {
        bool moved = false;
        bool farOut = false;
        for (HintCursor* tag : liveHintTags) {
            const bool touches = std::any_of(liveHintTags.begin(), liveHintTags.end(),
                                             [tag](const HintCursor* other) { return other != tag && Touch(*tag, *other); });
            if (!touches)
                continue;
            tag->distance += kTagPush;
            place(tag);
            moved = true;
            farOut = farOut || tag->distance > kTagLastDistance;
        }
        if (!moved || farOut)
            return;
    }
}

HintCheatViewBase::HintCursor::HintCursor(ZuvoScene* scene, HintCheatViewBase* viewer, const std::u16string& label,
                                          bool otherScene, float tagX, float tagY)
    : Text(scene), phase(nextLabelPhase)
{
    // Advanced after the copy, so each tag starts 4 further on than the tag before it.
    nextLabelPhase += kLabelPhaseStep;
    // Layer 0, while the panel's lines go to guiLayer.
    scene->AddToRender(this, 0);
    SetPos(tagX, tagY);
    viewer->StyleLabel(this);
    SetText(label);
    alignment = kAlignCentre;
    SetFontSize(kTagFontSize);
    SetColor(otherScene ? kOtherSceneColour : kOwnSceneColour);
    // Sized after the text and font size are set, so the box that Touch tests matches the drawn
    // label.
    SetSize(GetDrawnWidth(), kTagHeight);
    cross = new Cursor(scene, tagX, tagY);
    // Joins the live list only when fully set up.
    liveHintTags.push_back(this);
}

void HintCheatViewBase::HintCursor::UpdateEffects(float frame)
{
    Text::UpdateEffects(frame);
    // Phase grows by 0.01 per frame unit: the first tag starts at alpha 0, and the second, at
    // phase 4, gives sin 8 ≈ 0.989, so alpha 252.
    phase += frame * 0.01f;
    SetAlpha(PulseAlpha(phase, 2.0f));
}

HintCheatViewBase::HintCursor::~HintCursor()
{
    // The erase finds nothing when Remove has already taken the tag out, so both paths may run.
    liveHintTags.erase(std::remove(liveHintTags.begin(), liveHintTags.end(), this), liveHintTags.end());
}

void HintCheatViewBase::HintCursor::Remove()
{
    Text::Remove();
    if (cross) {
        cross->Remove();
        // Nulled so that a second Remove does not remove the cross again.
        cross = nullptr;
    }
    liveHintTags.erase(std::remove(liveHintTags.begin(), liveHintTags.end(), this), liveHintTags.end());
}

HintCheatViewBase::HintCursor::Cursor::Cursor(ZuvoScene* scene, float crossX, float crossY) : BaseGameObj(scene)
{
    scene->AddToRender(this, 0);
    SetPos(crossX, crossY);
    SetSize(kCrossSize, kCrossSize);
}

void HintCheatViewBase::HintCursor::Cursor::UpdateEffects(float frame)
{
    BaseGameObj::UpdateEffects(frame);
    phase += frame * 0.01f;
    // Speed 4 pulses the cross twice as fast as its tag; every cross starts at phase 0.
    SetAlpha(PulseAlpha(phase, 4.0f));
}

void HintCheatViewBase::HintCursor::Cursor::Draw(Graphics* g)
{
    g->PushState();
    // The second colour component falls as the pulse raises alpha, from 255 at alpha 0 to 0 at
    // alpha 255, while the lines stay opaque.
    g->SetColor(Color{255, 255 - color.alpha, 255, 255});
    const FPoint centre = scene->SceneToScreen(x, y, IsGui());
    const SceneCamera& camera = scene->GetCamera(IsGui());
    // Scene size times camera scale gives screen pixels: a 20-unit cross at scale 1.5 reaches 15
    // pixels to each side of its centre.
    const float halfScreenWidth = width * camera.scaleX / 2.0f;
    const float halfScreenHeight = height * camera.scaleY / 2.0f;
    const int cx = static_cast<int>(centre.x);
    const int cy = static_cast<int>(centre.y);
    g->DrawLine(static_cast<int>(centre.x - halfScreenWidth), cy, static_cast<int>(centre.x + halfScreenWidth), cy);
    g->DrawLine(cx, static_cast<int>(centre.y - halfScreenHeight), cx, static_cast<int>(centre.y + halfScreenHeight));
    g->PopState();
}

} // namespace Zuvo
