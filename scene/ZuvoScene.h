#pragma once
// The widget of every screen and scene. It owns the game objects added to it and keeps them in 32
// drawing layers and four GUI layers (4 is the heads-up display), updates them on three clocks,
// draws them, fires scene timers, routes keys to key listeners and dispatches the mouse to the
// objects under the pointer through two cameras. Every change to its object sets made while it
// walks its lists is queued and applied when the scene flushes its queues.

#include "app/Widget.h"
#include "gfx/FPoint.h"
#include "gfx/SharedItem.h"
#include "scene/SceneCamera.h"
#include "scene/SceneTimer.h"

#include <array>
#include <functional>
#include <list>
#include <string>
#include <vector>

namespace Zuvo {

class AnimSprite;
class BaseGameObj;
class Sprite;
class ZuvoAppBase;
class ZuvoFont;

class ZuvoScene : public Widget {
public:
    static constexpr int kLayerCount = 32;
    static constexpr int kGuiLayerCount = 4;
    static constexpr int kHudLayer = 4;
    // Scene mouse event kinds.
    static constexpr int kMouseMove = 0;
    static constexpr int kMouseDrag = 1;
    static constexpr int kMouseDown = 2;
    static constexpr int kMouseUp = 3;
    static constexpr int kMouseWheel = 6;
    // Layer sort modes.
    static constexpr int kSortByBottomEdge = 1;
    static constexpr int kSortByDepth = 5;

    explicit ZuvoScene(ZuvoAppBase* app);
    // Destroys every object the scene still holds.
    ~ZuvoScene() override;

    virtual void SetCursor(const std::u16string& cursorId, float offsetX, float offsetY, float cursorWidth,
                           float cursorHeight);
    // Once, when the scene is first added to the widget tree, before the first flush.
    virtual void OnBeforeFlush() {}
    // Each tick while not paused, with the game clock.
    virtual void OnTick(double gameClock) {}
    // Each tick, paused or not, with the running clock.
    virtual void OnEveryTick(double runningClock) {}
    virtual void OnSecond(double gameClock) {}
    // Queues the object's destruction for the next flush; false for null.
    virtual bool DeleteObject(BaseGameObj* object);
    virtual void OnObjectLayerChanged(BaseGameObj* object, int newLayer) {}
    virtual void HitTestScene(int x, int y, int button, int clickCount, int kind);
    virtual void HitTestGuiLayer(int x, int y, int button, int clickCount, int kind);
    virtual void DeliverMouseEvent(int x, int y, float sceneX, float sceneY, int button, int clickCount, int kind);
    // The objects that a press at the widget point would be delivered to, as the dispatch finds them,
    // topmost first, leaving out those whose listener lets presses pass; for tests that aim as a
    // player's pointer does.
    std::vector<BaseGameObj*> ObjectsTakingPressAt(int x, int y) const;
    virtual void ResetPressedObjects(bool reset);
    // Just before a queued object is destroyed.
    virtual void OnObjectDeleted(BaseGameObj* object) {}
    virtual void OnTimerEvent(int timerId, const std::string& name) {}
    virtual void OnTimer(int timerId) {}
    virtual void OnPauseChanged(bool nowPaused) {}

    void Update() override;
    void UpdateF(float frame) override;
    void Draw(Graphics* g) override;
    // Sorts the layers, places the objects and the cursor on the screen as Draw does.
    void PrepareDraw() override;
    void OnFirstAdd() override;
    void OnScreenResized(int newWidth, int newHeight) override;
    void Resize(int newX, int newY, int newWidth, int newHeight) override;
    void OnAppActivated() override;
    void OnAppDeactivated() override;
    void KeyChar(char16_t ch) override;
    void KeyDown(int key) override;
    void KeyUp(int key) override;
    void MouseEnter() override;
    void MouseLeave() override;
    void MouseMove(int mx, int my) override;
    void MouseDown(int mx, int my, int button, int clickCount) override;
    void MouseUp(int mx, int my, int button, int clickCount) override;
    void MouseDrag(int mx, int my) override;
    void MouseWheel(int delta) override;

    // Objects. All return false for null.
    bool AddToRender(BaseGameObj* object, int gui);
    // Inserted right before the parent, on the parent's layers.
    bool AddChildObject(BaseGameObj* child, BaseGameObj* parentObject);
    // Out of render at the next flush; the object stays alive.
    bool RemoveFromRender(BaseGameObj* object);
    // Out of render as above, but still the scene's: destroyed with the scene unless it is deleted or
    // comes back into render first.
    bool SetAside(BaseGameObj* object);
    // Moves an inserted scene object to another drawing layer at once.
    bool SetObjectLayer(BaseGameObj* object, int newLayer);
    using Widget::BringToFront;
    bool BringToFront(BaseGameObj* object);
    bool QueueMouseOn(BaseGameObj* object);
    bool QueueMouseOff(BaseGameObj* object);
    bool AddToMouseList(BaseGameObj* object);
    bool RemoveFromMouseList(BaseGameObj* object);
    // A sprite showing the image frame, or an animated sprite playing the animation from its first
    // frame, placed and queued for the drawing layers.
    Sprite* AddSprite(const std::u16string& imageId, int frame, float px, float py, float w, float h, int layer);
    AnimSprite* AddAnimSprite(const std::u16string& animationId, float px, float py, float w, float h, int layer);
    // The same for an animation named by a narrow id.
    AnimSprite* AddAnimSpriteByName(const std::string& animationId, float px, float py, float w, float h, int layer);
    // A sprite of frame 0 of the image on the given GUI layer (0 for the drawing layers).
    Sprite* AddSpriteByName(const std::u16string& imageId, float px, float py, float w, float h, int layer, int gui);
    // Objects drawn after everything else, the cursor included; owned by the scene.
    void AddToOverlay(BaseGameObj* object);
    void RemoveFromOverlay(BaseGameObj* object);
    void FlushQueues();

    // Keys.
    void AddKeyListener(BaseGameObj* object);
    void RemoveKeyListener(BaseGameObj* object);
    // While set, only this listener receives keys.
    void SetExclusiveKeyReceiver(BaseGameObj* object) { exclusiveKeyReceiver_ = object; }
    BaseGameObj* GetExclusiveKeyReceiver() const { return exclusiveKeyReceiver_; }

    // Objects told of the application window's activation (OnAppResume, OnAppPause).
    void AddActivationSubscriber(BaseGameObj* object);
    void UnregisterMovieObj(BaseGameObj* object);

    // Scene timers run on the running clock.
    void AddTimer(int timerId, float delay);
    bool KillTimer(int timerId);
    bool KillTimerNow(int timerId);

    // GUI layers 1 up to the count are active; the top one takes all mouse input.
    void SetGuiLayerCount(int count);
    void SetGuiLayerCountLater(int count, float delay);
    int GetGuiLayerCount() const { return activeGuiLayers_; }

    void SetPaused(bool pause);
    bool IsPaused() const { return paused_; }
    // The next update removes every object and hands over to the application's screen switch.
    void SetClosing(bool close) { closing_ = close; }
    bool IsClosing() const { return closing_; }
    double GetGameClock() const { return gameClock_; }
    double GetRunningClock() const { return runningClock_; }
    double GetHudClock() const { return hudClock_; }

    // Cameras: the scene camera maps the drawing layers, the HUD camera the GUI layers.
    FPoint ScreenToScene(bool hud, float sx, float sy) const;
    FPoint SceneToScreen(float px, float py, bool hud) const;
    void SetSceneReferenceSize(float w, float h);
    void SetHudReferenceSize(float w, float h);
    // Both cameras on the game's layout: 1280 x 768 on wide screens, else 1024 x 768, centred on
    // (640, 384).
    void SetGameReferenceSpace(bool wide);
    SceneCamera& GetCamera(bool hud) { return hud ? hudCamera_ : sceneCamera_; }
    const SceneCamera& GetCamera(bool hud) const { return hud ? hudCamera_ : sceneCamera_; }
    FPoint GetLastMousePos() const { return lastScenePointer_; }

    void ChangeCursor(const std::u16string& cursorId, float offsetX, float offsetY, float unused1 = 0.0f,
                      float unused2 = 0.0f);
    AnimSprite* GetCursorObject() const { return cursor_; }
    const std::u16string& GetCursorId() const { return cursorId_; }
    FPoint GetCursorOffset() const { return cursorOffset_; }

    // Whether a is drawn above b (both GUI objects, or both scene objects).
    bool IsAbove(const BaseGameObj* a, const BaseGameObj* b) const;

    ZuvoAppBase* GetApplication() const { return app_; }
    ZuvoFont* GetDefaultFont() const { return defaultFont_; }
    const std::vector<BaseGameObj*>& GetLayer(int index) const { return layers_[index]; }
    const std::list<BaseGameObj*>& GetGuiLayer(int gui) const { return guiLayers_[gui - 1]; }
    const std::list<BaseGameObj*>& GetSceneObjects() const { return sceneObjects_; }
    const std::list<BaseGameObj*>& GetMouseList() const { return mouseList_; }
    bool IsPointerInside() const { return pointerInside_; }
    // True while the scene re-tests a still pointer (the hover refresh).
    bool IsSyntheticMove() const { return syntheticMove_; }

    // Per drawing layer: 0 unsorted, 1 by bottom edge, 5 by depth.
    std::array<int, kLayerCount> layerSortModes{};
    // Objects of the drawing layers are not drawn while set.
    bool hideObjects = false;
    // The scene draws its cursor sprite at the pointer while set.
    bool customCursorVisible = false;
    // The cursor sprite stays where it is while set.
    bool cursorPositionFrozen = false;

protected:
    void InsertIntoLayers(BaseGameObj* object);
    void TakeOutOfRender(BaseGameObj* object);
    void FireDueTimer(float now);
    // Erases every reference the scene holds to an object about to be destroyed.
    void ForgetObject(BaseGameObj* object);

    ZuvoAppBase* app_;
    ZuvoFont* defaultFont_ = nullptr;
    SharedItemRef<ZuvoFont> defaultFontRef_;

private:
    // To the exclusive key receiver when there is one, else to every key listener in order.
    void SendKey(const std::function<void(BaseGameObj*)>& send);
    void RunHitTest(int mx, int my, int button, int clickCount, int kind);
    // Tests the objects of a list against the point; true when any was hit or lost its hover.
    bool TestObjects(const std::list<BaseGameObj*>& objects, int mx, int my, FPoint point, int kind,
                     bool requireListener);
    // The one of the objects (at least one) that lies above all the others.
    BaseGameObj* Topmost(const std::vector<BaseGameObj*>& objects) const;
    void EndHover(BaseGameObj* object);
    void RefreshHover();
    void CreateCursor();
    // The custom cursor follows the pointer (unless frozen); true when it is inside the scene, where
    // it is then placed.
    bool PlaceCursor();
    void DrawCursor(Graphics* g);
    // Sorts each layer and hands every object to the drawing in its order; without g only to the
    // drawing's preparation.
    void VisitInDrawingOrder(Graphics* g);
    void SortLayer(int index);
    void RelayoutObjects();
    std::list<BaseGameObj*>& TopGuiLayer() { return guiLayers_[activeGuiLayers_ - 1]; }
    std::vector<BaseGameObj*> Snapshot(const std::list<BaseGameObj*>& objects) const;

    std::list<BaseGameObj*> keyListeners_;
    BaseGameObj* exclusiveKeyReceiver_ = nullptr;
    int insertionSerial_ = 0;
    double gameClock_ = 0.0;
    double runningClock_ = 0.0;
    bool paused_ = false;
    double hudClock_ = 0.0;
    bool moveToggle_ = false;
    std::list<BaseGameObj*> activationSubscribers_;
    std::list<BaseGameObj*> sceneObjects_;
    std::array<std::vector<BaseGameObj*>, kLayerCount> layers_;
    std::list<BaseGameObj*> mouseList_;
    std::vector<BaseGameObj*> enterList_;
    std::vector<BaseGameObj*> leaveList_;
    std::vector<BaseGameObj*> hitList_;
    std::vector<BaseGameObj*> priorityList_;
    std::list<BaseGameObj*> deletionQueue_;
    std::list<BaseGameObj*> removalQueue_;
    std::list<BaseGameObj*> additionQueue_;
    std::list<BaseGameObj*> mouseOffQueue_;
    std::list<BaseGameObj*> mouseOnQueue_;
    std::list<BaseGameObj*> overlay_;
    std::list<BaseGameObj*> setAside_;
    bool pointerInside_ = false;
    int activeGuiLayers_ = 0;
    std::array<std::list<BaseGameObj*>, kGuiLayerCount> guiLayers_;
    bool guiCountPending_ = false;
    float guiCountDue_ = 0.0f;
    int guiCountPendingValue_ = 0;
    bool closing_ = false;
    SceneTimerList timers_;
    std::vector<int> timerKillList_;
    float nextSecond_ = 2.0f;

    // Pointer and cursor.
    int lastPointerX_ = 0;
    int lastPointerY_ = 0;
    FPoint lastScenePointer_{512.0f, 384.0f};
    float hoverRefreshDue_ = 0.0f;
    bool syntheticMove_ = false;
    int32_t pressPointerId_ = 0;
    bool firstUpdateDone_ = false;
    AnimSprite* cursor_ = nullptr;
    std::u16string cursorId_;
    FPoint cursorOffset_{28.0f, 29.0f};
    FPoint cursorSize_{64.0f, 64.0f};
    FPoint cursorPosition_;

    SceneCamera sceneCamera_;
    SceneCamera hudCamera_;
};

} // namespace Zuvo
