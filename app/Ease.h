#pragma once
// The seven interpolation curves of every tween (moves, fades, colours, sizes, rotations, camera,
// music cross-fade) and the uniform random float of the effects. All arithmetic is single precision,
// step by step, so that animations land on the same values everywhere.

namespace Zuvo {

enum EaseCurve : int {
    EaseLinear = 0,
    EaseLogistic = 1,
    EaseSineInOut = 2,
    EaseSineBump = 3, // rises to the midpoint at t = 0.5 and falls back; t >= 1 still gives `to`
    EaseSineIn = 4,
    EaseSineOut = 5,
    EaseElastic = 6, // overshoots and swings back with a decaying amplitude
};

// Value between `from` and `to` at progress t (normally 0..1) along the curve `type` (0..6).
// Every curve but the logistic one returns `from` exactly for t <= 0 and `to` for t >= 1. A type
// outside 0..6 gives `from`.
float Ease(int type, float from, float to, float t);

// a + (b - a) * r with r drawn from CrtRand scaled to 0..1; both ends are reachable, a may exceed b.
float RandomFloat(float a, float b);

} // namespace Zuvo
