#include "objects/ReciprocalTable.h"

#include <bit>
#include <cmath>

namespace Zuvo {

namespace {

constexpr uint32_t kExponentBits = 0x7E00;
constexpr int kMantissaShift = 15;
constexpr uint32_t kRounding = 0x2000;
constexpr uint32_t kKeptBits = 0x7F8000;
// 1 / sqrt(1) has no mantissa and would read 0; the entry of 1.0 is set to the full field.
constexpr int kOneEntry = 256;

std::array<uint32_t, kReciprocalTableSize> table{};
bool built = false;

} // namespace

void InitReciprocalTable()
{
    if (built)
        return;
    for (uint32_t i = 0; i < kReciprocalTableSize; ++i) {
        const float x = std::bit_cast<float>((i | kExponentBits) << kMantissaShift);
        const float root = 1.0f / std::sqrt(x);
        table[i] = (std::bit_cast<uint32_t>(root) + kRounding) & kKeptBits;
    }
    table[kOneEntry] = kKeptBits;
    built = true;
}

bool IsReciprocalTableBuilt()
{
    return built;
}

const std::array<uint32_t, kReciprocalTableSize>& GetReciprocalTable()
{
    return table;
}

} // namespace Zuvo
