#pragma once
// What the game scenes and their close-ups do to a described object by its id, once they have
// looked it up: show or hide it with its companion, play a movie or a vertex animation.

namespace Zuvo {

class BaseGameObj;
class MagicParticleEffect_ext;
class MovieObj;
class VertexAnimObj;

// Fades the object to 255 (null does nothing) and the companion to its alpha, at once or after the
// delay; the object takes the mouse again. A light map restarts its flicker, a pick-up its glint.
void ShowSceneObject(BaseGameObj* object, BaseGameObj* companion, int companionAlpha, float fade, float delay);
// Fades both to 0 at once or after the delay; the object stops taking the mouse at once. A light
// map drops its timers and stops flickering, a pick-up loses its glint.
void HideSceneObject(BaseGameObj* object, BaseGameObj* companion, float fade, float delay);
// From alpha 0, fading in, the object's own movie file.
void PlayMovieObject(MovieObj& movie, float fade);
// From alpha 0, fading in, from frame 0; the seconds of one play.
float PlayVertexAnimationObject(VertexAnimObj& animation, float fade);
// Played as above, then held on its first or last frame.
void HoldVertexAnimationFrame(VertexAnimObj& animation, float fade, bool lastFrame);
// Starts the effect; with seconds above 0 it stops emitting after them.
void StartParticleEffectFor(MagicParticleEffect_ext& effect, float seconds);

} // namespace Zuvo
