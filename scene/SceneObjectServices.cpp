/*
 * Applies the common show, hide and play steps to scene objects. Show and hide use dynamic_cast to
 * add the extra step for light maps and pick-ups, and both route every fade through one helper
 * that chooses between an immediate and a delayed fade. The play functions start from alpha 0, so
 * each one fades in from invisible.
 */
#include "scene/SceneObjectServices.h"

#include "objects/MagicParticleEffect_ext.h"
#include "objects/MovieObj.h"
#include "objects/VertexAnimObj.h"
#include "objects/VertexAnimationEntry.h"
#include "scene/PickUpObject.h"
#include "scene/SceneLightMap.h"

#include <limits>

namespace Zuvo {
namespace {

// Without a delay worth the name the fade starts at once.
void FadeAtOnceOrLater(BaseGameObj& object, int alpha, float fade, float delay)
{
    // A delay of zero, a negative delay or one within float epsilon starts the fade now; anything
    // larger is handed to FadeToDelayed.
    if (delay <= std::numeric_limits<float>::epsilon())
        object.FadeTo(alpha, fade, 0);
    else
        object.FadeToDelayed(delay, alpha, fade);
}

} // namespace

void ShowSceneObject(BaseGameObj* object, BaseGameObj* companion, int companionAlpha, float fade, float delay)
{
    if (object) {
        // The flicker is restarted before the fade begins, so the light fades in while it is
        // already flickering.
        if (auto* light = dynamic_cast<SceneLightMap*>(object))
            light->StartFlicker();
        FadeAtOnceOrLater(*object, 255, fade, delay);
        object->EnableMouse(true);
        if (auto* pickUp = dynamic_cast<PickUpObject*>(object))
            pickUp->EnableGlint();
    }
    // The companion fades to its own alpha, not to 255, with the same fade time and delay as the
    // object.
    if (companion)
        FadeAtOnceOrLater(*companion, companionAlpha, fade, delay);
}

void HideSceneObject(BaseGameObj* object, BaseGameObj* companion, float fade, float delay)
{
    if (object) {
        if (auto* light = dynamic_cast<SceneLightMap*>(object)) {
            // Killing the timers first drops pending flicker steps and any other timers the object
            // holds, instead of letting them fire as no-ops.
            light->KillAllTimers();
            light->StopFlicker();
        }
        FadeAtOnceOrLater(*object, 0, fade, delay);
        // The mouse is turned off at once, even when the fade itself is delayed.
        object->EnableMouse(false);
        if (auto* pickUp = dynamic_cast<PickUpObject*>(object))
            pickUp->DisableGlint();
    }
    if (companion)
        FadeAtOnceOrLater(*companion, 0, fade, delay);
}

void PlayMovieObject(MovieObj& movie, float fade)
{
    // Resetting the alpha to 0 makes the fade-in start from invisible, whatever the previous alpha
    // was.
    movie.SetAlpha(0);
    movie.FadeTo(255, fade, 0);
    movie.PlayMovie(movie.GetMovieFileName());
}

float PlayVertexAnimationObject(VertexAnimObj& animation, float fade)
{
    animation.SetAlpha(0);
    animation.FadeTo(255, fade, 0);
    animation.PlayAnimation(animation.GetAnimationName(), 0.0f);
    return animation.GetDuration();
}

void HoldVertexAnimationFrame(VertexAnimObj& animation, float fade, bool lastFrame)
{
    PlayVertexAnimationObject(animation, fade);
    // Example: with 24 frames the animation is held on frame 23. Without animation data it is held
    // where playing from 0 left it.
    if (lastFrame && animation.animation)
        animation.frame = static_cast<float>(animation.animation->frameCount - 1);
    animation.StopAnimation(false);
}

void StartParticleEffectFor(MagicParticleEffect_ext& effect, float seconds)
{
    effect.Start();
    // With 0 or fewer seconds no stop is scheduled.
    if (seconds > 0.0f)
        effect.StopAfter(seconds);
}

} // namespace Zuvo
