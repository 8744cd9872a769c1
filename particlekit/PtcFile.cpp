/*
 * Converts a PtcEmitter to and from the binary ".ptc" layout. The layout is a 14-byte header
 * (magic, 16-bit version, 32-bit body length, 32-bit CRC of the body) followed by the body. Writer
 * appends integers little-endian byte by byte, whatever the host order. Reader reads within bounds
 * and keeps a sticky failure flag, so a run of reads can be checked once at the end. ReadPtc
 * checks the header, the exact length and the checksum, parses the body, then requires every byte
 * consumed, only known flags and a passing ValidatePtc. ValidatePtc is shared with the text
 * parser.
 */
#include "particlekit/PtcFile.h"

#include "app/Random.h"
#include "objects/PartEmmiter.h"

#include <bit>
#include <cmath>
#include <cstring>
#include <set>

namespace particlekit {

namespace {

// Magic, version, payload length and payload checksum.
constexpr size_t kHeaderSize = 4 + 2 + 4 + 4;

// One bit per bool of PtcEmitter, packed into a single flags byte.
enum Flag : uint8_t {
    kFlagLoop = 1,
    kFlagAdditive = 2,
    kFlagArea = 4,
    kFlagFixedAspect = 8,
    kFlagMoveWithEmitter = 16,
    kFlagTurnWithEmitter = 32,
};
// The six bits summed (1+2+4+8+16+32 = 63); ReadPtc refuses a flags byte with any other bit set.
constexpr uint8_t kKnownFlags = 63;

class Writer {
public:
    void u8(uint8_t v) { bytes.push_back(v); }
    // Low byte first: 0x1234 is written as 0x34 then 0x12.
    void u16(uint16_t v)
    {
        u8(static_cast<uint8_t>(v));
        u8(static_cast<uint8_t>(v >> 8));
    }
    void u32(uint32_t v)
    {
        u16(static_cast<uint16_t>(v));
        u16(static_cast<uint16_t>(v >> 16));
    }
    // The float's bit pattern is written unchanged; the reader refuses any that decode to a
    // non-finite value.
    void f32(float v) { u32(std::bit_cast<uint32_t>(v)); }
    void text(const std::string& s)
    {
        // A single length byte, then the characters with no terminator, so the reader takes
        // exactly that many bytes back.
        u8(static_cast<uint8_t>(s.size()));
        bytes.insert(bytes.end(), s.begin(), s.end());
    }

    std::vector<uint8_t> bytes;
};

// Reads within the bytes; every read past the end fails the reader for good.
class Reader {
public:
    Reader(const uint8_t* data, size_t size) : data_(data), size_(size) {}

    bool ok() const { return ok_; }
    bool atEnd() const { return at_ == size_; }
    uint8_t u8()
    {
        // After a failed take the result is 0 and ok() stays false, so callers may go on reading
        // and check once.
        if (!take(1))
            return 0;
        return data_[at_ - 1];
    }
    uint16_t u16()
    {
        const uint16_t low = u8();
        // The low byte is read in its own statement, so the two reads happen in file order
        // regardless of how the expression's operands are evaluated.
        return static_cast<uint16_t>(low | u8() << 8);
    }
    uint32_t u32()
    {
        const uint32_t low = u16();
        return low | static_cast<uint32_t>(u16()) << 16;
    }
    float f32()
    {
        const float v = std::bit_cast<float>(u32());
        // A NaN or infinity fails the reader, so ReadPtc refuses it before ValidatePtc runs.
        if (!std::isfinite(v))
            ok_ = false;
        return v;
    }
    std::string text()
    {
        const size_t length = u8();
        if (!take(length))
            return {};
        // take has already advanced at_ by length, so the text begins at at_ - length.
        return std::string(reinterpret_cast<const char*>(data_ + at_ - length), length);
    }

private:
    bool take(size_t count)
    {
        // Compared as size_ - at_ < count, which cannot wrap because at_ never passes size_. With
        // size 10, at 8 and count 3, 2 < 3 fails.
        if (!ok_ || size_ - at_ < count) {
            ok_ = false;
            return false;
        }
        at_ += count;
        return true;
    }

    const uint8_t* data_;
    size_t size_;
    size_t at_ = 0;
    bool ok_ = true;
};

const Zuvo::PartGraphSpec* CurveSpec(const std::string& name)
{
    // A linear search by exact name over the curves of the built-in emitters.
    for (const Zuvo::PartGraphSpec& spec : Zuvo::PartEmmiter::CurveSpecs()) {
        if (name == spec.name)
            return &spec;
    }
    return nullptr;
}

bool Fail(std::string& error, const std::string& reason)
{
    error = reason;
    return false;
}

// A file name that stays in the texture folder: no folder part, nothing but printable ASCII.
bool IsPlainFileName(const std::string& name)
{
    if (name.empty() || name.size() > kPtcMaxName || name == "." || name == "..")
        return false;
    for (char c : name) {
        // Refuses both separators and ':', control characters and anything outside printable
        // ASCII; a signed char above 0x7F is negative and falls under the 0x20 test.
        if (c == '/' || c == '\\' || c < 0x20 || c > 0x7E || c == ':')
            return false;
    }
    return true;
}

bool AllFinite(std::initializer_list<float> values)
{
    for (float v : values) {
        if (!std::isfinite(v))
            return false;
    }
    return true;
}

} // namespace

bool ValidatePtc(const PtcEmitter& e, std::string& error)
{
    // A zero byte is refused because the name is also handed out as a C string by Magic_FindNext.
    if (e.name.empty() || e.name.size() > kPtcMaxName || e.name.find('\0') != std::string::npos)
        return Fail(error, "the emitter name is empty, too long or holds a zero byte");
    if (!IsPlainFileName(e.texture))
        return Fail(error, "the texture is not a plain file name: " + e.texture);
    if (e.textureWidth < 1 || e.textureHeight < 1 || e.textureWidth > kPtcMaxTextureSide ||
        e.textureHeight > kPtcMaxTextureSide)
        return Fail(error, "the texture size lies outside 1 to 2048");
    if (!AllFinite({e.x, e.y, e.z, e.width, e.height, e.duration, e.fixedAngle, e.randomAngle, e.randomAngleRange,
                    e.fixedForceAngle}))
        return Fail(error, "a number is not finite");
    if (e.width < 0 || e.height < 0 || !(e.duration > 0))
        return Fail(error, "the area is negative or the duration not positive");
    // The byte read from the file can be anything from 0 to 255, so values above Random (2) are
    // refused here.
    if (static_cast<int>(e.orientation) > static_cast<int>(PtcOrientation::Random))
        return Fail(error, "unknown orientation");
    std::set<std::string> seen;
    for (const PtcCurve& curve : e.curves) {
        const Zuvo::PartGraphSpec* spec = CurveSpec(curve.name);
        if (!spec)
            return Fail(error, "unknown curve: " + curve.name);
        if (!seen.insert(curve.name).second)
            return Fail(error, "curve given twice: " + curve.name);
        if (curve.keys.empty() || curve.keys.size() > kPtcMaxKeys)
            return Fail(error, "curve " + curve.name + " has no keys or too many");
        // Starting at -1 lets a first key at time 0 pass. The <= test makes times strictly
        // increasing, so two keys at the same time fail.
        float previous = -1.0f;
        for (const Zuvo::PartGraphField::Key& key : curve.keys) {
            // Each time must lie from 0 to the spec's maxTime.
            if (!AllFinite({key.time, key.value}) || key.time < 0 || key.time > spec->maxTime || key.time <= previous)
                return Fail(error, "curve " + curve.name + " has a key out of order or out of range");
            previous = key.time;
        }
    }
    return true;
}

std::vector<uint8_t> WritePtc(const PtcEmitter& e)
{
    Writer body;
    body.text(e.name);
    body.text(e.texture);
    // These fit 16 bits for any emitter that passes ValidatePtc, whose sides are at most 2048.
    body.u16(static_cast<uint16_t>(e.textureWidth));
    body.u16(static_cast<uint16_t>(e.textureHeight));
    for (float v : {e.x, e.y, e.z, e.width, e.height, e.duration})
        body.f32(v);
    uint8_t flags = 0;
    flags |= e.loop ? kFlagLoop : 0;
    flags |= e.additive ? kFlagAdditive : 0;
    flags |= e.area ? kFlagArea : 0;
    flags |= e.fixedAspect ? kFlagFixedAspect : 0;
    flags |= e.moveWithEmitter ? kFlagMoveWithEmitter : 0;
    flags |= e.turnWithEmitter ? kFlagTurnWithEmitter : 0;
    body.u8(flags);
    body.u8(static_cast<uint8_t>(e.orientation));
    for (float v : {e.fixedAngle, e.randomAngle, e.randomAngleRange, e.fixedForceAngle})
        body.f32(v);
    // The curve count takes one byte and each key count 16 bits; ReadPtc reads them back at the
    // same widths.
    body.u8(static_cast<uint8_t>(e.curves.size()));
    for (const PtcCurve& curve : e.curves) {
        body.text(curve.name);
        body.u16(static_cast<uint16_t>(curve.keys.size()));
        for (const Zuvo::PartGraphField::Key& key : curve.keys) {
            body.f32(key.time);
            body.f32(key.value);
        }
    }
    Writer file;
    // Magic (4), version (2), length (4) and checksum (4): the 14 bytes of kHeaderSize.
    file.bytes.assign(kPtcMagic, kPtcMagic + 4);
    file.u16(kPtcVersion);
    file.u32(static_cast<uint32_t>(body.bytes.size()));
    // The checksum covers only the body, not the header.
    file.u32(Zuvo::ComputeCrc32(body.bytes.data(), static_cast<int>(body.bytes.size())));
    file.bytes.insert(file.bytes.end(), body.bytes.begin(), body.bytes.end());
    return file.bytes;
}

bool ReadPtc(const uint8_t* data, size_t size, PtcEmitter& emitter, std::string& error)
{
    // Checking the size first means memcmp never reads past a file shorter than the header.
    if (!data || size < kHeaderSize || std::memcmp(data, kPtcMagic, 4) != 0)
        return Fail(error, "not a particle effect file");
    // A Reader over the 10 header bytes after the magic.
    Reader header(data + 4, kHeaderSize - 4);
    const uint16_t version = header.u16();
    const uint32_t length = header.u32();
    const uint32_t checksum = header.u32();
    if (version != kPtcVersion)
        return Fail(error, "unknown version " + std::to_string(version));
    // Must equal exactly, so both a cut-short file and trailing bytes are refused; size is at
    // least kHeaderSize here, so the subtraction cannot wrap.
    if (length != size - kHeaderSize)
        return Fail(error, "the file is cut short or has bytes after its end");
    const uint8_t* body = data + kHeaderSize;
    if (Zuvo::ComputeCrc32(body, static_cast<int>(length)) != checksum)
        return Fail(error, "the checksum does not match");

    // The reads below are not checked one by one; the sticky flag is tested once after the curves.
    Reader in(body, length);
    PtcEmitter e;
    e.name = in.text();
    e.texture = in.text();
    e.textureWidth = in.u16();
    e.textureHeight = in.u16();
    e.x = in.f32();
    e.y = in.f32();
    e.z = in.f32();
    e.width = in.f32();
    e.height = in.f32();
    e.duration = in.f32();
    const uint8_t flags = in.u8();
    const uint8_t orientation = in.u8();
    e.loop = flags & kFlagLoop;
    e.additive = flags & kFlagAdditive;
    e.area = flags & kFlagArea;
    e.fixedAspect = flags & kFlagFixedAspect;
    e.moveWithEmitter = flags & kFlagMoveWithEmitter;
    e.turnWithEmitter = flags & kFlagTurnWithEmitter;
    // May be out of range at this point; ValidatePtc refuses that later.
    e.orientation = static_cast<PtcOrientation>(orientation);
    e.fixedAngle = in.f32();
    e.randomAngle = in.f32();
    e.randomAngleRange = in.f32();
    e.fixedForceAngle = in.f32();
    const size_t curveCount = in.u8();
    // Both loops stop as soon as the reader fails, so a large count on an exhausted body does not
    // run on.
    for (size_t i = 0; i < curveCount && in.ok(); ++i) {
        PtcCurve curve;
        curve.name = in.text();
        const size_t keyCount = in.u16();
        // Checked before reading any keys, which bounds how large the vector can grow.
        if (keyCount > kPtcMaxKeys)
            return Fail(error, "curve " + curve.name + " has too many keys");
        for (size_t k = 0; k < keyCount && in.ok(); ++k) {
            // Time is read before value, in file order.
            const float time = in.f32();
            curve.keys.push_back({time, in.f32()});
        }
        e.curves.push_back(std::move(curve));
    }
    if (!in.ok())
        return Fail(error, "the contents end early or hold a number that is not finite");
    // Every byte of the body must be consumed by the fields above.
    if (!in.atEnd())
        return Fail(error, "bytes after the last curve");
    if ((flags & ~kKnownFlags) != 0)
        return Fail(error, "unknown flags");
    if (!ValidatePtc(e, error))
        return false;
    // The output is only assigned on success; on any failure the caller's emitter is left as it
    // was.
    emitter = std::move(e);
    return true;
}

} // namespace particlekit
