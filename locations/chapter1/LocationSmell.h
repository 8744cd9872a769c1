#pragma once
// A location's smell as the caught smells say: while it is not caught the smell catcher knows that
// a smell is present and where it comes from, and the hint of the smell task opens again once the
// catcher can be used; once caught, its source takes no clicks and its particles stop at once.

namespace Zuvo {

class KeySceneBase;

// The smell's particles in every location that has one.
inline constexpr char kLocationSmellParticles[] = "SMEELS_PALTICLE";

void ApplyLocationSmell(KeySceneBase& scene, int smellId, const char* sourceId, int hintObjective);

} // namespace Zuvo
