/*
 * Drives a vertex animation on screen. Each update advances the frame by a fixed step at the
 * entry's frame rate, then wraps or stops at either end. It then walks the frames passed since the
 * last update, so markers switch on where their id appears on a track and off where it leaves,
 * calling the virtual hooks and the listener. Drawing builds an orthographic stage from the scene
 * camera and draws the current frame of the shared mesh, undoing its settings afterwards. Markers
 * and this object point at each other, and each destructor cuts its own side of that link.
 */
#include "objects/VertexAnimObj.h"

#include "app/ZuvoAppBase.h"
#include "gfx/Graphics.h"
#include "gfx/MatrixFunctions.h"
#include "gfx/ZuvoImage.h"
#include "objects/KStage.h"
#include "objects/MagicParticleEffect.h"
#include "objects/VertexAnimObjListener.h"
#include "objects/VertexAnimationData.h"
#include "objects/VertexAnimationManager.h"
#include "render/KGraphic.h"
#include "render/KWindow.h"
#include "scene/ZuvoScene.h"

#include <algorithm>
#include <cmath>

namespace Zuvo {
namespace {

constexpr float kStepSeconds = 0.01f;
constexpr float kPi = 3.14159f;
// The mesh's depth range in front of and behind the eye.
constexpr float kNearZ = -100.0f;
constexpr float kFarZ = 100.0f;
// The blend mode put back on the shared picture once drawing is done.
constexpr int kBlendNormal = 1;

// Maps a colour channel from 0..255 to the 0..1 that lighting and the alpha multiplier take; 128
// gives about 0.502.
float Unit(int channel)
{
    return static_cast<float>(channel) / 255.0f;
}

} // namespace

// ---- Markers ----

VertexAnimObj::Marker::Marker(ZuvoScene* owner, VertexAnimObj* ownerObject, int id)
    : BaseGameObj(owner), owner(ownerObject), markerId(id)
{
    typeName = u"VertexAnimObj::Marker";
    SetSize(kSize, kSize);
}

// The marker unlinks itself so the owner's list never holds a destroyed marker; owner is null once
// the object itself has gone.
VertexAnimObj::Marker::~Marker()
{
    if (owner)
        owner->ForgetMarker(this);
}

void VertexAnimObj::Marker::StartEffect()
{
    if (effect)
        effect->Start();
}

void VertexAnimObj::Marker::StopEffect()
{
    if (effect)
        effect->Stop(true);
}

// ---- The object ----

VertexAnimObj::VertexAnimObj(ZuvoScene* owner) : BaseGameObj(owner)
{
    typeName = u"VertexAnimObj";
    // The mesh may reach outside the object's box.
    cullOffscreen = false;
}

// Markers belong to the scene and may outlive this object; nulling their owner keeps their
// destructors from calling back into it.
VertexAnimObj::~VertexAnimObj()
{
    for (Marker* marker : markers)
        marker->owner = nullptr;
}

void VertexAnimObj::ForgetMarker(Marker* marker)
{
    std::erase(markers, marker);
}

// Only the entry is set here; the texture and fps wait for PlayAnimation, and a failed lookup
// still stores the name.
void VertexAnimObj::SetVertexAnimatiobName(const std::u16string& name)
{
    animationName = name;
    VertexAnimationManager* manager = GetVertexAnimationManager();
    animation = manager ? manager->GetAnimation(name) : nullptr;
    if (!animation)
        ShowError("VertexAnimObj: wrong animationName !!!");
}

void VertexAnimObj::PlayAnimation(float startFrame)
{
    if (animationName.empty()) {
        ShowError("No animation name set, silly. Use PlayAnimation(animName) or SetVertexAnimatiobName(name) before!");
        return;
    }
    // A copy is passed, so the other overload's parameter does not refer to the member it assigns.
    PlayAnimation(std::u16string(animationName), startFrame);
}

void VertexAnimObj::PlayAnimation(const std::u16string& name, float startFrame)
{
    VertexAnimationManager* manager = GetVertexAnimationManager();
    VertexAnimationEntry* found = manager ? manager->GetAnimation(name) : nullptr;
    // An unknown name leaves the object as it was, including any play already running.
    if (!found)
        return;
    animationName = name;
    animation = found;
    texture = found->texture;
    // Playing goes on without a texture; Draw shows nothing until one is set.
    if (!texture)
        ShowError("VertexAnimObj: wrong texture Name!!!");
    fps = static_cast<float>(found->fps);
    playing = true;
    // The start frame is not checked here; UpdateMarkers clamps it for its own walk.
    frame = startFrame;
}

void VertexAnimObj::StopAnimation(bool rewind)
{
    playing = false;
    if (rewind)
        frame = 0.0f;
}

float VertexAnimObj::GetDuration() const
{
    const int frames = animation ? animation->frameCount : 0;
    // For example, 50 frames at 25 fps give 2 seconds; no animation or a zero frame rate gives 0.
    return fps > 0.0f ? static_cast<float>(frames) / fps : 0.0f;
}

VertexAnimObj::Marker* VertexAnimObj::AddMarker(int id, BaseGameObj* object)
{
    // The scene takes the marker over; the list only records it so the marker walk and
    // FindMarker210 can find it.
    auto* marker = new Marker(scene, this, id);
    scene->AddToRender(marker, 0);
    if (object)
        object->AttachTo(marker, false, true, false, true, 0.0f, 0.0f);
    markers.push_back(marker);
    return marker;
}

VertexAnimObj::Marker* VertexAnimObj::FindMarker210() const
{
    // Only the first marker with the special id is returned, even when there are several.
    for (Marker* marker : markers)
        if (marker->markerId == kSpecialMarkerId)
            return marker;
    return nullptr;
}

// ---- Playback ----

void VertexAnimObj::Update(float clock)
{
    BaseGameObj::Update(clock);
    // An animation whose file could not be read has no frames to play.
    if (!playing || !animation || animation->frameCount < 1)
        return;
    // Playback runs from frame 0 to the last frame index, so a 10-frame animation spans 0..9.
    const auto last = static_cast<float>(animation->frameCount - 1);
    bool finished = false;
    if (!reverse) {
        frame += fps * kStepSeconds;
        if (frame >= last) {
            // Looping forward jumps straight back to 0 and sets previousFrame to match, so the
            // marker walk does not run backwards across the jump and its frame-0 case switches on
            // the first frame's markers again.
            if (looped) {
                previousFrame = 0;
                frame = 0.0f;
            } else {
                frame = last;
                finished = true;
            }
        }
    } else {
        frame -= fps * kStepSeconds;
        if (frame < 0.0f) {
            if (looped) {
                // Looping backward does the mirror image: it jumps to the last frame with
                // previousFrame matching.
                previousFrame = animation->frameCount - 1;
                frame = last;
            } else {
                frame = 0.0f;
                finished = true;
            }
        }
    }
    // The finish hooks run before the markers are updated, and they already see the end frame.
    if (finished) {
        playing = false;
        OnAnimationFinished();
        if (listener)
            listener->OnVaoFinished(this);
    }
    // Markers are updated on every playing step, the final one included, and the listener's frame
    // call comes last.
    UpdateMarkers(frame);
    if (listener)
        listener->OnVaoFrame(this, frame);
}

int VertexAnimObj::TrackId(int trackIndex, int atFrame) const
{
    // Converting a float outside int's range is undefined, so z is clamped first; truncation then
    // yields the stored id, for example -150.0 gives -150.
    constexpr float kLimit = 2.0e9f;
    const float z = animation->tracks[static_cast<size_t>(trackIndex)][static_cast<size_t>(atFrame)].z;
    return static_cast<int>(std::trunc(std::clamp(z, -kLimit, kLimit)));
}

// Track points have y upwards from the object's centre.
void VertexAnimObj::PlaceOnTrack(Marker* marker, int trackIndex, int atFrame)
{
    const KVector3& point = animation->tracks[static_cast<size_t>(trackIndex)][static_cast<size_t>(atFrame)];
    // A track point (5, 20) on an object at (100, 100) puts the marker at (105, 80).
    marker->SetPos(x + point.x, y - point.y);
}

void VertexAnimObj::UpdateMarkers(float atFrame)
{
    // Without frames there is no track point to read, so nothing moves and previousFrame stays as
    // it is.
    if (!markersEnabled || !animation || animation->frameCount < 1)
        return;
    const int last = animation->frameCount - 1;
    // Frames set from outside (a start frame, another animation) are kept within this one's.
    const int end = std::clamp(static_cast<int>(std::trunc(std::clamp(atFrame, 0.0f, static_cast<float>(last)))), 0, last);
    // previousFrame may come from another animation with more frames, so it is clamped as well.
    const int prev = std::clamp(previousFrame, 0, last);
    // Track points with ids below kNoMarkerBelow hold no marker, so the edge checks and the walk
    // never switch them off.
    const auto present = [](int id) { return id >= kNoMarkerBelow; };
    for (int t = 0; t < static_cast<int>(animation->tracks.size()); ++t) {
        // Every marker that follows this track moves to the current frame before any switching
        // happens.
        for (Marker* marker : std::vector<Marker*>(markers))
            if (marker->track == t)
                PlaceOnTrack(marker, t, end);
        // A previous frame at 0 going forward, or at the last frame going backward, switches on
        // the id found there, because the walk below only reacts to changes between frames. At 0
        // going backward, or at the last frame going forward, that id is switched off.
        if (prev == 0 && !reverse && present(TrackId(t, 0)))
            ActivateMarkers(TrackId(t, 0), t, end);
        if (prev == last && reverse && present(TrackId(t, last)))
            ActivateMarkers(TrackId(t, last), t, end);
        if (prev == 0 && reverse && present(TrackId(t, 0)))
            DeactivateMarkers(TrackId(t, 0), end);
        if (prev == last && !reverse && present(TrackId(t, last)))
            DeactivateMarkers(TrackId(t, last), end);
        // Every frame between the previous and the current one is visited, so an id held for less
        // than one step still switches on and off. Example going forward: prev 3, end 6, ids -150,
        // -150, -200, -200 for frames 3 to 6. At frame 5 the id changes, so -150 goes off at frame
        // 4 and -200 comes on at frame 5.
        if (!reverse) {
            for (int j = prev + 1; j <= end; ++j) {
                if (TrackId(t, j) == TrackId(t, j - 1))
                    continue;
                if (present(TrackId(t, j - 1)))
                    DeactivateMarkers(TrackId(t, j - 1), j - 1);
                ActivateMarkers(TrackId(t, j), t, j);
            }
        } else {
            for (int j = prev - 1; j >= end; --j) {
                if (TrackId(t, j) == TrackId(t, j + 1))
                    continue;
                if (present(TrackId(t, j + 1)))
                    DeactivateMarkers(TrackId(t, j + 1), j + 1);
                ActivateMarkers(TrackId(t, j), t, j);
            }
        }
    }
    // The next walk starts after this frame; Update overwrites it only when a loop wraps.
    previousFrame = end;
}

// The hooks may add or remove markers; the walk goes over the list as it was.
void VertexAnimObj::ActivateMarkers(int id, int trackIndex, int atFrame)
{
    for (Marker* marker : std::vector<Marker*>(markers)) {
        // Markers that are already on are skipped, so an id met again does not restart effects or
        // repeat the hooks.
        if (marker->markerId != id || marker->IsOn())
            continue;
        PlaceOnTrack(marker, trackIndex, atFrame);
        // Setting track makes IsOn true, and UpdateMarkers moves the marker with this track from
        // now on.
        marker->track = trackIndex;
        marker->StartEffect();
        OnMarkerActivated(id, this, atFrame);
        if (listener)
            listener->OnVaoMarkerEnter(this, marker, id, atFrame);
    }
}

void VertexAnimObj::DeactivateMarkers(int id, int atFrame)
{
    for (Marker* marker : std::vector<Marker*>(markers)) {
        if (marker->markerId != id || !marker->IsOn())
            continue;
        // -1 switches the marker off; it stays where it was last placed.
        marker->track = -1;
        marker->StopEffect();
        OnMarkerDeactivated(id, this, atFrame);
        if (listener)
            listener->OnVaoMarkerLeave(this, marker, id, atFrame);
    }
}

// ---- Drawing ----

void VertexAnimObj::Draw(Graphics* g)
{
    // Hidden or fully transparent objects draw nothing, and neither do entries without a model
    // because their file could not be read.
    if (!animation || !texture || !visible || color.alpha == 0 || !animation->model)
        return;
    // This size test guards the divisions by sizeX and sizeY in DrawMesh.
    if (!(animation->sizeX != 0.0f && animation->sizeY != 0.0f))
        return;
    // The viewport flag is put back by hand after PopState.
    const bool viewportFlag = g->GetViewportFlag();
    g->PushState();
    // The stage's projection spans the clip's view, so the clip must be the viewport as well.
    if (clipEnabled)
        g->SetViewportFlag(true);
    g->PrepareTarget();
    DrawMesh(g);
    g->PopState();
    g->SetViewportFlag(viewportFlag);
}

void VertexAnimObj::DrawMesh(Graphics* g)
{
    KWindow* window = gApp ? gApp->GetWindow() : nullptr;
    KGraphic* picture = texture->GetTexture();
    if (!window || !picture)
        return;
    // The view rectangle is the camera's reference area around its centre, in scene coordinates; a
    // clip rectangle narrows it.
    const SceneCamera& camera = scene->GetCamera(IsGui());
    float left = camera.centreX - camera.halfReferenceWidth;
    float top = camera.centreY - camera.halfReferenceHeight;
    float right = camera.centreX + camera.halfReferenceWidth;
    float bottom = camera.centreY + camera.halfReferenceHeight;
    if (clipEnabled) {
        // Each edge is clamped into the view, with right and bottom clamped against the already
        // clamped left and top, so width and height never go negative. A clip lying wholly outside
        // the view gives zero and nothing is drawn.
        left = std::clamp(clipRect.x, left, right);
        top = std::clamp(clipRect.y, top, bottom);
        right = std::clamp(clipRect.x + clipRect.width, left, right);
        bottom = std::clamp(clipRect.y + clipRect.height, top, bottom);
    }
    const float viewWidth = right - left;
    const float viewHeight = bottom - top;
    if (!(viewWidth > 0.0f && viewHeight > 0.0f))
        return;
    // The eye sits at the view's centre relative to the camera centre, with y flipped because the
    // mesh's y grows upwards; without a clip both offsets are 0.
    const float eyeX = (left + right) / 2.0f - camera.centreX;
    const float eyeY = camera.centreY - (top + bottom) / 2.0f;

    Matrix4 projection;
    Matrix4Orthographic(projection, viewWidth, viewHeight, kNearZ, kFarZ);
    Matrix4 view;
    Matrix4LookAt(view, {eyeX, eyeY, -1.0f}, {eyeX, eyeY, 0.0f}, {0.0f, 1.0f, 0.0f});
    Matrix4 scaling;
    // Maps the animation's size onto the object's box: an object 200 wide showing an animation 100
    // wide scales x by 2, negated when mirrored.
    Matrix4Scaling(scaling, width * (mirrorX ? -1.0f : 1.0f) / animation->sizeX,
                   height * (mirrorY ? -1.0f : 1.0f) / animation->sizeY, 0.0f);
    Matrix4 turn;
    // Degrees become radians, negated because y is flipped between the scene and the mesh.
    Matrix4RotationZ(turn, -rotation * kPi / 180.0f);
    Matrix4 translation;
    // The object's position relative to the camera centre, with y flipped again.
    Matrix4Translation(translation, x - camera.centreX, camera.centreY - y, 0.0f);
    Matrix4 world;
    // The three matrices are combined in the order scaling, turn, translation into one world
    // matrix.
    Matrix4Multiply(world, scaling, turn);
    Matrix4Multiply(world, world, translation);

    KStage stage(window);
    stage.SetProjection(projection);
    stage.SetView(view);
    KModel_ext& model = *animation->model;
    // The model and picture are shared by every object showing this animation, so every setting
    // made here is undone after drawing.
    model.SetTexture(picture, textureWrap);
    if (additive)
        picture->setBlendMode(kBlendAdditive);
    stage.EnableLighting(Unit(color.red), Unit(color.green), Unit(color.blue));
    model.SetAlphaMultiplier(Unit(color.alpha));
    // One mirror turns the triangles' winding around.
    model.SetCullMode(mirrorX == mirrorY ? KModel::kCullCounterClockwise : KModel::kCullClockwise);
    stage.Begin();
    stage.DrawModel(frame, world, &model);
    // The glow draws the same frame a second time, additively and lit white, with glowAlpha as its
    // opacity.
    if (glow) {
        picture->setBlendMode(kBlendAdditive);
        stage.EnableLighting(1.0f, 1.0f, 1.0f);
        model.SetAlphaMultiplier(Unit(glowAlpha));
        stage.DrawModel(frame, world, &model);
    }
    model.SetTexture(nullptr, textureWrap);
    stage.End();
    stage.DisableLighting();
    model.SetAlphaMultiplier(1.0f);
    picture->setBlendMode(kBlendNormal);
    window->resetWorldView();
}

} // namespace Zuvo
