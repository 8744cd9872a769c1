#include "objects/VectorMath.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Zuvo {

namespace {

float Dot(FPoint a, FPoint b)
{
    return a.x * b.x + a.y * b.y;
}

} // namespace

FPoint NormalizeVector(FPoint v)
{
    const float length = std::sqrt(v.x * v.x + v.y * v.y);
    if (length == 0.0f)
        return v;
    return {v.x / length, v.y / length};
}

FPoint ProjectOnDirection(FPoint point, FPoint origin, FPoint direction, float& length)
{
    const FPoint unit = NormalizeVector(direction);
    length = Dot({point.x - origin.x, point.y - origin.y}, unit);
    return {unit.x * length, unit.y * length};
}

float AngleBetweenVectors(FPoint a, FPoint b)
{
    const FPoint na = NormalizeVector(a);
    const FPoint nb = NormalizeVector(b);
    // Rounding can push the dot product of two parallel unit vectors just past 1.
    const float cosine = std::clamp(Dot(na, nb), -1.0f, 1.0f);
    const float degrees = std::acos(cosine) * 180.0f / std::numbers::pi_v<float>;
    // a turned a quarter clockwise on the screen: for a pointing up, this points right.
    const FPoint clockwise{-na.y, na.x};
    return Dot(nb, clockwise) < 0.0f ? -degrees : degrees;
}

} // namespace Zuvo
