#pragma once
// The ".ptc" effect file: one emitter with its position, its texture and the curves of the
// built-in particle system, written little-endian with a checksum (docs/PTC_FORMAT.md). The reader
// accepts nothing it cannot vouch for: a damaged file is refused with the reason.

#include "objects/PartGraphField.h"

#include <cstdint>
#include <string>
#include <vector>

namespace particlekit {

inline constexpr char kPtcMagic[4] = {'Z', 'P', 'T', 'C'};
inline constexpr uint16_t kPtcVersion = 1;

enum class PtcOrientation : uint8_t { AlongEmission = 0, Fixed = 1, Random = 2 };

struct PtcCurve {
    std::string name; // a curve name of the built-in emitters
    std::vector<Zuvo::PartGraphField::Key> keys;
};

struct PtcEmitter {
    std::string name;
    std::string texture; // file name in the texture folder
    int textureWidth = 32;
    int textureHeight = 32;
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    // The emission area about the position (area emitters); 0 x 0 is a point.
    float width = 0.0f;
    float height = 0.0f;
    float duration = 1.0f; // seconds of one cycle
    bool loop = true;
    bool additive = false;
    bool area = false;
    bool fixedAspect = true;
    bool moveWithEmitter = false; // particles follow the emitter's moves
    bool turnWithEmitter = false; // particles follow the emitter's turns
    PtcOrientation orientation = PtcOrientation::Fixed;
    float fixedAngle = 0.0f;
    float randomAngle = 0.0f;
    float randomAngleRange = 360.0f;
    float fixedForceAngle = 0.0f;
    std::vector<PtcCurve> curves;
};

// Limits the reader holds files to.
inline constexpr size_t kPtcMaxName = 255;
inline constexpr int kPtcMaxTextureSide = 2048;
inline constexpr size_t kPtcMaxKeys = 256;

std::vector<uint8_t> WritePtc(const PtcEmitter& emitter);
// False with the reason in error for anything but a whole, valid file of a known version.
bool ReadPtc(const uint8_t* data, size_t size, PtcEmitter& emitter, std::string& error);
// Checks what both the reader and the writer require of an emitter; the reason in error.
bool ValidatePtc(const PtcEmitter& emitter, std::string& error);

} // namespace particlekit
