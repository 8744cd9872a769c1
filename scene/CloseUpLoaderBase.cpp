/*
 * A close-up view laid over a location scene. The object itself is a dimmed, full-screen veil that
 * takes the mouse, and it owns the objects built from the close-up's description records and the
 * frame pieces drawn around them. Construction registers it with the location. Build then reads
 * the records, builds each one through the game scene, measures the content from the widest
 * picture and frames it with a square or one of three circles. A click on the veil or the exit
 * button, or the close timer, leads to Close, which unregisters once, fades the veil out and
 * removes every built object and frame piece. The remaining methods look up built objects by id
 * and drive them, reporting a missing one in a message box.
 */
#include "scene/CloseUpLoaderBase.h"

#include "app/KMiscTools.h"
#include "app/MessageBoxBatch.h"
#include "app/TextTools.h"
#include "audio/SoundEffectList.h"
#include "hud/inventory/InventoryPanel.h"
#include "objects/DescriptionFileScope.h"
#include "objects/EmptyMouseListener.h"
#include "objects/ImagePlayer.h"
#include "objects/MagicParticleEffect_ext.h"
#include "objects/MovieObj.h"
#include "objects/TextML.h"
#include "objects/VertexAnimObj.h"
#include "scene/GlintsDistribute.h"
#include "scene/KeySceneBase.h"
#include "scene/MotionCatcher.h"
#include "scene/MotionCatcherTeleport.h"
#include "scene/SceneObjectIds.h"
#include "scene/SceneObjectServices.h"
#include "scene/SceneScreen.h"

#include <cmath>

namespace Zuvo {
namespace {

constexpr char16_t kVeilImage[] = u"IMAGE_FG_BLACK";
constexpr float kCentreX = 640.0f;
constexpr float kCentreY = 384.0f;
// Half of the 255 that ShowObject fades to, so the veil dims the scene rather than hiding it.
constexpr int kVeilAlpha = 128;
constexpr float kFadeSeconds = 0.25f;
// A little longer than the 0.25 s fade, so the veil is removed only after its fade-out has ended.
constexpr float kRemoveSeconds = 0.28f;
// The scene draws a depth-sorted layer from the smallest depth up. The veil lies at the back with
// the edges and circles of the frame; the content lies above them, a lower description layer nearer
// the front; the frame's corners and exit button lie on top of everything.
constexpr int kVeilDepth = 10000;
constexpr int kFrontDepth = 30000;
constexpr char kCloseUpErrorCaption[] = "CloseUpLoaderBase Error";

// Records that never give the close-up's picture.
bool IsCatcherRecord(const std::string& type)
{
    return type == "CatcherClick" || type == "CatcherTeleport" || type == "CatcherCloseUp";
}

// The square frame's edges: long pictures cropped to the content, keeping their middle.
constexpr float kEdgeLength = 1280.0f;
constexpr float kSideLength = 779.0f;
constexpr float kEdgeThickness = 41.0f;
constexpr float kBottomThickness = 42.0f;
constexpr float kSideThickness = 42.0f;
// The side edges sit this far outside the content's left and right borders.
constexpr float kSideInset = 3.0f;
// Corner centres sit this far inside the content's corners.
constexpr float kCornerInset = 21.0f;
constexpr float kCornerWidth = 135.0f;
constexpr float kCornerHeight = 120.0f;
constexpr float kExitWidth = 69.0f;
constexpr float kExitHeight = 65.0f;
// The exit button's offset from the centre of the top-right corner piece.
constexpr float kExitOffsetX = 29.0f;
constexpr float kExitOffsetY = -22.0f;

// One circular frame: the frame type name Build matches, its picture and size, and the exit
// button's offset from the content centre.
struct CircleFrame {
    const char* type;
    const char16_t* image;
    float width, height;
    float exitOffsetX, exitOffsetY;
};

// Order matters: Build turns index k into frame kind k+1, and BuildCircularFrame reads entry
// kind-1.
constexpr CircleFrame kCircles[] = {
    {"circleBig", u"IMAGE_CIRCLECU_BIG", 540.0f, 540.0f, 194.0f, -200.0f},
    {"circleMiddle", u"IMAGE_CIRCLECU_MIDDLE", 388.0f, 382.0f, 139.0f, -128.0f},
    {"circleSmall", u"IMAGE_CIRCLECU_SMALL", 280.0f, 276.0f, 95.297f, -86.0f},
};
constexpr float kCircleExitWidth = 90.0f;
constexpr float kCircleExitHeight = 88.0f;
// Parsed by BuildCircularFrame into the custom polygon of the circular exit button.
constexpr char kCircleExitPolygon[] =
    "-0.732, -0.688, 0.000, -0.948, 0.702, -0.643, 1.000, -0.015, 0.732, 0.570, -0.015, 0.904, -0.682, 0.550, "
    "-0.977, 0.020";

// Null when the owning scene is not a location scene; every caller checks for that.
KeySceneBase* LocationOf(ZuvoScene* scene)
{
    return dynamic_cast<KeySceneBase*>(scene);
}

} // namespace

// Registers with the location at once, before Build runs, so the location counts this close-up as
// open from construction on.
CloseUpLoaderBase::CloseUpLoaderBase(ZuvoScene* owner) : Sprite(owner)
{
    if (KeySceneBase* location = LocationOf(scene))
        location->PushCloseUp(this);
}

// Order: the veil is set up and faded in, the records are read and built, the content is measured,
// the frame is built, and the opened handler runs last.
void CloseUpLoaderBase::Build(const std::string& closeUpId, int layer, int gui, bool note, std::string frameType)
{
    // Pushes a glint context for this close-up; Close or CloseAfter pops it only while the
    // close-up has not yet been popped.
    if (HoGameScene::GlintsDistribute* glints = GlintsOf(scene))
        glints->PushContext(WidenString(closeUpId));
    note_ = note;
    depthKey = kVeilDepth;

    SetImage(kVeilImage, 0);
    SetAlpha(0);
    // Centred at (640, 384) and sized to the whole screen.
    Place(layer, kCentreX, kCentreY, kScreenWidth, kScreenHeight);
    scene->AddToRender(this, gui);
    // Its own listener with hover priority: nothing of the scene under it takes the mouse.
    SetMouseListener(this);
    SetHoverPriority(true);
    // Fades from alpha 0 to 128 over 0.25 s.
    FadeTo(kVeilAlpha, kFadeSeconds, 0);

    KeySceneBase* location = LocationOf(scene);
    if (location) {
        // The location's back catcher stays disabled while a close-up is open; Close enables it
        // again once none remains open.
        if (MotionCatcherTeleport* back = location->GetBackCatcher())
            back->Disable(true);
        location->SetOpenCloseUpId(closeUpId);
    }
    closeUpId_ = closeUpId;
    // The veil answers to the close-up's id.
    SetId(closeUpId);

    // A close-up's description damaged throughout is told in one box, once it is built.
    const MessageBoxBatch problems;
    std::vector<ObjectDescription> records;
    auto* game = dynamic_cast<HoGameScene*>(scene);
    // Records are read even without a game scene, under an empty scene name; they are then only
    // measured, not built.
    XmlScene::ReadSceneFile(game ? game->GetSceneName() : std::string(), closeUpId, records);
    if (game) {
        // Held for the whole building loop, with the path of the close-up's description file.
        const DescriptionFileScope described(XmlScene::SceneFilePath(game->GetSceneName(), closeUpId));
        for (const ObjectDescription& record : records)
            BuildRecord(record, layer, gui);
    }
    // Measuring happens after building and before the frame, because the frame is placed from
    // content_.
    MeasureContent(records);

    // A note gets no frame at all. Any other close-up gets a circle when frameType names one, and
    // the square frame otherwise.
    if (note_) {
        PlaySfx("misc/open_note_closeup");
    } else {
        PlaySfx("misc/open_not_note_closeup");
        // circle stays 0 for an unknown type; for example, "circleMiddle" matches index 1 and
        // gives kind 2.
        int circle = 0;
        for (int kind = 0; kind < 3; ++kind)
            if (frameType == kCircles[kind].type)
                circle = kind + 1;
        if (circle > 0)
            BuildCircularFrame(circle, layer, gui);
        else
            BuildSquareFrame(layer, gui);
    }
    // Called directly rather than through a timer, so the opened events go out as soon as Build
    // ends.
    OnTimer(kOpenedTimer);
}

// Tries the scene's own close-up object first and falls back to the generic builder. It then sets
// the object's layer, depth and mouse handling and indexes it by the record's id. It assumes the
// scene is a HoGameScene, since Build calls it only then.
BaseGameObj* CloseUpLoaderBase::BuildRecord(const ObjectDescription& record, int layer, int gui)
{
    auto& game = dynamic_cast<HoGameScene&>(*scene);
    BaseGameObj* object = game.CreateCloseUpObject(record.id, record);
    if (!object)
        object = game.BuildObject(record, WidenString(closeUpId_));
    scene->AddToRender(object, gui);
    object->SetLayer(layer);
    // Close-up catchers keep the depth they were built with; below, their description layer
    // becomes their render layer instead.
    if (record.type != "CatcherCloseUp")
        SetContentLayer(object, record.layer);
    // Every close-up layer is drawn depth-sorted, so the depths set here order the veil, the
    // content and the frame.
    scene->layerSortModes[layer] = ZuvoScene::kSortByDepth;
    // closeupNoBlockMouse lets the scene beneath take hover through this object.
    const bool blockMouse = !record.closeupNoBlockMouse;

    if (auto* player = dynamic_cast<ImagePlayer*>(object)) {
        player->SetLayerOfAll(layer);
        player->SetDepthOfAll(object->depthKey);
    }
    if (auto* catcher = dynamic_cast<MotionCatcher*>(object)) {
        catcher->SetInCloseUp(true);
        catcher->SetHoverPriority(blockMouse);
        // An object without a listener gets the shared empty one, so every built object ends up
        // with a listener.
        if (!catcher->mouseListener)
            catcher->SetMouseListener(EmptyMouseListener::Instance());
        if (record.type == "CatcherCloseUp")
            catcher->SetLayer(record.layer);
    } else if (record.type == "ImageAnim") {
        object->SetHoverPriority(false);
        if (!object->mouseListener)
            object->SetMouseListener(EmptyMouseListener::Instance());
    } else {
        // The content shields the scene beneath it.
        object->SetHoverPriority(blockMouse);
        if (!object->mouseListener)
            object->SetMouseListener(EmptyMouseListener::Instance());
    }
    // Vertex animations take no mouse input at all.
    if (dynamic_cast<VertexAnimObj*>(object))
        object->EnableMouse(false);

    object->SetId(record.id);
    // A duplicate id replaces the earlier map entry, while ids_ keeps both.
    objects_[record.id] = object;
    ids_.push_back(record.id);
    descriptions_[record.id] = record;
    // The game scene is told only after the object is indexed, so FindObject already finds it.
    game.OnCloseUpObjectCreated(record.id, object);
    return object;
}

// Without any picture record, content_ is zeroed and the frame is built around an empty rectangle
// at the origin. Sizes are compared after truncation to int: records of 300.6 by 200 and 300.2 by
// 250 tie on width 300, and the taller second one wins.
void CloseUpLoaderBase::MeasureContent(const std::vector<ObjectDescription>& records)
{
    // The widest picture, and among the widest the tallest.
    const ObjectDescription* widest = nullptr;
    for (const ObjectDescription& record : records) {
        if (IsCatcherRecord(record.type))
            continue;
        const int width = static_cast<int>(record.width);
        const int height = static_cast<int>(record.height);
        if (!widest || width > static_cast<int>(widest->width) ||
            (width == static_cast<int>(widest->width) && height > static_cast<int>(widest->height)))
            widest = &record;
    }
    if (!widest) {
        content_ = {};
        return;
    }
    content_.width = widest->width;
    content_.height = widest->height;
    // The record's x and y are the picture's centre, so left and top subtract half the size.
    content_.left = widest->x - widest->width / 2.0f;
    content_.top = widest->y - widest->height / 2.0f;
}

// Every frame piece is kept in frameSprites_ so that Close removes it; it keeps the Sprite's
// default depth unless the caller sets one.
Sprite* CloseUpLoaderBase::AddFramePiece(const char16_t* image, int frame, float px, float py, float w, float h,
                                         int layer, int gui)
{
    auto* piece = new Sprite(scene);
    scene->AddToRender(piece, gui);
    piece->Place(layer, px, py, w, h);
    piece->SetImage(image, frame);
    frameSprites_.push_back(piece);
    return piece;
}

void CloseUpLoaderBase::BuildSquareFrame(int layer, int gui)
{
    const ContentRect& c = content_;
    // The share cropped from each end of the edge picture. Content 800 wide gives (1280 - 759) /
    // 1280 / 2 ≈ 0.2035, which keeps the middle 759 of the 1280 units: the content width less one
    // edge thickness.
    const float across = (kEdgeLength - (c.width - kEdgeThickness)) / kEdgeLength / 2.0f;
    const float down = (kSideLength - (c.height - kEdgeThickness)) / kSideLength / 2.0f;

    AddFramePiece(u"IMAGE_LINEW", 0, c.left + c.width / 2.0f, c.top, kEdgeLength, kEdgeThickness, layer, gui)
        ->SetSourceRect(across, 0.0f, 1.0f - across, 1.0f);
    // The bottom edge lies one unit above the content's bottom and uses the 42-unit bottom
    // thickness.
    AddFramePiece(u"IMAGE_LINEW", 1, c.left + c.width / 2.0f, c.top + c.height - 1.0f, kEdgeLength, kBottomThickness,
                  layer, gui)
        ->SetSourceRect(across, 0.0f, 1.0f - across, 1.0f);
    AddFramePiece(u"IMAGE_LINEH", 0, c.left - kSideInset, c.top + c.height / 2.0f, kSideThickness, kSideLength, layer,
                  gui)
        ->SetSourceRect(0.0f, down, 1.0f, 1.0f - down);
    AddFramePiece(u"IMAGE_LINEH", 1, c.left + c.width + kSideInset, c.top + c.height / 2.0f, kSideThickness,
                  kSideLength, layer, gui)
        ->SetSourceRect(0.0f, down, 1.0f, 1.0f - down);

    const float right = c.left + c.width - kCornerInset;
    const float bottom = c.top + c.height - kCornerInset;
    // Top-left, top-right, bottom-left, bottom-right, matching frames 0 to 3 of the corner
    // picture; corners[1] anchors the exit button.
    const FPoint corners[] = {{c.left + kCornerInset, c.top + kCornerInset},
                              {right, c.top + kCornerInset},
                              {c.left + kCornerInset, bottom},
                              {right, bottom}};
    for (int corner = 0; corner < 4; ++corner)
        AddFramePiece(u"IMAGE_CONERS", corner, corners[corner].x, corners[corner].y, kCornerWidth, kCornerHeight,
                      layer, gui)
            ->depthKey = kFrontDepth;
    // Content 800 wide at left 240 and top 100 puts the top-right corner at (1019, 121), so the
    // button sits at (1048, 99).
    AddExitButton(u"IMAGE_XBT", corners[1].x + kExitOffsetX, corners[1].y + kExitOffsetY, kExitWidth, kExitHeight,
                  layer, gui);
}

void CloseUpLoaderBase::BuildCircularFrame(int kind, int layer, int gui)
{
    const CircleFrame& circle = kCircles[kind - 1];
    // The circle is centred on the content's centre.
    const float cx = content_.left + content_.width / 2.0f;
    const float cy = content_.top + content_.height / 2.0f;
    // Marks the frame as circular, so hovering the exit button never shows it.
    circularFrame_ = true;
    AddFramePiece(circle.image, 0, cx, cy, circle.width, circle.height, layer, gui);
    AddExitButton(u"IMAGE_XBTC", cx + circle.exitOffsetX, cy + circle.exitOffsetY, kCircleExitWidth, kCircleExitHeight,
                  layer, gui);
    // back() is the exit button that AddExitButton has just added.
    ParsePolygon(frameSprites_.back()->customPolygon, kCircleExitPolygon);
}

void CloseUpLoaderBase::AddExitButton(const char16_t* image, float px, float py, float w, float h, int layer, int gui)
{
    Sprite* button = AddFramePiece(image, 0, px, py, w, h, layer, gui);
    // Hidden until hovered; OnMouseEnter shows it only on a square frame.
    button->SetVisible(false);
    button->depthKey = kFrontDepth;
    // Every exit button shares the close-up's one listener.
    button->SetMouseListener(&exitButtonListener_);
}

void CloseUpLoaderBase::ExitBtnListener::OnMouseDown(BaseGameObj* object, float x, float y, int button, int clickCount)
{
    // Only a single left click closes. It is passed on as a click on the veil itself, which
    // OnLeftButtonDown requires.
    if (button == 0 && clickCount == 1)
        closeUp_.OnLeftButtonDown(&closeUp_, x, y);
}

void CloseUpLoaderBase::ExitBtnListener::OnMouseEnter(BaseGameObj* object)
{
    if (!closeUp_.circularFrame_)
        object->SetVisible(true);
}

void CloseUpLoaderBase::ExitBtnListener::OnMouseLeave(BaseGameObj* object)
{
    object->SetVisible(false);
}

// ---- Opening and closing ----

void CloseUpLoaderBase::OnTimer(int timerId)
{
    // kCloseTimer is set by CloseAfter; kOpenedTimer is run directly by Build.
    if (timerId == kCloseTimer) {
        Close(this);
        return;
    }
    if (timerId != kOpenedTimer)
        return;
    for (const auto& [id, object] : objects_)
        object->SendEvent("OnSceneOrCloseUpLoaded");
    if (auto* game = dynamic_cast<HoGameScene*>(scene))
        game->OnCloseUpOpened(closeUpId_);
}

void CloseUpLoaderBase::OnLeftButtonDown(BaseGameObj* object, float, float)
{
    // Clicks reported for any other object are ignored.
    if (object != this)
        return;
    // Mouse input is turned off first, so the veil takes no further click while it fades.
    EnableMouse(false);
    Close(this);
    // With an item in hand, the inventory claims this click after the close-up has closed.
    if (KeySceneBase* location = LocationOf(scene); location && !location->IsHandEmpty())
        location->GetInventory()->ClaimClick();
}

void CloseUpLoaderBase::OnItemTaken(BaseGameObj* object, const std::u16string& item)
{
    if (KeySceneBase* location = LocationOf(scene))
        location->OnItemTaken(object, item);
}

void CloseUpLoaderBase::PopFromScene(CloseUpLoaderBase* closeUp)
{
    // popped_ makes the removal from the location happen once, whether Close, CloseAfter or both
    // run.
    if (closeUp->popped_)
        return;
    closeUp->popped_ = true;
    if (KeySceneBase* location = LocationOf(closeUp->scene))
        location->PopCloseUp(closeUp);
}

void CloseUpLoaderBase::Close(CloseUpLoaderBase* closeUp)
{
    // The glint context is popped only while the close-up is not yet popped, so CloseAfter
    // followed by Close pops it once.
    if (HoGameScene::GlintsDistribute* glints = GlintsOf(closeUp->scene); glints && !closeUp->popped_)
        glints->PopContext();
    PopFromScene(closeUp);
    // closing_ guards the rest: a second Close returns here, after the pop steps above have
    // already done nothing.
    if (closeUp->closing_)
        return;
    if (closeUp->extraObject_)
        closeUp->extraObject_->Remove();
    closeUp->closing_ = true;
    closeUp->FadeTo(0, kFadeSeconds, 0);
    closeUp->RemoveAfter(kRemoveSeconds);
    // Built objects and frame pieces are removed at once; only the veil fades.
    for (const auto& [id, object] : closeUp->objects_)
        object->Remove();
    for (Sprite* piece : closeUp->frameSprites_)
        piece->Remove();
    if (KeySceneBase* location = LocationOf(closeUp->scene)) {
        location->OnCloseUpClosed(closeUp->closeUpId_);
        // The back catcher is enabled again only when no close-up stays open.
        if (location->GetOpenCloseUps().empty())
            if (MotionCatcherTeleport* back = location->GetBackCatcher())
                back->Enable();
    }
    closeUp->scene->ChangeCursor(u"ANIM_CURSOR_ARROW", 28.0f, 29.0f);
}

// Unregisters at once but leaves the close-up on screen. kCloseTimer runs Close after delay
// seconds, and by then its pop steps do nothing.
void CloseUpLoaderBase::CloseAfter(CloseUpLoaderBase* closeUp, float delay)
{
    if (HoGameScene::GlintsDistribute* glints = GlintsOf(closeUp->scene); glints && !closeUp->popped_)
        glints->PopContext();
    PopFromScene(closeUp);
    closeUp->SetTimer(delay, kCloseTimer);
}

void CloseUpLoaderBase::SetContentLayer(BaseGameObj* object, int descriptionLayer)
{
    // Higher description layers get smaller depths and so are drawn further back: with base B,
    // layer 2 gives B-2, below layer 1's B-1.
    if (object)
        object->depthKey = kContentDepthBase - descriptionLayer;
}

// ---- Objects by id ----

BaseGameObj* CloseUpLoaderBase::FindObject(const std::string& id) const
{
    const auto found = objects_.find(id);
    // Null for an unknown id.
    return found != objects_.end() ? found->second : nullptr;
}

MotionCatcher* CloseUpLoaderBase::FindMotionCatcher(const std::string& id) const
{
    return FindTyped<MotionCatcher>(id);
}

AnimSprite* CloseUpLoaderBase::FindAnimSprite(const std::string& id) const
{
    return FindTyped<AnimSprite>(id);
}

VertexAnimObj* CloseUpLoaderBase::FindVertexAnimObj(const std::string& id) const
{
    return FindTyped<VertexAnimObj>(id);
}

MovieObj* CloseUpLoaderBase::FindMovieObj(const std::string& id) const
{
    return FindTyped<MovieObj>(id);
}

TextML* CloseUpLoaderBase::FindTextML(const std::string& id) const
{
    return FindTyped<TextML>(id);
}

MagicParticleEffect_ext* CloseUpLoaderBase::FindParticleEffect(const std::string& id) const
{
    return FindTyped<MagicParticleEffect_ext>(id);
}

BaseGameObj* CloseUpLoaderBase::FindCompanion(const std::string& id) const
{
    // Looks up the object under the id that GetCompanionId derives from this one.
    return FindObject(GetCompanionId(id));
}

void CloseUpLoaderBase::ShowObject(const std::string& id, float fade)
{
    // Fades the object and its companion to alpha 255 over fade seconds, with no delay.
    ShowSceneObject(FindObject(id), FindCompanion(id), 255, fade, 0.0f);
}

void CloseUpLoaderBase::HideObject(const std::string& id, float fade)
{
    HideSceneObject(FindObject(id), FindCompanion(id), fade, 0.0f);
}

void CloseUpLoaderBase::EnableCatcher(const std::string& id)
{
    if (MotionCatcher* catcher = FindMotionCatcher(id))
        catcher->Enable();
}

void CloseUpLoaderBase::DisableCatcher(const std::string& id)
{
    if (MotionCatcher* catcher = FindMotionCatcher(id))
        catcher->Disable(true);
}

void CloseUpLoaderBase::ReportMissing(const std::string& what) const
{
    // Each missing object opens its own message box under the close-up error caption.
    KMiscTools::messageBox(kCloseUpErrorCaption, (what + " not found!").c_str());
}

void CloseUpLoaderBase::PlayMovie(const std::string& id, float fade)
{
    if (MovieObj* movie = FindMovieObj(id))
        PlayMovieObject(*movie, fade);
    else
        ReportMissing("Movie: " + id);
}

float CloseUpLoaderBase::PlayVertexAnimation(const std::string& id, float fade)
{
    if (VertexAnimObj* animation = FindVertexAnimObj(id))
        return PlayVertexAnimationObject(*animation, fade);
    ReportMissing("Vao: " + id);
    return -1.0f;
}

void CloseUpLoaderBase::ShowVertexAnimationFirstFrame(const std::string& id, float fade)
{
    // false holds the first frame; ShowVertexAnimationLastFrame passes true for the last.
    if (VertexAnimObj* animation = FindVertexAnimObj(id))
        HoldVertexAnimationFrame(*animation, fade, false);
    else
        ReportMissing("Vao: " + id);
}

void CloseUpLoaderBase::ShowVertexAnimationLastFrame(const std::string& id, float fade)
{
    if (VertexAnimObj* animation = FindVertexAnimObj(id))
        HoldVertexAnimationFrame(*animation, fade, true);
    else
        ReportMissing("Vao: " + id);
}

void CloseUpLoaderBase::StartParticleEffect(const std::string& id, float seconds)
{
    if (MagicParticleEffect_ext* effect = FindParticleEffect(id))
        StartParticleEffectFor(*effect, seconds);
    else
        ReportMissing("MagicPartEff: " + id);
}

} // namespace Zuvo
