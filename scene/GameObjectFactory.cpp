#include "scene/GameObjectFactory.h"

#include "app/Folders.h"
#include "app/ProfileVariables.h"
#include "app/TextTools.h"
#include "hud/lilies/Lily.h"
#include "hud/lilies/LilyPath.h"
#include "hud/lilies/LilyX.h"
#include "objects/AnimSpriteExt.h"
#include "objects/EmptyMouseListener.h"
#include "objects/ImagePlayer.h"
#include "objects/MagicParticleEffect_ext.h"
#include "objects/MovieObj.h"
#include "objects/TextML.h"
#include "objects/VertexAnimObjLightMap.h"
#include "objects/VertexAnimationManager.h"
#include "scene/CrossFadeLightMap.h"
#include "scene/HoGameScene.h"
#include "scene/ImageAnimationCache.h"
#include "scene/MotionCatcherCloseUpper.h"
#include "scene/MotionCatcherTeleport.h"
#include "scene/ObjectDescription.h"
#include "scene/PickUpObject.h"
#include "scene/SceneLightMap.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace Zuvo {
namespace {

using Builder = BaseGameObj* (*)(HoGameScene& scene, const ObjectDescription& d, const std::u16string& itemName);

constexpr char kFlickerLightMap[] = "lm2";
// The "fps" of an element that keeps the object's own frame rate.
constexpr int kOwnFps = -1;
// Frame rate of an image sequence that names none.
constexpr float kImageSequenceFps = 15.0f;
// Depth key of every record of a described image sequence.
constexpr int kImageSequenceDepth = 10000;
// How an animation of a description starts; any other text leaves it unstarted.
constexpr char kPlayAlways[] = "always";
constexpr char kPlayFirstFrame[] = "firstframe";
constexpr char kPlayLastFrame[] = "lastframe";
// Loop modes of the particle kit's emitters.
// A scaling of -1 keeps the emitter's own scale.
constexpr float kOwnScale = -1.0f;

// An alpha limit of a cross-fade: the number as an integer, cut to its low 8 bits.
uint8_t AlphaByte(float value)
{
    const float clamped = std::clamp(value, static_cast<float>(INT_MIN), static_cast<float>(INT_MAX) - 128.0f);
    return static_cast<uint8_t>(static_cast<int>(clamped) & 0xFF);
}

// What every picture-like object takes from its element: layer, centre and size, frame 0 of its
// image, additive blending and its turn.
void ApplyPicture(AnimSprite& sprite, const ObjectDescription& d)
{
    sprite.Place(d.layer, d.x, d.y, d.width, d.height);
    sprite.SetImage(d.image, 0);
    sprite.additive = d.additiveMode;
    sprite.SetRotation(d.rotateAngle);
}

// What every catcher takes from its element. One marked as a way's activator holds the hint graph's
// edge from the scene being loaded to its target, a teleport as well as a click zone through which the
// scene's own code leads on (a door down to a cellar).
BaseGameObj* PlaceCatcher(MotionCatcher* catcher, const ObjectDescription& d)
{
    if (d.transitToSceneActivator)
        catcher->SetTransit(GetCurrentSceneKey(), WidenString(d.sceneId));
    catcher->SetGlintPoint(d.glintX, d.glintY);
    catcher->Place(d.layer, d.x, d.y, d.width, d.height);
    catcher->SetHoverPriority(d.forcedBlockMouse != 0);
    if (!catcher->mouseListener)
        catcher->SetMouseListener(EmptyMouseListener::Instance());
    if (!d.poly.empty())
        BaseGameObj::ParsePolygon(catcher->customPolygon, d.poly);
    catcher->SetRotation(d.rotateAngle);
    return catcher;
}

// A click zone reporting to the scene; a later cursor flag wins over an earlier one.
BaseGameObj* BuildClickCatcher(HoGameScene& scene, const ObjectDescription& d, const std::u16string& itemName)
{
    auto* catcher = new MotionCatcher(&scene, itemName, &scene, d.id, MotionCatcher::kClickZone, 0.0f, false);
    if (d.zoom)
        catcher->SetCursorKind(MotionCatcher::kCursorZoom);
    if (d.take)
        catcher->SetCursorKind(MotionCatcher::kCursorTake);
    if (d.goTo) {
        catcher->SetWalkDirection(d.teleportDirection);
        catcher->SetCursorKind(MotionCatcher::kCursorWalk);
    }
    if (d.talk)
        catcher->SetCursorKind(MotionCatcher::kCursorTalk);
    return PlaceCatcher(catcher, d);
}

BaseGameObj* BuildCloseUpCatcher(HoGameScene& scene, const ObjectDescription& d, const std::u16string& itemName)
{
    return PlaceCatcher(new MotionCatcherCloseUpper(&scene, itemName, WidenString(d.closeUpId), nullptr, d.id,
                                                    MotionCatcher::kClickZone, 0.0f, d.noframe, d.frameType),
                        d);
}

// Every teleport of a description has the same id; scenes tell them apart by their target.
BaseGameObj* BuildTeleport(HoGameScene& scene, const ObjectDescription& d, const std::u16string& itemName)
{
    auto* teleport = new MotionCatcherTeleport(&scene, itemName, d.teleportDirection, d.sceneId, d.hidden, 0.0f,
                                               nullptr, "CATHER_NONE", MotionCatcher::kClickZone, d.zoom || d.hidden);
    if (d.zoom)
        teleport->SetCursorKind(MotionCatcher::kCursorZoom);
    else
        teleport->SetWalkDirection(d.teleportDirection);
    teleport->SetIndoor(d.isIndoorScene);
    return PlaceCatcher(teleport, d);
}

BaseGameObj* BuildPickUp(HoGameScene& scene, const ObjectDescription& d, const std::u16string& itemName)
{
    auto* item = new PickUpObject(&scene, itemName);
    ApplyPicture(*item, d);
    item->SetHoverPriority(d.forcedBlockMouse != 0);
    return item;
}

BaseGameObj* BuildLightMap(HoGameScene& scene, const ObjectDescription& d, const std::u16string&)
{
    auto* light = new SceneLightMap(&scene);
    if (d.lmType == kFlickerLightMap)
        light->SetFlicker(static_cast<uint8_t>(d.baseAlpha), static_cast<uint8_t>(d.flickedAlpha), d.time, d.tickTime);
    else
        light->SetAlphas(static_cast<uint8_t>(d.baseAlpha), static_cast<uint8_t>(d.flickedAlpha), d.logic);
    ApplyPicture(*light, d);
    return light;
}

BaseGameObj* BuildLily(HoGameScene& scene, const ObjectDescription& d, const std::u16string&)
{
    auto* lily = new Lily(&scene, d.id);
    ApplyPicture(*lily, d);
    return lily;
}

template <class Picture>
BaseGameObj* BuildPictureOf(HoGameScene& scene, const ObjectDescription& d, const std::u16string&)
{
    auto* picture = new Picture(&scene);
    ApplyPicture(*picture, d);
    return picture;
}

// The sprites come later: the scene pairs each cross-fade with two sprites of the description once
// every object exists.
BaseGameObj* BuildCrossFade(HoGameScene& scene, const ObjectDescription& d, const std::u16string&)
{
    auto* crossFade = new CrossFadeLightMap(&scene);
    crossFade->SetFadeParams(AlphaByte(d.minAlpha1), AlphaByte(d.maxAlpha1), AlphaByte(d.minAlpha2),
                             AlphaByte(d.maxAlpha2), d.minTime, d.maxTime);
    return crossFade;
}

BaseGameObj* BuildText(HoGameScene& scene, const ObjectDescription& d, const std::u16string&)
{
    auto* text = new TextML(&scene);
    // The font needs the text in render first.
    scene.AddToRender(text, 0);
    text->SetFont(WidenString(d.fontID), d.fontSize);
    text->alignment = d.textAlign;
    text->SetKerning(d.kerning);
    text->SetSize(d.width, d.height);
    text->SetPos(d.x, d.y);
    text->SetLayer(d.layer);
    text->SetRotation(d.rotateAngle);
    text->SetColor(d.color.red, d.color.green, d.color.blue, d.color.alpha);
    text->inheritAlphaOnly = true;
    text->SetTextByKey(WidenString(d.textID));
    text->lineSpacing = d.ySpacing;
    return text;
}

// Prepared but not emitting, unless it plays always: then it starts as far into the effect as the
// element says.
BaseGameObj* BuildParticleEffect(HoGameScene& scene, const ObjectDescription& d, const std::u16string&)
{
    auto* effect = new MagicParticleEffect_ext(&scene, WidenString(d.image));
    effect->Start();
    effect->Stop(true);
    effect->SetLoopMode(d.looped ? MagicParticleEffect::kLoopForever : MagicParticleEffect::kPlayOnce);
    if (d.scaling > kOwnScale)
        effect->SetScale(d.scaling);
    if (d.changeDefaultPos)
        effect->SetPos(d.x, d.y);
    if (d.playAlways) {
        effect->Start();
        effect->StartAtInterval1(d.timeJump);
        effect->SetLoopMode(MagicParticleEffect::kLoopForever);
    }
    effect->SetLayer(d.layer);
    scene.AddToRender(effect, 0);
    return effect;
}

BaseGameObj* BuildAnimation(HoGameScene& scene, const ObjectDescription& d, const std::u16string&)
{
    auto* sprite = new AnimSpriteExt(&scene);
    scene.AddToRender(sprite, 0);
    sprite->Place(d.layer, d.x, d.y, d.width, d.height);
    sprite->PlayAnimation(d.image, true);
    sprite->additive = d.additiveMode;
    sprite->SetHoverPriority(d.forcedBlockMouse != 0);
    sprite->looped = d.looped;
    sprite->SetRotation(d.rotateAngle);
    if (d.fps != kOwnFps)
        sprite->SetFps(d.fps);
    if (d.playAlways)
        sprite->PlayAnimation(d.image, true);
    return sprite;
}

// Plays the file as soon as the scene runs when it plays always; otherwise it waits for the scene.
BaseGameObj* BuildMovie(HoGameScene& scene, const ObjectDescription& d, const std::u16string&)
{
    auto* movie = new MovieObj(&scene);
    movie->Place(d.layer, d.x, d.y, d.width, d.height);
    const std::u16string file = WidenString("Res/Scenes/" + scene.GetSceneName() + "/video/" + d.image + ".ogv");
    movie->SetListener(&scene);
    // A name that climbs out of the program folder leaves the object without a movie.
    if (!CheckPathInsideProgramFolder("Zuvo::GameObjectFactory::BuildMovie", file))
        return movie;
    movie->SetMovieFileName(file);
    if (d.playAlways) {
        movie->PlayMovie(file);
        movie->SetLooped();
    } else if (d.looped) {
        movie->SetLooped();
    }
    return movie;
}

BaseGameObj* BuildVertexAnimation(HoGameScene& scene, const ObjectDescription& d, const std::u16string&)
{
    auto* object = new VertexAnimObj(&scene);
    object->additive = d.additiveMode;
    GameObjectFactory::SetUpVertexAnimation(*object, scene, d);
    return object;
}

BaseGameObj* BuildVertexAnimationLightMap(HoGameScene& scene, const ObjectDescription& d, const std::u16string&)
{
    auto* object = new VertexAnimObjLightMap(&scene);
    object->StartLightEffect(static_cast<uint8_t>(d.baseAlpha), static_cast<uint8_t>(d.flickedAlpha), d.time,
                             d.tickTime);
    object->additive = d.additiveMode;
    GameObjectFactory::SetUpVertexAnimation(*object, scene, d);
    return object;
}

// The frames come from the scene's image animation the element names; without one the player has
// no records and shows nothing.
BaseGameObj* BuildImageSequence(HoGameScene& scene, const ObjectDescription& d, const std::u16string&)
{
    auto* player = new ImagePlayer(&scene);
    player->SetLayer(d.layer);
    player->SetFps(d.fps == kOwnFps ? kImageSequenceFps : static_cast<float>(d.fps));
    player->additive = d.additiveMode;
    if (const ImageAnimationCache::Frames* frames = ImageAnimationCache::Instance().Find(d.imageParamXml))
        for (const ImageAnimationFrame& f : *frames)
            player->AddImage(WidenString(f.imageId), f.x, f.y, f.width, f.height, d.layer, kImageSequenceDepth);
    player->AddAnimation(WidenString(d.animation));
    player->SetLooped(d.looped);
    if (d.playType == kPlayAlways) {
        player->Play(0);
    } else if (d.playType == kPlayFirstFrame) {
        player->Play(0);
        player->Stop();
    } else if (d.playType == kPlayLastFrame) {
        player->Play(player->GetFrameCount() - 1);
        player->Stop();
    }
    player->SetListener(&scene);
    return player;
}

BaseGameObj* BuildPicture(HoGameScene& scene, const ObjectDescription& d, const std::u16string&)
{
    auto* sprite = new AnimSprite(&scene);
    ApplyPicture(*sprite, d);
    sprite->SetHoverPriority(d.forcedBlockMouse != 0);
    return sprite;
}

struct Kind {
    const char* type;
    Builder build;
};

// Element types and their builders; any other type is a plain picture.
constexpr Kind kKinds[] = {
    {"CatcherClick", BuildClickCatcher},
    {"CatcherCloseUp", BuildCloseUpCatcher},
    {"CatcherTeleport", BuildTeleport},
    {"LightMap", BuildLightMap},
    {"PickUpObj", BuildPickUp},
    {"Lily", BuildLily},
    {"LilyX", BuildPictureOf<LilyX>},
    {"LilyPath", BuildPictureOf<LilyPath>},
    {"MovieObj", BuildMovie},
    {"VertexAnimObj", BuildVertexAnimation},
    {"VertexAnimObjLm", BuildVertexAnimationLightMap},
    {"CrossFadeObj", BuildCrossFade},
    {"TextObj", BuildText},
    {"MagicParticleObj", BuildParticleEffect},
    {"Animation", BuildAnimation},
    {"ImageAnim", BuildImageSequence},
};

} // namespace

void GameObjectFactory::SetUpVertexAnimation(VertexAnimObj& object, HoGameScene& scene, const ObjectDescription& d)
{
    const std::u16string name = WidenString(d.image);
    object.SetLayer(d.layer);
    if (VertexAnimationManager* manager = GetVertexAnimationManager()) {
        object.SetPos(d.changeDefaultPos ? FPoint{d.x, d.y} : manager->GetAnimationCenter(name));
        object.SetSize(manager->GetAnimationSize(name));
    } else if (d.changeDefaultPos) {
        object.SetPos(d.x, d.y);
    }
    object.looped = d.looped;
    if (d.playType == kPlayAlways) {
        object.PlayAnimation(name, 0.0f);
        object.looped = true;
    } else if (d.playType == kPlayFirstFrame || d.playType == kPlayLastFrame) {
        object.PlayAnimation(name, 0.0f);
        if (d.playType == kPlayLastFrame && object.animation)
            object.frame = static_cast<float>(object.animation->frameCount - 1);
        object.StopAnimation(false);
    }
    object.SetVertexAnimatiobName(name);
    // After the play, which takes the animation's own rate.
    if (d.fps != kOwnFps)
        object.fps = static_cast<float>(d.fps);
    object.SetListener(&scene);
}

BaseGameObj* GameObjectFactory::Build(HoGameScene& scene, const ObjectDescription& description,
                                      const std::u16string& itemName)
{
    for (const Kind& kind : kKinds)
        if (description.type == kind.type)
            return kind.build(scene, description, itemName);
    return BuildPicture(scene, description, itemName);
}

} // namespace Zuvo
