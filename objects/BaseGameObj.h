#pragma once
// The base of every object that lives in a scene: identity, centre position and size, drawing layer,
// colour, visibility, timers on the clock of its layer, self-removal, tweens of colour, alpha, size,
// position and rotation, path movement, alpha pulses, attached child objects, the mapping between
// scene and local coordinates, and the hit test the scene's mouse dispatch relies on. The scene owns
// the object: it is added, removed and deleted through the scene's queues, never deleted by itself.

#include "gfx/Color.h"
#include "gfx/FPoint.h"
#include "gfx/FRect.h"
#include "gfx/Transform.h"
#include "resources/CollisionMask.h"
#include "scene/SceneTimer.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Zuvo {

class Graphics;
class ObjActionListener;
class ObjMouseListener;
class ZuvoScene;

class BaseGameObj {
public:
    explicit BaseGameObj(ZuvoScene* owner);
    // Unlinks the object from its parent and its children, whichever of them goes first.
    virtual ~BaseGameObj();
    BaseGameObj(const BaseGameObj&) = delete;
    BaseGameObj& operator=(const BaseGameObj&) = delete;

    // Keys, for objects registered with ZuvoScene::AddKeyListener.
    virtual void OnKeyChar(char16_t ch) {}
    virtual void OnKeyDown(int key) {}
    virtual void OnKeyUp(int key) {}
    // Stops a running path (unless the path itself moves the object) and re-places the children.
    virtual void SetPos(float newX, float newY);
    virtual void SetSize(float newWidth, float newHeight);
    virtual void EnableMouse(bool enable);
    // Once per 10 ms scene step with the clock the object runs on: kill time, timers, scheduled fades
    // and the alpha pulse. Subclasses call the base first.
    virtual void Update(float clock);
    // Once per drawn frame with the frame time in hundredths of a second: the tweens. Subclasses call
    // the base first.
    virtual void UpdateEffects(float frame);
    virtual void Remove();
    // The kill time: the object removes itself once its clock has run the seconds from now.
    void RemoveAfter(float seconds);
    virtual void OnAppResume() {}
    virtual void OnAppPause() {}
    virtual void Draw(Graphics* g) {}
    virtual void DrawDebug(Graphics* g) {}
    // What drawing the object changes besides pixels (a movie's progress, a text's screen size): a
    // frame that is not drawn runs it where the drawing would have; Draw runs it itself.
    virtual void PrepareDraw() {}
    virtual void OnMoveFinished() {}
    virtual void OnPathPointReached() {}
    virtual void OnTimerEvent(int timerId, const std::string& name) {}
    virtual void OnTimer(int timerId) {}
    virtual void OnRotateFinished() {}
    virtual void OnResizeFinished() {}
    virtual void OnFadeFinished() {}
    virtual void OnColorFinished() {}
    virtual void SetShade(float factor) {}
    virtual void OnAddedToScene() {}
    virtual void OnRemovedFromScene() {}
    virtual void OnSceneResized() {}
    virtual void OnEvent(std::string event) {}

    void SetPos(FPoint p) { SetPos(p.x, p.y); }
    void SetSize(FPoint s) { SetSize(s.x, s.y); }
    // guiLayer 0 puts the object on the scene's drawing layers, 1 to 4 on a GUI layer.
    void AddToScene(int gui);
    void Place(int newLayer, float newX, float newY, float newWidth, float newHeight);
    void SetLayer(int newLayer);
    void SetId(const std::string& narrowId);
    std::string GetId() const;
    void SetColor(int red, int green, int blue, int alpha);
    void SetColor(const Color& c) { SetColor(c.red, c.green, c.blue, c.alpha); }
    void SetAlpha(uint8_t alpha);
    void SetVisible(bool show);
    void SetMirror(bool horizontal, bool vertical);
    void SetGlow(bool on);
    void SetRotation(float degrees);
    // The clip rectangle is given by its centre.
    void SetClipRect(float centreX, float centreY, float clipWidth, float clipHeight);
    void SendEvent(const std::string& event);
    void SubscribeAppActivation();
    ZuvoScene* GetScene() const { return scene; }
    bool IsGui() const { return guiLayer != 0; }

    // The HUD clock for GUI layer 4, the running clock for GUI layers 1 to 3 and objects that run in
    // the pause, the game clock otherwise.
    float GetTime() const;
    void SetTimer(float seconds, int timerId);
    void SetTimer(float seconds, const std::string& name);
    // The first pending timer with the id goes at the next Update.
    bool KillTimer(int timerId);
    bool KillTimerNow(int timerId);
    // Every timer pending now goes at the next Update; timers set afterwards survive.
    bool KillAllTimers();

    // Null changes nothing.
    void SetMouseListener(ObjMouseListener* listener);
    bool IsMouseEnabled() const;
    void SetHoverPriority(bool priority);

    // Called by the scene's draw for each object of a layer with the scene's view rectangle.
    void DrawInScene(Graphics* g, const FRect& view);
    // DrawInScene without the pixels: the screen geometry and PrepareDraw of an object it would draw.
    void PrepareInScene(const FRect& view);
    // The screen geometry: centre, size and axis-aligned box through the object's camera.
    void UpdateBounds();
    FPoint GetScreenPos() const { return {screenX, screenY}; }
    FPoint GetScreenSize() const { return {screenWidth, screenHeight}; }

    // Tweens; durations in seconds, easing types 0 to 6 (above 6 the start value holds).
    void FadeTo(int alpha, float seconds, int easing);
    void FadeToDelayed(float delay, int alpha, float seconds);
    // Red, green and blue only; the alpha argument is ignored, so a fade may run meanwhile.
    void ColorTo(int red, int green, int blue, int alpha, float seconds);
    void MoveTo(int easing, float seconds, float targetX, float targetY);
    void ResizeTo(float seconds, int easing, float targetWidth, float targetHeight);
    void RotateTo(float degrees, float seconds, int easing);
    void StartPulse(uint8_t alphaA, uint8_t alphaB, float frequency, float chirp);
    // Queues a path point with its speed in scene units per frame unit; returns the leg's seconds.
    float MoveWithSpeed(float speed, bool clearPath, float targetX, float targetY);
    // From a unit direction vector: heading in degrees and the keypad-style direction code.
    void SetMoveDirection(float dx, float dy);

    // False for a null parent, an object that already has a parent, or a parent that is the object
    // itself or one of its descendants.
    bool AttachTo(BaseGameObj* newParent, bool inheritRot, bool inheritMirrorVis, bool inheritCol,
                  bool removeWithItsParent, float rx, float ry);
    bool AttachToSnapped(BaseGameObj* newParent, float rx, float ry, bool inheritRot, bool inheritMirrorVis,
                         bool inheritCol);
    void Detach();
    static void PlaceChild(BaseGameObj* parentObject, BaseGameObj* child);
    // Moves a local point onto a whole pixel of this object.
    FPoint SnapToPixel(float u, float v) const;

    FPoint WorldToLocal(float px, float py) const;
    FPoint LocalToWorld(float u, float v) const;
    static FPoint WorldToLocal(const BaseGameObj* object, FPoint p) { return object->WorldToLocal(p.x, p.y); }
    static FPoint LocalToWorld(const BaseGameObj* object, FPoint p) { return object->LocalToWorld(p.x, p.y); }
    bool ContainsPoint(float px, float py) const;
    // Screen point for the box test, scene point for the shape test.
    bool HitTest(int sx, int sy, float px, float py, bool useMidpoint) const;
    static bool PointInPolygon(const std::vector<FPoint>& points, float px, float py);
    // Comma-separated numbers taken in pairs; an odd count drops the last one and shows an error.
    static void ParsePolygon(std::vector<FPoint>& points, const std::string& text);

    // Error boxes: caption "Err" for narrow texts, "Error!!!" for wide ones.
    static void ShowError(const std::string& text);
    static void ShowErrorW(const std::u16string& text);

    // ---- State (read by the scene and by owners; owners set some of it directly). ----
    ZuvoScene* const scene;
    int32_t moveDirection = 0;
    // Cleared: the drawing context's clip flag is cleared while the object draws clipped.
    bool contextClipFlag = true;
    std::u16string typeName = u"BGO";
    std::u16string id;
    float x = 0.0f;
    float y = 0.0f;
    float width = 50.0f;
    float height = 50.0f;
    float halfWidth = 25.0f;
    float halfHeight = 25.0f;
    int32_t layer = 0;
    int32_t depthKey = 10000;
    Color color{255, 255, 255, 255};
    bool visible = true;
    float rotation = 0.0f;
    float rotationSin = 0.0f;
    float rotationCos = 1.0f;
    bool rotateAboutCentre = true;
    float pivotX = 0.0f;
    float pivotY = 0.0f;
    bool mouseEnabled = false;
    Transform drawTransform;
    float screenX = 0.0f;
    float screenY = 0.0f;
    float screenWidth = 0.0f;
    float screenHeight = 0.0f;
    float screenHalfWidth = 0.0f;
    float screenHalfHeight = 0.0f;
    FRect screenBounds{0.0f, 0.0f, 50.0f, 50.0f};
    bool cullOffscreen = true;
    bool inLayers = false;
    bool hovered = false;
    bool mirrorX = false;
    bool mirrorY = false;
    int32_t guiLayer = 0;
    int32_t lastGuiLayer = -1;
    int32_t tag = -1;
    bool glow = false;
    uint8_t glowAlpha = 96;
    bool hoverPriority = false;
    bool additive = false;
    bool clipEnabled = false;
    FRect clipRect;
    bool keyListener = false;
    ObjMouseListener* mouseListener = nullptr; // not owned
    bool killTimeSet = false;
    float killTime = 0.0f;
    bool updateInPause = false;
    int32_t killAllCount = 0;
    SceneTimerList timers;
    std::vector<int> pendingKillIds;
    bool inRender = false;
    bool addPending = false;
    bool removePending = false;
    bool removed = false;
    float heading = 0.0f;

    // Attachment.
    float relX = 0.0f;
    float relY = 0.0f;
    BaseGameObj* parent = nullptr;       // not owned
    std::vector<BaseGameObj*> children; // not owned
    bool inheritRotation = false;
    bool inheritMirrorVisibility = false; // mirroring, visibility and glow
    bool inheritColor = false;
    bool inheritAlphaOnly = false;
    bool followXOnly = false;
    bool disabled = false;
    bool removeWithParent = false;

    // Hit shape, in local units.
    std::vector<FPoint> customPolygon;
    // Shared with the image or atlas cell resource it came from; kept when that resource goes.
    CollisionMaskRef collisionMask;
    std::vector<FPoint> defaultPolygon{{-1.0f, -1.0f}, {1.0f, -1.0f}, {1.0f, 1.0f}, {-1.0f, 1.0f}};

    // Tweens.
    struct ScheduledFade {
        float due = 0.0f;
        uint8_t alpha = 0;
        float seconds = 0.0f;
    };
    float secondsPerFrameUnit = 0.01f;
    FPoint pathTarget;
    float pathSpeed = 0.0f;
    FPoint velocity;
    std::vector<FPoint> pathPoints;
    std::vector<float> pathSpeeds;
    bool pathMoving = false;
    bool pathDriven = false;
    std::vector<ScheduledFade> scheduledFades;
    Color colorFrom;
    Color colorTo;
    float colorElapsed = 0.0f;
    float colorDuration = 0.0f;
    bool colorTweening = false;
    uint8_t fadeFrom = 0;
    uint8_t fadeTo = 0;
    float fadeElapsed = 0.0f;
    float fadeDuration = 0.0f;
    int32_t fadeEasing = 0;
    bool fading = false;
    uint8_t pulseAlphaA = 0;
    uint8_t pulseAlphaB = 0;
    float pulseFrequency = 0.0f;
    float pulseStart = 0.0f;
    float pulseChirp = 0.0f;
    bool pulsing = false;
    float resizeElapsed = 0.0f;
    float resizeDuration = 0.0f;
    int32_t resizeEasing = 0;
    FPoint resizeFrom;
    FPoint resizeTo;
    bool resizing = false;
    ObjActionListener* actionListener = nullptr; // not owned
    FPoint moveFrom;
    FPoint moveTo;
    bool moving = false;
    float moveElapsed = 0.0f;
    float moveDuration = 0.0f;
    int32_t moveEasingX = 0;
    int32_t moveEasingY = 0;
    float rotateFrom = 0.0f;
    float rotateTo = 0.0f;
    bool rotating = false;
    float rotateElapsed = 0.0f;
    float rotateDuration = 0.0f;
    int32_t rotateEasing = 0;
    float spin = 0.0f; // degrees per frame unit while no rotate tween runs

    // Kept by the scene: the object its insertion is placed before (or after), and its serial.
    BaseGameObj* insertAnchor = nullptr;
    bool insertAfterAnchor = false;
    int32_t insertionSerial = 0;

private:
    // Not removed, and not among the objects the scene hides.
    bool ShownInScene() const;
    // Outside the view only when it is culled there.
    bool InView(const FRect& view) const;
    // Progress t of a tween; a zero duration shows the start once and then ends.
    static float TweenProgress(float elapsed, float duration);
    static bool TweenEnded(float t);
    // A running step applies the value at its progress and returns false; the end returns true.
    template <class Apply>
    bool StepTween(float& elapsed, float duration, float frame, Apply apply);
    void EndTween(bool& running, void (BaseGameObj::*hook)(), void (ObjActionListener::*listenerHook)(BaseGameObj*));
    void StepColor(float frame);
    void StepFade(float frame);
    void StepPath(float frame);
    void StepResize(float frame);
    void StepMove(float frame);
    void StepRotate(float frame);
    void StopPath();
    float LegSeconds(FPoint from, FPoint to, float speed) const;
    void AimPathAt(FPoint target, float speed);
    void RemoveChildrenWithParent();
    void ReplaceChildren();
    bool IsDescendant(const BaseGameObj* candidate) const;
    void FireDueTimer(float clock);
    FPoint ToScreen(float sx, float sy) const;
};

} // namespace Zuvo
