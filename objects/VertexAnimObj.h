#pragma once
// The scene object that shows a vertex animation: a frame counter that advances at the animation's
// frame rate, forward or backward, looped or once, the current frame drawn as a textured mesh
// through an orthographic stage, and markers: invisible scene objects that follow the animation's
// marker tracks, carry attached objects and switch on and off as a track's marker id changes.

#include "objects/BaseGameObj.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Zuvo {

class MagicParticleEffect;
class VertexAnimObjListener;
class ZuvoImage;
struct VertexAnimationEntry;

class VertexAnimObj : public BaseGameObj {
public:
    // A point that follows one of the animation's tracks while its marker id is present there. It
    // lives in the scene, which owns it; the object that made it only keeps it in its list.
    class Marker : public BaseGameObj {
    public:
        static constexpr float kSize = 10.0f;

        Marker(ZuvoScene* owner, VertexAnimObj* ownerObject, int id);
        ~Marker() override;

        // The effect, when one is set, starts when the marker switches on and stops at once when
        // it switches off.
        void StartEffect();
        void StopEffect();
        bool IsOn() const { return track >= 0; }

        MagicParticleEffect* effect = nullptr; // not owned
        // The track followed while on; -1 while off.
        int32_t track = -1;
        VertexAnimObj* owner;
        int32_t markerId;
    };

    // The marker id the game gives its one special marker.
    static constexpr int kSpecialMarkerId = -210;

    explicit VertexAnimObj(ZuvoScene* owner);
    // The markers stay in the scene; they forget this object.
    ~VertexAnimObj() override;

    void Update(float clock) override;
    void Draw(Graphics* g) override;
    // A play that is not looped reached its end.
    virtual void OnAnimationFinished() {}
    virtual void OnMarkerActivated(int id, VertexAnimObj* object, int atFrame) {}
    virtual void OnMarkerDeactivated(int id, VertexAnimObj* object, int atFrame) {}

    // Looks the animation up; its frame rate and texture are taken by the next play.
    void SetVertexAnimatiobName(const std::u16string& name);
    // Plays the name set before from the frame.
    void PlayAnimation(float startFrame);
    void PlayAnimation(const std::u16string& name, float startFrame);
    void StopAnimation(bool rewind);
    void SetListener(VertexAnimObjListener* newListener) { listener = newListener; }
    // Seconds of one play: the animation's frames at the frame rate.
    float GetDuration() const;
    std::u16string GetAnimationName() const { return animationName; }
    // A marker for the id, off, in the scene; the object, when given, is attached to it and
    // removed with it.
    Marker* AddMarker(int id, BaseGameObj* object);
    // The first marker of the special id, or null.
    Marker* FindMarker210() const;

    VertexAnimationEntry* animation = nullptr; // not owned
    ZuvoImage* texture = nullptr;              // not owned
    std::u16string animationName;
    float frame = 0.0f;
    bool looped = false;
    bool playing = false;
    float fps = 0.0f;
    bool reverse = false;
    // Wrap mode of the texture while drawing: repeat.
    int32_t textureWrap = 1;
    VertexAnimObjListener* listener = nullptr; // not owned
    // The whole frame at the previous marker update.
    int32_t previousFrame = 0;
    bool markersEnabled = true;
    std::vector<Marker*> markers;

protected:
    void UpdateMarkers(float atFrame);
    // Every marker of the id that is off starts following the track at the frame.
    void ActivateMarkers(int id, int trackIndex, int atFrame);
    void DeactivateMarkers(int id, int atFrame);

private:
    void ForgetMarker(Marker* marker);
    // The marker id of the track at a frame (its z truncated toward zero).
    int TrackId(int trackIndex, int atFrame) const;
    void PlaceOnTrack(Marker* marker, int trackIndex, int atFrame);
    void DrawMesh(Graphics* g);
};

} // namespace Zuvo
