#pragma once
// A close-up: an enlarged view of a part of a location, opened over the location scene under a
// half-dark veil. It builds its objects from the close-up's own description inside the owning
// scene, draws a square or circular frame with an exit button around the widest of them, and closes
// when the player clicks the veil or the exit button, or when the game closes it. The location keeps
// a stack of open close-ups; the close-up's catchers report through the scene's close-up callbacks.

#include "objects/LeftClickListener.h"
#include "objects/Sprite.h"
#include "scene/ObjectDescription.h"

#include <map>
#include <string>
#include <vector>

namespace Zuvo {

class AnimSprite;
class MagicParticleEffect_ext;
class MotionCatcher;
class MovieObj;
class TextML;
class VertexAnimObj;

class CloseUpLoaderBase : public Sprite, public LeftClickListener {
public:
    // The close-up's own timers: the one that closes it, and the one right after the build.
    static constexpr int kCloseTimer = -2000;
    static constexpr int kOpenedTimer = 0;
    // The content's drawing order within its layer: this less the element's layer, so that a lower
    // layer draws on top.
    static constexpr int kContentDepthBase = 20000;

    // Left, top, width, height of the close-up's main picture.
    struct ContentRect {
        float left = 0.0f;
        float top = 0.0f;
        float width = 0.0f;
        float height = 0.0f;
    };

    // A click on the exit button counts as a click on the veil; the button shows while hovered
    // (square frames only).
    class ExitBtnListener : public ObjMouseListener {
    public:
        explicit ExitBtnListener(CloseUpLoaderBase& closeUp) : closeUp_(closeUp) {}
        void OnMouseDown(BaseGameObj* object, float x, float y, int button, int clickCount) override;
        void OnMouseEnter(BaseGameObj* object) override;
        void OnMouseLeave(BaseGameObj* object) override;

    private:
        CloseUpLoaderBase& closeUp_;
    };

    // Becomes the location's current close-up.
    explicit CloseUpLoaderBase(ZuvoScene* owner);

    // Called once right after construction. The frame type is "square", "circleBig",
    // "circleMiddle" or "circleSmall"; a note close-up has no frame.
    virtual void Build(const std::string& closeUpId, int layer, int gui, bool note, std::string frameType);
    // An item was taken in the close-up; the location hears of it.
    virtual void OnItemTaken(BaseGameObj* object, const std::u16string& item);
    void OnTimer(int timerId) override;
    // Only a click on the veil itself closes the close-up.
    void OnLeftButtonDown(BaseGameObj* object, float x, float y) override;

    // Leaves the scene's stack, fades out and goes 0.28 s later with everything it built; the
    // location hears of it. Only the first call closes.
    static void Close(CloseUpLoaderBase* closeUp);
    // Leaves the scene's stack at once and closes after the delay on its own clock.
    static void CloseAfter(CloseUpLoaderBase* closeUp, float delay);
    // Once per close-up: the location's last open close-up is dropped and the one below is open.
    static void PopFromScene(CloseUpLoaderBase* closeUp);
    // Moves one of a close-up's objects to another layer of its description. The content shares the
    // opener's drawing layer, so a description layer is a place in its depth order, not a scene layer.
    static void SetContentLayer(BaseGameObj* object, int descriptionLayer);

    // ---- The close-up's own objects by id ----
    BaseGameObj* FindObject(const std::string& id) const;
    MotionCatcher* FindMotionCatcher(const std::string& id) const;
    AnimSprite* FindAnimSprite(const std::string& id) const;
    VertexAnimObj* FindVertexAnimObj(const std::string& id) const;
    MovieObj* FindMovieObj(const std::string& id) const;
    TextML* FindTextML(const std::string& id) const;
    MagicParticleEffect_ext* FindParticleEffect(const std::string& id) const;
    void ShowObject(const std::string& id, float fade);
    void HideObject(const std::string& id, float fade);
    void EnableCatcher(const std::string& id);
    void DisableCatcher(const std::string& id);
    void PlayMovie(const std::string& id, float fade);
    float PlayVertexAnimation(const std::string& id, float fade);
    void ShowVertexAnimationFirstFrame(const std::string& id, float fade);
    void ShowVertexAnimationLastFrame(const std::string& id, float fade);
    void StartParticleEffect(const std::string& id, float seconds);

    // An object that goes when the close-up closes.
    void SetExtraObject(BaseGameObj* object) { extraObject_ = object; }

    const std::string& GetCloseUpId() const { return closeUpId_; }
    const ContentRect& GetContentRect() const { return content_; }
    const std::vector<Sprite*>& GetFrameSprites() const { return frameSprites_; }
    const std::vector<std::string>& GetIds() const { return ids_; }
    bool IsNote() const { return note_; }
    bool HasCircularFrame() const { return circularFrame_; }
    bool IsClosing() const { return closing_; }
    bool IsPopped() const { return popped_; }

private:
    template <class T>
    T* FindTyped(const std::string& id) const
    {
        return dynamic_cast<T*>(FindObject(id));
    }
    BaseGameObj* BuildRecord(const ObjectDescription& record, int layer, int gui);
    void MeasureContent(const std::vector<ObjectDescription>& records);
    Sprite* AddFramePiece(const char16_t* image, int frame, float px, float py, float w, float h, int layer, int gui);
    void BuildSquareFrame(int layer, int gui);
    void BuildCircularFrame(int kind, int layer, int gui);
    void AddExitButton(const char16_t* image, float px, float py, float w, float h, int layer, int gui);
    BaseGameObj* FindCompanion(const std::string& id) const;
    void ReportMissing(const std::string& what) const;

    bool note_ = false;
    std::vector<Sprite*> frameSprites_; // owned by the scene
    ContentRect content_;
    ExitBtnListener exitButtonListener_{*this};
    std::map<std::string, ObjectDescription> descriptions_;
    std::map<std::string, BaseGameObj*> objects_; // owned by the scene
    std::vector<std::string> ids_;
    std::string closeUpId_;
    bool circularFrame_ = false;
    bool closing_ = false;
    bool popped_ = false;
    BaseGameObj* extraObject_ = nullptr; // owned by the scene
};

} // namespace Zuvo
