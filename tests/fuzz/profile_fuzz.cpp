// Profile files: the entries read, whole file or part, and the checksum over them.
#include "resources/Profile.h"
#include "resources/XMLParser.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Zuvo::XMLParser parser;
    // Bytes the parser will not open give nothing to check, so the run ends here.
    if (!parser.OpenBytes(data, size, u"User_0.xml"))
        return 0;
    Zuvo::Profile& profile = *Zuvo::Profile::GetInstance();
    Zuvo::Profile::Values values;
    Zuvo::Profile::ParseProfile(parser, values);
    // The profile is one shared instance; clearing drops entries from the previous input.
    profile.Clear();
    for (const auto& [key, value] : values.integers)
        profile.SetInt(key, value);
    for (const auto& [key, value] : values.booleans)
        profile.SetBool(key, value);
    for (const auto& [key, value] : values.strings)
        profile.SetString(key, value);
    for (const auto& [key, value] : values.floats)
        profile.SetFloat(key, value);
    // The checksum is stored over exactly the entries just set, so a mismatch means storing and
    // checking disagree on some parsed value.
    profile.StoreChecksum();
    if (!profile.ChecksumMatches())
        std::abort();
    return 0;
}
