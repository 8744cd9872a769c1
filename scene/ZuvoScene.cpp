/*
 * Holds a scene's game objects and runs them: drawing layers ordered per layer, numbered GUI
 * layers of which the heads-up layer is one, and an overlay drawn over everything. Adds, removals,
 * deletions and mouse-list changes are queued and carried out by FlushQueues at the end of each
 * update, so objects can change the lists while the scene walks copies of them. Update advances a
 * running clock every tick and a game clock only when not paused, fires timers, updates objects
 * and flushes. Drawing walks the layers from the highest index down, then the GUI layers, cursor
 * and overlay. Mouse input is hit-tested against the top GUI layer, or else the heads-up layer and
 * the drawing layers' mouse list, with hover tracked through leave and enter calls, and the scene
 * destroys every object still in its lists when it goes.
 */
#include "scene/ZuvoScene.h"

#include "app/KInput.h"
#include "app/KMiscTools.h"
#include "app/TextTools.h"
#include "app/ZuvoApp.h"
#include "app/ZuvoAppBase.h"
#include "gfx/Graphics.h"
#include "gfx/ZuvoFont.h"
#include "objects/AnimSprite.h"
#include "objects/BaseGameObj.h"
#include "objects/ObjMouseListener.h"
#include "resources/ResourceManager.h"
#include "scene/SceneScreen.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <set>
#include <utility>

namespace Zuvo {

namespace {

// Both clocks step by this much per Update, so 100 updates make one clock second.
constexpr double kTick = 0.01;
constexpr char16_t kDefaultFontResource[] = u"FONT_DEFAULT";
// The game's screens are laid out on 1280 x 768 and keep its middle 1024 columns on narrow screens.
constexpr float kWideReferenceWidth = 1280.0f;
constexpr float kNarrowReferenceWidth = 1024.0f;
constexpr float kReferenceHeight = 768.0f;
// Both layouts keep this as the camera centre, the middle of the 1280-wide space.
constexpr float kReferenceCentreX = 640.0f;
constexpr float kReferenceCentreY = 384.0f;
// A cursor id with this prefix is a still image; any other id is played as an animation.
constexpr char16_t kImagePrefix[] = u"IMAGE_";
// The cursor sprite's size on creation, and the size ChangeCursor always passes.
constexpr float kCursorSize = 64.0f;
// Running-clock seconds without pointer motion before the last position is hit-tested again.
constexpr float kHoverRefreshDelay = 0.15f;
// Bottom-edge keys closer than this count as tied in SortLayer.
constexpr float kTieTolerance = 1e-8f;
// How far a tied object's y moves so the next sort sees distinct keys.
constexpr float kTieNudge = 0.0005f;

// The scene's own messages are Windows-1251 text, handed to the narrow box unchanged.
constexpr const char* kBadGuiLayerText = "ZuvoScene::AddToRender --> \xEB\xE5\xE2\xFB\xE9 \xC3\xF3\xE8 \xD1\xEB\xEE\xE9";
constexpr const char* kGuiLayerChangeText =
    "ZuvoScene::SetObjectLayer: \xCD\xE5\xEB\xFC\xE7\xFF \xEC\xE5\xED\xFF\xF2\xFC \xF1\xEB\xEE\xE9 \xF3 "
    "\xE3\xF3\xE8 \xCE\xE1\xFA\xE5\xEA\xF2\xE0";
constexpr const char* kLayerOutOfRangeText =
    "ZuvoScene::SetObjectLayer: \xC7\xE0\xEE\xE1\xEB\xE0\xF7\xED\xFB\xE9 \xF1\xEB\xEE\xE9";
constexpr const char* kNotInLayerText = "ZuvoScene::SetObjectLayer: \xCE\xE1\xFA\xE5\xEA\xF2\xE0 \xED\xE5\xF2 \xE2 "
                                        "\xF1\xE2\xEE\xE5\xEC \xF1\xEB\xEE\xE5";

template <class Container>
bool Holds(const Container& container, const BaseGameObj* object)
{
    return std::find(container.begin(), container.end(), object) != container.end();
}

// Erases only the first match and reports whether there was one.
template <class Container>
bool EraseOne(Container& container, const BaseGameObj* object)
{
    auto found = std::find(container.begin(), container.end(), object);
    if (found == container.end())
        return false;
    container.erase(found);
    return true;
}

// Moves and drags are the kinds that change hover state.
bool IsMoveKind(int kind)
{
    return kind == ZuvoScene::kMouseMove || kind == ZuvoScene::kMouseDrag;
}

} // namespace

ZuvoScene::ZuvoScene(ZuvoAppBase* app) : app_(app)
{
    // Without a resource manager no font is asked for, and the failure branch below quits.
    ResourceManager* resources = app_->GetResourceManager();
    if (resources)
        defaultFontRef_ = resources->GetFont(kDefaultFontResource);
    defaultFont_ = defaultFontRef_.Get();
    if (!defaultFont_) {
        // A font file that failed was told with its name already; the end names it too.
        const std::string fileProblem = resources ? resources->DescribeFontFailure(kDefaultFontResource) : std::string();
        // With no file problem described, the box and the quit message point at the resource list;
        // otherwise the quit message carries the file's problem.
        if (fileProblem.empty()) {
            KMiscTools::messageBox("Error", "<FONT_DEFAULT> not loaded");
            app_->QuitWithError("the default font FONT_DEFAULT is not loaded (is Res/resdb/resources.xml there and whole?)");
        } else {
            app_->QuitWithError("the default font FONT_DEFAULT is not loaded: " + fileProblem);
        }
    }
    // Sizes the widget to the application and, through Resize, scales both cameras to it.
    Resize(0, 0, app_->GetWidth(), app_->GetHeight());
}

ZuvoScene::~ZuvoScene()
{
    // Everything the scene still holds is destroyed once, whichever lists it sits in.
    std::set<BaseGameObj*> owned(sceneObjects_.begin(), sceneObjects_.end());
    for (const auto& gui : guiLayers_)
        owned.insert(gui.begin(), gui.end());
    // Objects still waiting in the addition or deletion queue are destroyed with the rest.
    owned.insert(additionQueue_.begin(), additionQueue_.end());
    owned.insert(deletionQueue_.begin(), deletionQueue_.end());
    owned.insert(overlay_.begin(), overlay_.end());
    owned.insert(setAside_.begin(), setAside_.end());
    // The cursor lives outside every list and is added by hand; null is erased next for a scene
    // whose cursor was never made or is already gone.
    owned.insert(cursor_);
    owned.erase(nullptr);
    for (BaseGameObj* object : owned)
        delete object;
}

// ---- Objects ----

bool ZuvoScene::AddToRender(BaseGameObj* object, int gui)
{
    if (!object)
        return false;
    object->inRender = true;
    object->addPending = true;
    // Valid values are 0 for the drawing layers and 1 to kGuiLayerCount for guiLayers_ at index
    // gui - 1; anything else is reported and falls back to the drawing layers.
    if (gui < 0 || gui > kGuiLayerCount) {
        KMiscTools::messageBox("Error", kBadGuiLayerText);
        gui = 0;
    }
    object->guiLayer = gui;
    // A set-aside object that is added again leaves the set-aside list.
    setAside_.remove(object);
    // Inserted at the next flush; OnAddedToScene runs now, before the object is in any layer.
    additionQueue_.push_back(object);
    object->OnAddedToScene();
    return true;
}

bool ZuvoScene::AddChildObject(BaseGameObj* child, BaseGameObj* parentObject)
{
    if (!child || !parentObject)
        return false;
    child->inRender = true;
    child->addPending = true;
    // The child takes the parent's GUI and drawing layers and is placed beside it at the flush,
    // before or after as the child's insertAfterAnchor says.
    child->guiLayer = parentObject->guiLayer;
    child->layer = parentObject->layer;
    child->insertAnchor = parentObject;
    setAside_.remove(child);
    additionQueue_.push_back(child);
    child->OnAddedToScene();
    return true;
}

bool ZuvoScene::RemoveFromRender(BaseGameObj* object)
{
    if (!object)
        return false;
    // The GUI layer is recorded now because TakeOutOfRender reads lastGuiLayer at the flush, after
    // guiLayer may have changed.
    object->removePending = true;
    object->inRender = false;
    object->lastGuiLayer = object->guiLayer;
    // The object is not destroyed; it leaves the layers at the flush.
    removalQueue_.push_back(object);
    return true;
}

bool ZuvoScene::SetAside(BaseGameObj* object)
{
    if (!RemoveFromRender(object))
        return false;
    // Held in the set-aside list, the object is still destroyed with the scene.
    if (!Holds(setAside_, object))
        setAside_.push_back(object);
    return true;
}

bool ZuvoScene::DeleteObject(BaseGameObj* object)
{
    if (!object)
        return false;
    // A second request for the same object would destroy it twice.
    if (Holds(deletionQueue_, object))
        return true;
    // Recorded for TakeOutOfRender, as in RemoveFromRender.
    object->lastGuiLayer = object->guiLayer;
    // Key delivery stops at once rather than at the flush.
    if (object->keyListener) {
        object->keyListener = false;
        RemoveKeyListener(object);
    }
    // The object is told now and destroyed at the end of the next flush.
    object->OnRemovedFromScene();
    deletionQueue_.push_back(object);
    return true;
}

bool ZuvoScene::SetObjectLayer(BaseGameObj* object, int newLayer)
{
    if (!object || !object->inLayers)
        return false;
    // Only drawing-layer objects have a layer vector to move between; GUI objects are refused with
    // a box.
    if (object->guiLayer != 0) {
        KMiscTools::messageBox("Error", kGuiLayerChangeText);
        return false;
    }
    // Asking for the current layer succeeds without a move.
    if (newLayer == object->layer)
        return true;
    if (newLayer < 0 || newLayer >= kLayerCount) {
        KMiscTools::messageBox("Error", kLayerOutOfRangeText);
        return false;
    }
    // The object must be found in the vector of its current layer; otherwise the box is shown and
    // nothing moves.
    if (object->layer < 0 || object->layer >= kLayerCount || !EraseOne(layers_[object->layer], object)) {
        KMiscTools::messageBox("Error", kNotInLayerText);
        return false;
    }
    // Appended at the end of the new vector, which puts it above the others of that layer until a
    // sort moves it.
    layers_[newLayer].push_back(object);
    return true;
}

bool ZuvoScene::BringToFront(BaseGameObj* object)
{
    if (!object)
        return false;
    // splice relinks the node to the end of the same list without copying.
    auto moveToEnd = [object](std::list<BaseGameObj*>& list) {
        auto found = std::find(list.begin(), list.end(), object);
        if (found == list.end())
            return false;
        list.splice(list.end(), list, found);
        return true;
    };
    // Tried in order: its GUI list, the scene's object list, then the addition queue, so an object
    // not yet flushed is inserted after the others queued with it.
    if (object->guiLayer >= 1 && object->guiLayer <= kGuiLayerCount &&
        moveToEnd(guiLayers_[object->guiLayer - 1]))
        return true;
    if (moveToEnd(sceneObjects_))
        return true;
    return moveToEnd(additionQueue_);
}

bool ZuvoScene::QueueMouseOn(BaseGameObj* object)
{
    if (!object)
        return false;
    // Cancels a pending off request, so the last of on and off before a flush wins. Example:
    // QueueMouseOn then QueueMouseOff leaves only the off request.
    EraseOne(mouseOffQueue_, object);
    mouseOnQueue_.push_back(object);
    return true;
}

bool ZuvoScene::QueueMouseOff(BaseGameObj* object)
{
    if (!object)
        return false;
    EraseOne(mouseOnQueue_, object);
    mouseOffQueue_.push_back(object);
    return true;
}

bool ZuvoScene::AddToMouseList(BaseGameObj* object)
{
    // GUI objects are tested through their GUI lists, so only drawing-layer objects join, and a
    // second add is refused.
    if (!object || object->guiLayer != 0 || Holds(mouseList_, object))
        return false;
    mouseList_.push_back(object);
    return true;
}

bool ZuvoScene::RemoveFromMouseList(BaseGameObj* object)
{
    return object && EraseOne(mouseList_, object);
}

Sprite* ZuvoScene::AddSprite(const std::u16string& imageId, int frame, float px, float py, float w, float h,
                             int layer)
{
    // Placed and given its image before queuing, so it enters its layer complete.
    auto* sprite = new Sprite(this);
    sprite->Place(layer, px, py, w, h);
    sprite->SetImage(imageId, frame);
    AddToRender(sprite, 0);
    return sprite;
}

AnimSprite* ZuvoScene::AddAnimSprite(const std::u16string& animationId, float px, float py, float w, float h,
                                     int layer)
{
    auto* sprite = new AnimSprite(this);
    sprite->Place(layer, px, py, w, h);
    sprite->PlayAnimationFrom(animationId, 0);
    AddToRender(sprite, 0);
    return sprite;
}

AnimSprite* ZuvoScene::AddAnimSpriteByName(const std::string& animationId, float px, float py, float w, float h,
                                           int layer)
{
    return AddAnimSprite(WidenString(animationId), px, py, w, h, layer);
}

Sprite* ZuvoScene::AddSpriteByName(const std::u16string& imageId, float px, float py, float w, float h, int layer,
                                   int gui)
{
    auto* sprite = new Sprite(this);
    sprite->Place(layer, px, py, w, h);
    sprite->SetImage(imageId, 0);
    AddToRender(sprite, gui);
    return sprite;
}

void ZuvoScene::AddToOverlay(BaseGameObj* object)
{
    // The overlay changes at once, without the queues; it is updated and drawn after everything
    // else.
    if (object && !Holds(overlay_, object))
        overlay_.push_back(object);
}

void ZuvoScene::RemoveFromOverlay(BaseGameObj* object)
{
    EraseOne(overlay_, object);
}

void ZuvoScene::FlushQueues()
{
    // Each entry is erased after its step, so a step may queue more work for this loop or a later one.
    while (!mouseOnQueue_.empty()) {
        // Mouse-list changes come first, each queue taken from its back.
        auto entry = std::prev(mouseOnQueue_.end());
        AddToMouseList(*entry);
        mouseOnQueue_.erase(entry);
    }
    while (!mouseOffQueue_.empty()) {
        auto entry = std::prev(mouseOffQueue_.end());
        EraseOne(mouseList_, *entry);
        mouseOffQueue_.erase(entry);
    }
    // Removals run before additions, so an object removed and added again in one update ends up
    // back in its layers.
    while (!removalQueue_.empty()) {
        auto entry = std::prev(removalQueue_.end());
        TakeOutOfRender(*entry);
        removalQueue_.erase(entry);
    }
    // Additions are taken from the front to keep the order of the calls, which sets the order
    // within a layer.
    while (!additionQueue_.empty()) {
        auto entry = additionQueue_.begin();
        InsertIntoLayers(*entry);
        additionQueue_.erase(entry);
    }
    // Deletions run last, so an object added and deleted in the same update is inserted and then
    // taken out before it is destroyed.
    while (!deletionQueue_.empty()) {
        auto entry = std::prev(deletionQueue_.end());
        BaseGameObj* object = *entry;
        TakeOutOfRender(object);
        // The hook sees the object still alive and out of the layers; ForgetObject then clears it
        // from every other list before the delete.
        OnObjectDeleted(object);
        deletionQueue_.erase(entry);
        ForgetObject(object);
        delete object;
    }
}

void ZuvoScene::InsertIntoLayers(BaseGameObj* object)
{
    object->addPending = false;
    // The anchor places this one insertion: a later removal and addition goes to the end, and the
    // anchor may be gone by then.
    BaseGameObj* anchor = std::exchange(object->insertAnchor, nullptr);
    auto insertNear = [object, anchor](auto& container) {
        auto position = std::find(container.begin(), container.end(), anchor);
        // With no anchor, or an anchor no longer in this container, the object goes to the end.
        if (!anchor || position == container.end())
            container.insert(container.end(), object);
        else
            container.insert(object->insertAfterAnchor ? std::next(position) : position, object);
    };
    // GUI objects join only their GUI list; they get no serial and do not enter the mouse list.
    if (object->guiLayer != 0) {
        auto& gui = guiLayers_[object->guiLayer - 1];
        if (Holds(gui, object))
            return;
        insertNear(gui);
        object->inLayers = true;
        return;
    }
    if (Holds(sceneObjects_, object))
        return;
    // An out-of-range layer is forced to 0 instead of being refused.
    if (object->layer < 0 || object->layer >= kLayerCount)
        object->layer = 0;
    auto& vector = layers_[object->layer];
    if (Holds(vector, object))
        return;
    // The scene-wide list and the layer vector are both placed relative to the anchor.
    insertNear(sceneObjects_);
    insertNear(vector);
    object->inLayers = true;
    // The serial orders objects of equal depth in SortLayer, earlier insertions first.
    object->insertionSerial = insertionSerial_++;
    // Mouse-enabled objects become hit-testable here, without a queue.
    if (object->IsMouseEnabled())
        AddToMouseList(object);
}

void ZuvoScene::TakeOutOfRender(BaseGameObj* object)
{
    object->removePending = false;
    // A recorded value above kGuiLayerCount or below 0 leaves the object where it is.
    const int gui = object->lastGuiLayer;
    if (gui >= 1 && gui <= kGuiLayerCount) {
        if (EraseOne(guiLayers_[gui - 1], object))
            object->inLayers = false;
        return;
    }
    if (gui != 0)
        return;
    if (object->IsMouseEnabled())
        EraseOne(mouseList_, object);
    const bool inLayer = object->layer >= 0 && object->layer < kLayerCount && Holds(layers_[object->layer], object);
    // The object is taken out only when both the scene list and its layer vector hold it, so the
    // two stay in step.
    if (Holds(sceneObjects_, object) && inLayer) {
        EraseOne(sceneObjects_, object);
        EraseOne(layers_[object->layer], object);
        object->inLayers = false;
    }
}

void ZuvoScene::ForgetObject(BaseGameObj* object)
{
    EraseOne(sceneObjects_, object);
    for (auto& vector : layers_)
        EraseOne(vector, object);
    for (auto& gui : guiLayers_)
        EraseOne(gui, object);
    for (auto* list : {&mouseList_, &mouseOnQueue_, &mouseOffQueue_, &removalQueue_, &additionQueue_,
                       &activationSubscribers_, &overlay_, &setAside_, &keyListeners_})
        list->remove(object);
    for (auto* list : {&enterList_, &leaveList_, &hitList_, &priorityList_})
        std::erase(*list, object);
    if (exclusiveKeyReceiver_ == object)
        exclusiveKeyReceiver_ = nullptr;
    // Objects still queued to be placed beside this one lose their anchor and go to the end of
    // their list.
    for (BaseGameObj* queued : additionQueue_)
        if (queued->insertAnchor == object)
            queued->insertAnchor = nullptr;
}

// ---- Keys and activation ----

void ZuvoScene::AddKeyListener(BaseGameObj* object)
{
    if (object && !Holds(keyListeners_, object))
        keyListeners_.push_back(object);
}

void ZuvoScene::RemoveKeyListener(BaseGameObj* object)
{
    auto found = std::find(keyListeners_.begin(), keyListeners_.end(), object);
    if (found == keyListeners_.end())
        return;
    // Example: with listeners A, B and C and B exclusive, removing B makes C exclusive; removing C
    // then wraps to A; removing the only listener leaves no exclusive receiver.
    if (exclusiveKeyReceiver_ == object) {
        auto next = std::next(found);
        exclusiveKeyReceiver_ = next == keyListeners_.end() ? keyListeners_.front() : *next;
    }
    keyListeners_.erase(found);
    if (keyListeners_.empty() || exclusiveKeyReceiver_ == object)
        exclusiveKeyReceiver_ = nullptr;
}

void ZuvoScene::SendKey(const std::function<void(BaseGameObj*)>& send)
{
    if (keyListeners_.empty())
        return;
    // An exclusive receiver takes every key alone.
    if (exclusiveKeyReceiver_) {
        send(exclusiveKeyReceiver_);
        return;
    }
    // A copy is walked so a listener may add or remove listeners while it handles the key.
    for (BaseGameObj* object : Snapshot(keyListeners_))
        send(object);
}

void ZuvoScene::KeyChar(char16_t ch)
{
    SendKey([ch](BaseGameObj* object) { object->OnKeyChar(ch); });
}

void ZuvoScene::KeyDown(int key)
{
    // The widget's own key handling runs first, for key downs only.
    Widget::KeyDown(key);
    SendKey([key](BaseGameObj* object) { object->OnKeyDown(key); });
}

void ZuvoScene::KeyUp(int key)
{
    SendKey([key](BaseGameObj* object) { object->OnKeyUp(key); });
}

void ZuvoScene::AddActivationSubscriber(BaseGameObj* object)
{
    if (object && !Holds(activationSubscribers_, object))
        activationSubscribers_.push_back(object);
}

void ZuvoScene::UnregisterMovieObj(BaseGameObj* object)
{
    // Stops the application pause and resume calls for the object.
    EraseOne(activationSubscribers_, object);
}

void ZuvoScene::OnAppActivated()
{
    for (BaseGameObj* object : Snapshot(activationSubscribers_))
        object->OnAppResume();
}

void ZuvoScene::OnAppDeactivated()
{
    for (BaseGameObj* object : Snapshot(activationSubscribers_))
        object->OnAppPause();
}

// ---- Timers, GUI layer count, pause ----

void ZuvoScene::AddTimer(int timerId, float delay)
{
    // The due time is on the running clock, so timers keep running while the scene is paused.
    timers_.push_back({static_cast<float>(runningClock_) + delay, timerId, {}});
}

bool ZuvoScene::KillTimer(int timerId)
{
    const bool pending = HasTimer(timers_, timerId);
    // The kill happens at the timer step of the next Update, before any timer fires; the result
    // tells whether one was pending.
    if (pending)
        timerKillList_.push_back(timerId);
    return pending;
}

bool ZuvoScene::KillTimerNow(int timerId)
{
    auto found = FindTimer(timers_, timerId);
    if (found == timers_.end())
        return false;
    timers_.erase(found);
    return true;
}

void ZuvoScene::FireDueTimer(float now)
{
    // At most one timer fires per update; TakeDueTimer decides which.
    const std::optional<SceneTimer> fired = TakeDueTimer(timers_, now);
    if (!fired)
        return;
    // The id goes to OnTimer, then, with the timer's name, to OnTimerEvent.
    OnTimer(fired->id);
    OnTimerEvent(fired->id, fired->name);
}

void ZuvoScene::SetGuiLayerCount(int count)
{
    // Hover ends on the layer that was on top before the change, since ResetPressedObjects reads
    // the old count.
    if (count != activeGuiLayers_)
        ResetPressedObjects(true);
    // A direct call cancels a change still waiting from SetGuiLayerCountLater.
    guiCountPending_ = false;
    // Counts outside 0 to kGuiLayerCount are clamped.
    activeGuiLayers_ = std::clamp(count, 0, kGuiLayerCount);
}

void ZuvoScene::SetGuiLayerCountLater(int count, float delay)
{
    // Applied by Update once the running clock reaches the due time; a second call replaces the
    // first.
    guiCountPending_ = true;
    guiCountDue_ = static_cast<float>(runningClock_) + delay;
    guiCountPendingValue_ = count;
}

void ZuvoScene::SetPaused(bool pause)
{
    if (pause == paused_)
        return;
    paused_ = pause;
    OnPauseChanged(pause);
}

// ---- Update ----

std::vector<BaseGameObj*> ZuvoScene::Snapshot(const std::list<BaseGameObj*>& objects) const
{
    // Copies the list so the caller can walk it while handlers add to or erase from the original.
    return {objects.begin(), objects.end()};
}

void ZuvoScene::OnFirstAdd()
{
    OnBeforeFlush();
    // Runs the pre-flush hook and flushes right away instead of waiting for an update.
    FlushQueues();
}

void ZuvoScene::Update()
{
    // The cursor sprite is made on the first update, not in the constructor.
    if (!firstUpdateDone_) {
        firstUpdateDone_ = true;
        CreateCursor();
    }
    WidgetContainer::Update();
    // Closing: the cursor goes, pending work is flushed, every GUI and scene object is asked to
    // remove itself, a second flush carries that out, and the application switches screens; no
    // clock advances.
    if (closing_) {
        delete cursor_;
        cursor_ = nullptr;
        FlushQueues();
        for (const auto& gui : guiLayers_)
            for (BaseGameObj* object : Snapshot(gui))
                object->Remove();
        for (BaseGameObj* object : Snapshot(sceneObjects_))
            object->Remove();
        FlushQueues();
        if (auto* application = dynamic_cast<ZuvoApp*>(app_))
            application->SwitchScreen(this);
        return;
    }
    // The running clock advances on every update that is not closing, paused or not.
    runningClock_ += kTick;
    const float running = static_cast<float>(runningClock_);
    // A delayed GUI layer count applies once its due time has come.
    if (guiCountPending_ && guiCountDue_ <= running)
        SetGuiLayerCount(guiCountPendingValue_);
    // Replays the last pointer position when the pointer has stayed still long enough.
    RefreshHover();
    // Active GUI layers update on the running clock, from the first up to the active count.
    for (int gui = 1; gui <= activeGuiLayers_; ++gui)
        for (BaseGameObj* object : Snapshot(guiLayers_[gui - 1]))
            if (!object->removed)
                object->Update(running);
    // The heads-up layer runs on its own clock, which advances only while the layer has objects.
    if (!guiLayers_[kHudLayer - 1].empty()) {
        for (BaseGameObj* object : Snapshot(guiLayers_[kHudLayer - 1]))
            if (!object->removed)
                object->Update(static_cast<float>(hudClock_));
        hudClock_ += kTick;
    }
    OnEveryTick(runningClock_);
    // Kills asked for with KillTimer happen here, before the due timer fires.
    while (!timerKillList_.empty()) {
        KillTimerNow(timerKillList_.back());
        timerKillList_.pop_back();
    }
    if (!timers_.empty())
        FireDueTimer(running);
    // While paused, only scene objects marked updateInPause move, on the running clock; the game
    // clock, overlay, cursor, OnTick and OnSecond wait.
    if (paused_) {
        for (BaseGameObj* object : Snapshot(sceneObjects_))
            if (object->updateInPause && !object->removed)
                object->Update(running);
        FlushQueues();
        MarkDirty();
        return;
    }
    gameClock_ += kTick;
    if (customCursorVisible && cursor_)
        cursor_->Update(running);
    // The Holds check skips an overlay object that an earlier one removed during this pass.
    for (BaseGameObj* object : Snapshot(overlay_))
        if (Holds(overlay_, object))
            object->Update(running);
    const float game = static_cast<float>(gameClock_);
    // Objects marked updateInPause keep the running clock even when not paused.
    for (BaseGameObj* object : Snapshot(sceneObjects_))
        if (!object->removed)
            object->Update(object->updateInPause ? running : game);
    OnTick(gameClock_);
    // Example: with the next second due at 1.0, the update that takes the game clock to 1.0 or
    // past calls OnSecond and sets the next due time one second after the current game clock.
    if (nextSecond_ <= gameClock_) {
        OnSecond(gameClock_);
        nextSecond_ = static_cast<float>(gameClock_) + 1.0f;
    }
    // The flush ends every update, so changes made during it take effect before drawing.
    FlushQueues();
    MarkDirty();
}

void ZuvoScene::UpdateF(float frame)
{
    if (closing_)
        return;
    MarkDirty();
    for (int gui = 1; gui <= activeGuiLayers_; ++gui)
        for (BaseGameObj* object : Snapshot(guiLayers_[gui - 1]))
            if (!object->removed)
                object->UpdateEffects(frame);
    for (BaseGameObj* object : Snapshot(guiLayers_[kHudLayer - 1]))
        if (!object->removed)
            object->UpdateEffects(frame);
    // While paused, only updateInPause scene objects step their effects; the GUI and heads-up
    // layers step either way.
    if (paused_) {
        for (BaseGameObj* object : Snapshot(sceneObjects_))
            if (object->updateInPause && !object->removed)
                object->UpdateEffects(frame);
        return;
    }
    for (BaseGameObj* object : Snapshot(sceneObjects_))
        if (!object->removed)
            object->UpdateEffects(frame);
    const float running = static_cast<float>(runningClock_);
    // Overlay objects also get Update on the running clock here, except while paused.
    for (BaseGameObj* object : Snapshot(overlay_))
        if (Holds(overlay_, object))
            object->Update(running);
}

// ---- Drawing ----

void ZuvoScene::SortLayer(int index)
{
    auto& vector = layers_[index];
    const int mode = layerSortModes[static_cast<size_t>(index)];
    // The key is the bottom edge, y plus the scene camera's vertical scale times half the height,
    // so an object reaching lower sorts later and is drawn later within its layer.
    if (mode == kSortByBottomEdge) {
        std::vector<std::pair<float, BaseGameObj*>> keyed;
        keyed.reserve(vector.size());
        for (BaseGameObj* object : vector)
            keyed.emplace_back(object->y + sceneCamera_.scaleY * object->halfHeight, object);
        // Filled from inside the comparator with one object of each pair found within the
        // tolerance.
        std::set<BaseGameObj*> tied;
        std::sort(keyed.begin(), keyed.end(), [&tied](const auto& a, const auto& b) {
            if (std::fabs(a.first - b.first) < kTieTolerance)
                tied.insert(a.second);
            return a.first < b.first;
        });
        // Moving one of two equal keys apart settles their order from the next frame on.
        for (BaseGameObj* object : tied)
            object->y += kTieNudge;
        for (size_t i = 0; i < keyed.size(); ++i)
            vector[i] = keyed[i].second;
    } else if (mode == kSortByDepth) {
        // Depth sorts ascending, with the insertion serial breaking ties; any other mode leaves
        // the vector's order.
        std::sort(vector.begin(), vector.end(), [](const BaseGameObj* a, const BaseGameObj* b) {
            if (a->depthKey != b->depthKey)
                return a->depthKey < b->depthKey;
            return a->insertionSerial < b->insertionSerial;
        });
    }
}

void ZuvoScene::Draw(Graphics* g)
{
    if (closing_)
        return;
    // A scene without alpha clears its area first; with alpha, what lies beneath shows through.
    if (!hasAlpha)
        g->ClearRect(0, 0, width, height);
    VisitInDrawingOrder(g);
}

void ZuvoScene::PrepareDraw()
{
    // Runs the same walk without graphics, preparing objects and placing the cursor; the layers
    // are sorted here too.
    if (!closing_)
        VisitInDrawingOrder(nullptr);
}

void ZuvoScene::VisitInDrawingOrder(Graphics* g)
{
    const FRect view{0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)};
    const auto visit = [g, &view](BaseGameObj* object) {
        if (g)
            object->DrawInScene(g, view);
        else
            object->PrepareInScene(view);
    };
    // Drawing layers go from the highest index down to 0, so layer 0 is drawn last and lies on
    // top, matching IsAbove.
    for (int index = kLayerCount - 1; index >= 0; --index) {
        SortLayer(index);
        const auto& drawn = layers_[index];
        for (size_t i = 0; i < drawn.size(); ++i)
            visit(drawn[i]);
    }
    // After the drawing layers: the heads-up layer, the active GUI layers in ascending order, the
    // cursor, and the overlay over all of them.
    for (BaseGameObj* object : Snapshot(guiLayers_[kHudLayer - 1]))
        visit(object);
    for (int gui = 1; gui <= activeGuiLayers_; ++gui)
        for (BaseGameObj* object : Snapshot(guiLayers_[gui - 1]))
            visit(object);
    if (g)
        DrawCursor(g);
    else
        PlaceCursor();
    for (BaseGameObj* object : Snapshot(overlay_))
        visit(object);
}

// ---- Cameras ----

FPoint ZuvoScene::ScreenToScene(bool hud, float sx, float sy) const
{
    // The heads-up flag picks the camera, as in SceneToScreen.
    return GetCamera(hud).ScreenToScene(sx, sy);
}

FPoint ZuvoScene::SceneToScreen(float px, float py, bool hud) const
{
    return GetCamera(hud).SceneToScreen(px, py);
}

void ZuvoScene::RelayoutObjects()
{
    // Every object in a GUI list or the scene list is told, each list walked from a copy.
    for (const auto& gui : guiLayers_)
        for (BaseGameObj* object : Snapshot(gui))
            object->OnSceneResized();
    for (BaseGameObj* object : Snapshot(sceneObjects_))
        object->OnSceneResized();
}

void ZuvoScene::SetSceneReferenceSize(float w, float h)
{
    // A camera change lays every object out again at once.
    sceneCamera_.SetReferenceSize(w, h, width, height);
    RelayoutObjects();
}

void ZuvoScene::SetHudReferenceSize(float w, float h)
{
    hudCamera_.SetReferenceSize(w, h, width, height);
    RelayoutObjects();
}

void ZuvoScene::SetGameReferenceSpace(bool wide)
{
    // Both cameras get the same reference space and centre.
    const float referenceWidth = wide ? kWideReferenceWidth : kNarrowReferenceWidth;
    SetSceneReferenceSize(referenceWidth, kReferenceHeight);
    SetHudReferenceSize(referenceWidth, kReferenceHeight);
    for (bool hud : {false, true}) {
        GetCamera(hud).centreX = kReferenceCentreX;
        GetCamera(hud).centreY = kReferenceCentreY;
    }
}

void ZuvoScene::Resize(int newX, int newY, int newWidth, int newHeight)
{
    Widget::Resize(newX, newY, newWidth, newHeight);
    // Both cameras rescale to the new widget size before the objects are laid out again.
    sceneCamera_.Rescale(width, height);
    hudCamera_.Rescale(width, height);
    RelayoutObjects();
}

void ZuvoScene::OnScreenResized(int newWidth, int newHeight)
{
    Resize(0, 0, newWidth, newHeight);
}

// ---- Mouse ----

void ZuvoScene::MouseEnter()
{
    if (!closing_)
        pointerInside_ = true;
}

void ZuvoScene::MouseLeave()
{
    if (closing_)
        return;
    pointerInside_ = false;
    // Leaving the scene ends hover on every hovered object of the top GUI layer, or of the mouse
    // list when no GUI layer is active.
    ResetPressedObjects(true);
}

void ZuvoScene::MouseMove(int mx, int my)
{
    if (closing_)
        return;
    // Any move pushes the hover refresh back; a replayed move from RefreshHover does too, so
    // refreshes repeat about every 0.15 s while the pointer stays inside.
    hoverRefreshDue_ = static_cast<float>(runningClock_) + kHoverRefreshDelay;
    lastPointerX_ = mx;
    lastPointerY_ = my;
    // Only every other move event is hit-tested; the position is kept from each one.
    const bool dispatch = moveToggle_;
    moveToggle_ = !moveToggle_;
    if (dispatch)
        RunHitTest(mx, my, 0, 0, kMouseMove);
}

void ZuvoScene::MouseDrag(int mx, int my)
{
    if (closing_)
        return;
    // A drag goes on only with the pointer that pressed.
    if (GetLastMouseEvent().pointerId != pressPointerId_)
        return;
    hoverRefreshDue_ = static_cast<float>(runningClock_) + kHoverRefreshDelay;
    lastPointerX_ = mx;
    lastPointerY_ = my;
    RunHitTest(mx, my, 0, 0, kMouseDrag);
}

void ZuvoScene::MouseDown(int mx, int my, int button, int clickCount)
{
    if (closing_)
        return;
    // The pointer id of the press decides which later drags count.
    pressPointerId_ = GetLastMouseEvent().pointerId;
    lastPointerX_ = mx;
    lastPointerY_ = my;
    RunHitTest(mx, my, button, clickCount, kMouseDown);
}

void ZuvoScene::MouseUp(int mx, int my, int button, int clickCount)
{
    if (closing_)
        return;
    lastPointerX_ = mx;
    lastPointerY_ = my;
    RunHitTest(mx, my, button, clickCount, kMouseUp);
}

void ZuvoScene::MouseWheel(int delta)
{
    if (closing_)
        return;
    // The wheel has no position of its own and reuses the last pointer position; its delta travels
    // in the click-count argument.
    RunHitTest(lastPointerX_, lastPointerY_, 0, delta, kMouseWheel);
}

void ZuvoScene::RunHitTest(int mx, int my, int button, int clickCount, int kind)
{
    // With any GUI layer active, only the top GUI layer is tested, and the scene beneath gets
    // nothing.
    if (activeGuiLayers_ == 0)
        HitTestScene(mx, my, button, clickCount, kind);
    else
        HitTestGuiLayer(mx, my, button, clickCount, kind);
}

void ZuvoScene::RefreshHover()
{
    // Runs only with the pointer inside and the refresh due time strictly passed.
    if (!pointerInside_ || !(hoverRefreshDue_ < static_cast<float>(runningClock_)))
        return;
    // The flag is up only during the replayed move, for code that must tell it from a real one.
    syntheticMove_ = true;
    MouseMove(lastPointerX_, lastPointerY_);
    syntheticMove_ = false;
}

bool ZuvoScene::TestObjects(const std::list<BaseGameObj*>& objects, int mx, int my, FPoint point, int kind,
                            bool requireListener)
{
    bool any = false;
    for (BaseGameObj* object : Snapshot(objects)) {
        // GUI lists test only mouse-enabled objects; the mouse list is not filtered here.
        if (requireListener && !object->IsMouseEnabled())
            continue;
        if (object->HitTest(mx, my, point.x, point.y, false)) {
            hitList_.push_back(object);
            if (object->hoverPriority)
                priorityList_.push_back(object);
            any = true;
        } else if (object->hovered && IsMoveKind(kind)) {
            leaveList_.push_back(object);
            any = true;
        }
    }
    // True also when an object only left, so moving off a heads-up object counts as a heads-up
    // hit.
    return any;
}

void ZuvoScene::EndHover(BaseGameObj* object)
{
    object->hovered = false;
    if (object->mouseListener)
        object->mouseListener->OnMouseLeave(object);
}

void ZuvoScene::HitTestScene(int x, int y, int button, int clickCount, int kind)
{
    const auto& hud = guiLayers_[kHudLayer - 1];
    if (!hud.empty()) {
        const FPoint hudPoint = ScreenToScene(true, static_cast<float>(x), static_cast<float>(y));
        // A heads-up hit, or a move off a hovered heads-up object, ends every scene hover and
        // skips the scene's mouse list for this event.
        if (TestObjects(hud, x, y, hudPoint, kind, true)) {
            for (BaseGameObj* object : Snapshot(mouseList_))
                if (object->hovered && !object->removed)
                    EndHover(object);
            DeliverMouseEvent(x, y, hudPoint.x, hudPoint.y, button, clickCount, kind);
            return;
        }
    }
    const FPoint scenePoint = ScreenToScene(false, static_cast<float>(x), static_cast<float>(y));
    TestObjects(mouseList_, x, y, scenePoint, kind, false);
    DeliverMouseEvent(x, y, scenePoint.x, scenePoint.y, button, clickCount, kind);
}

BaseGameObj* ZuvoScene::Topmost(const std::vector<BaseGameObj*>& objects) const
{
    // The list must not be empty; each candidate above the current best takes its place.
    BaseGameObj* top = objects.front();
    for (BaseGameObj* candidate : objects)
        if (IsAbove(candidate, top))
            top = candidate;
    return top;
}

std::vector<BaseGameObj*> ZuvoScene::ObjectsTakingPressAt(int x, int y) const
{
    // The lists a press is tested against, in the dispatch's order: the top active GUI layer alone,
    // else the heads-up layer and, when it has nothing there, the drawing layers' mouse list.
    std::vector<std::pair<const std::list<BaseGameObj*>*, bool>> lists;
    // The same lists a press would be tested against, but nothing is delivered and no hover
    // changes.
    if (activeGuiLayers_ > 0)
        lists.emplace_back(&guiLayers_[activeGuiLayers_ - 1], true);
    else
        lists = {{&guiLayers_[kHudLayer - 1], true}, {&mouseList_, false}};
    std::vector<BaseGameObj*> hits;
    for (const auto& [objects, gui] : lists) {
        const FPoint point = ScreenToScene(gui, static_cast<float>(x), static_cast<float>(y));
        for (BaseGameObj* object : *objects)
            if ((!gui || object->IsMouseEnabled()) && object->HitTest(x, y, point.x, point.y, false))
                hits.push_back(object);
        if (!hits.empty())
            break;
    }
    std::vector<BaseGameObj*> priority;
    std::copy_if(hits.begin(), hits.end(), std::back_inserter(priority),
                 [](const BaseGameObj* object) { return object->hoverPriority; });
    // When a priority object is hit, everything beneath it is dropped, as DeliverMouseEvent does.
    const BaseGameObj* top = priority.empty() ? nullptr : Topmost(priority);
    std::erase_if(hits, [&](const BaseGameObj* object) {
        // Also dropped: removed or mouse-disabled objects and those whose listener does not answer
        // presses, such as a door's click zone.
        return (top && object != top && IsAbove(top, object)) || object->removed || !object->mouseEnabled ||
               !object->mouseListener || !object->mouseListener->AnswersPresses();
    });
    // Topmost first; the sort is stable, so objects IsAbove cannot order keep their hit order.
    std::stable_sort(hits.begin(), hits.end(), [&](const BaseGameObj* a, const BaseGameObj* b) { return IsAbove(a, b); });
    return hits;
}

void ZuvoScene::HitTestGuiLayer(int x, int y, int button, int clickCount, int kind)
{
    const FPoint hudPoint = ScreenToScene(true, static_cast<float>(x), static_cast<float>(y));
    TestObjects(TopGuiLayer(), x, y, hudPoint, kind, true);
    DeliverMouseEvent(x, y, hudPoint.x, hudPoint.y, button, clickCount, kind);
}

bool ZuvoScene::IsAbove(const BaseGameObj* a, const BaseGameObj* b) const
{
    // Any GUI object is above every drawing-layer object.
    if (a->guiLayer != b->guiLayer && (a->guiLayer == 0 || b->guiLayer == 0))
        return a->guiLayer != 0;
    if (a->guiLayer != 0) {
        // Between GUI layers the higher number is above; within one list the later object is
        // above, and whichever of the two is met first decides.
        if (a->guiLayer != b->guiLayer)
            return a->guiLayer > b->guiLayer;
        const auto& list = guiLayers_[a->guiLayer - 1];
        for (const BaseGameObj* object : list) {
            if (object == a)
                return false;
            if (object == b)
                return true;
        }
        return false;
    }
    // Between drawing layers the lower number is above; within a layer the later position in the
    // vector is above.
    if (a->layer != b->layer)
        return a->layer < b->layer;
    if (a->layer < 0 || a->layer >= kLayerCount)
        return false;
    const auto& vector = layers_[a->layer];
    const auto positionA = std::find(vector.begin(), vector.end(), a);
    const auto positionB = std::find(vector.begin(), vector.end(), b);
    // Equal positions, including both objects missing, give false.
    return positionA > positionB;
}

void ZuvoScene::DeliverMouseEvent(int x, int y, float sceneX, float sceneY, int button, int clickCount, int kind)
{
    lastScenePointer_ = {sceneX, sceneY};
    const bool move = IsMoveKind(kind);
    // The topmost priority object hides every hit object beneath it; on a move, those that were
    // hovered are queued to leave.
    if (!priorityList_.empty()) {
        BaseGameObj* top = Topmost(priorityList_);
        priorityList_.clear();
        std::erase_if(hitList_, [&](BaseGameObj* object) {
            if (object == top || !IsAbove(top, object))
                return false;
            if (move && object->hovered)
                leaveList_.push_back(object);
            return true;
        });
    }
    std::vector<BaseGameObj*> served;
    // Swapped out so that a handler starting another hit test fills a fresh list.
    served.swap(hitList_);
    while (!served.empty()) {
        // Served from the back of the hit list, the reverse of the test order.
        BaseGameObj* object = served.back();
        served.pop_back();
        // Checked at delivery, since an earlier handler may have removed or disabled the object.
        if (object->removed || !object->mouseEnabled || !object->mouseListener)
            continue;
        ObjMouseListener* listener = object->mouseListener;
        switch (kind) {
        case kMouseMove:
            listener->OnMouseMove(object, sceneX, sceneY);
            break;
        case kMouseDrag:
            listener->OnMouseDrag(object, sceneX, sceneY);
            break;
        case kMouseDown:
            listener->OnMouseDown(object, sceneX, sceneY, button, clickCount);
            break;
        case kMouseUp:
            listener->OnMouseUp(object, sceneX, sceneY, button, clickCount);
            break;
        case kMouseWheel:
            // Only hovered objects get the wheel, with the delta passed as clickCount.
            if (object->hovered)
                listener->OnMouseWheel(object, clickCount);
            break;
        default:
            break;
        }
        // An object not yet hovered is queued to enter after its move or drag call.
        if (move && !object->hovered)
            enterList_.push_back(object);
    }
    // Presses, releases and wheel turns leave hover unchanged.
    if (!move)
        return;
    std::vector<BaseGameObj*> leaving;
    leaving.swap(leaveList_);
    // Leaves are sent before enters, so moving from one object onto another ends the first hover
    // before the second begins.
    while (!leaving.empty()) {
        BaseGameObj* object = leaving.back();
        leaving.pop_back();
        if (object->mouseEnabled && !object->removed)
            EndHover(object);
    }
    std::vector<BaseGameObj*> entering;
    entering.swap(enterList_);
    while (!entering.empty()) {
        BaseGameObj* object = entering.back();
        entering.pop_back();
        if (object->mouseEnabled && !object->removed) {
            object->hovered = true;
            if (object->mouseListener)
                object->mouseListener->OnMouseEnter(object);
        }
    }
}

void ZuvoScene::ResetPressedObjects(bool reset)
{
    // With a GUI layer active, only its hovered mouse-enabled objects lose hover; hovers in the
    // drawing layers stay.
    if (activeGuiLayers_ > 0) {
        for (BaseGameObj* object : Snapshot(TopGuiLayer()))
            if (object->hovered && object->IsMouseEnabled())
                EndHover(object);
        return;
    }
    for (BaseGameObj* object : Snapshot(mouseList_))
        if (object->hovered)
            EndHover(object);
}

// ---- Cursor ----

void ZuvoScene::SetCursor(const std::u16string& cursorId, float offsetX, float offsetY, float cursorWidth,
                          float cursorHeight)
{
    cursorId_ = cursorId;
    cursorOffset_ = {offsetX, offsetY};
    cursorSize_ = {cursorWidth, cursorHeight};
    // Without a sprite, the id, offset and size are only stored; CreateCursor applies them later.
    if (!cursor_)
        return;
    if (cursorId.starts_with(kImagePrefix))
        cursor_->SetImage(cursorId, 0);
    else
        cursor_->PlayAnimation(cursorId, true);
}

void ZuvoScene::ChangeCursor(const std::u16string& cursorId, float offsetX, float offsetY, float, float)
{
    // The width and height given are ignored; the cursor is always 64 by 64.
    SetCursor(cursorId, offsetX, offsetY, kCursorSize, kCursorSize);
}

void ZuvoScene::CreateCursor()
{
    cursor_ = new AnimSprite(this);
    // The cursor animates on the running clock, as its updates do.
    cursor_->updateInPause = true;
    cursor_->SetSize(kCursorSize, kCursorSize);
    // A cursor id stored before the first update is applied now, with kCursorOffsetX and
    // kCursorOffsetY in place of the stored offset.
    if (!cursorId_.empty())
        ChangeCursor(cursorId_, kCursorOffsetX, kCursorOffsetY);
}

bool ZuvoScene::PlaceCursor()
{
    // The cursor is in no list, so it is placed and drawn only through this path.
    if (!customCursorVisible || !cursor_)
        return false;
    // A frozen position keeps its last value instead of following the pointer.
    if (!cursorPositionFrozen)
        cursorPosition_ = {static_cast<float>(KInput::getMouseX()), static_cast<float>(KInput::getMouseY())};
    // A pointer outside the scene's area hides the cursor for this frame.
    if (!Contains(static_cast<int>(cursorPosition_.x), static_cast<int>(cursorPosition_.y)))
        return false;
    cursor_->SetSize(cursorSize_.x, cursorSize_.y);
    // The offset moves the sprite's centre away from the pointer; PlaceAt then gets the top-left
    // corner, the centre less half the size.
    cursor_->SetPos(cursorPosition_.x + cursorOffset_.x, cursorPosition_.y + cursorOffset_.y);
    cursor_->PlaceAt(static_cast<int>(cursor_->x - cursor_->halfWidth),
                     static_cast<int>(cursor_->y - cursor_->halfHeight), static_cast<int>(cursor_->width),
                     static_cast<int>(cursor_->height));
    return true;
}

void ZuvoScene::DrawCursor(Graphics* g)
{
    if (PlaceCursor())
        cursor_->Draw(g);
}

} // namespace Zuvo
