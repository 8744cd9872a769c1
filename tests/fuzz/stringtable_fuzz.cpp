// The string table, "strings.xml": a table that does not read whole is told once, as a data error
// naming the file, and then the ids it lost are not told again; a whole one tells every missing id.
#include "app/StringManager.h"
#include "tests/fuzz/FuzzFile.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static FuzzFile file("xml");
    file.write(data, size);
    Zuvo::StringManager strings(file.widePath(), u"");
    const auto loading = platform::MessageBoxService::recorded();
    const bool damaged = std::any_of(loading.begin(), loading.end(), [](const platform::RecordedMessageBox& box) {
        return box.caption == "Error" && box.text.starts_with(file.path() + ": ");
    });
    const std::u16string absent = u"\uFFFE no such id";
    if (strings.HasString(absent) || !strings.GetString(absent).empty())
        std::abort();
    const size_t told = platform::MessageBoxService::recorded().size() - loading.size();
    if (told != (damaged ? 0u : 1u))
        std::abort();
    return 0;
}
