// Properties files in both forms, chosen by the binary form's magic: whatever a file gives (all of
// it, or what came before a failure), a write and a read in the same form give back, unless the
// writer refuses the store with its error. Doubles keep six decimals in the XML form.
#include "resources/PropertiesFileFormat.h"
#include "resources/ZuvoProperties.h"
#include "resources/ZuvoPropertiesParser.h"
#include "resources/ZuvoPropertiesWriter.h"
#include "tests/fuzz/FuzzFile.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

// Six decimals, read back by a reader that sums its digits without rounding once.
bool sameInXml(double written, double read)
{
    return std::fabs(written - read) <= 1e-6 + std::fabs(written) * 1e-9;
}

bool sameBits(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static FuzzFile xmlInput("xml"), binaryInput("dat");
    static FuzzFile xmlOutput("out.xml"), binaryOutput("out.dat");
    const bool binary = size >= 4 && std::memcmp(data, Zuvo::propertiesfile::kMagic, 4) == 0;
    FuzzFile& input = binary ? binaryInput : xmlInput;
    FuzzFile& output = binary ? binaryOutput : xmlOutput;
    input.write(data, size);

    Zuvo::ZuvoProperties read;
    Zuvo::ZuvoPropertiesParser(&read).ParsePropertiesFile(input.widePath());
    Zuvo::ZuvoPropertiesWriter writer(&read);
    if (!writer.WritePropertiesFile(output.widePath())) {
        if (!writer.HadError())
            std::abort(); // a refusal is always told
        return 0;
    }
    Zuvo::ZuvoProperties back;
    if (!Zuvo::ZuvoPropertiesParser(&back).ParsePropertiesFile(output.widePath()))
        std::abort();
    if (back.Integers() != read.Integers() || back.Booleans() != read.Booleans() || back.Strings() != read.Strings() ||
        back.StringVectors() != read.StringVectors() || back.Doubles().size() != read.Doubles().size())
        std::abort();
    for (auto written = read.Doubles().begin(), got = back.Doubles().begin(); written != read.Doubles().end(); ++written, ++got)
        if (written->first != got->first ||
            !(binary ? sameBits(written->second, got->second) : sameInXml(written->second, got->second)))
            std::abort();
    return 0;
}
