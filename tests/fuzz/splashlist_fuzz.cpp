// The splash list, "splashes.xml": every logo it gives names a file inside the program folder, or
// none, and is shown for finite times.
#include "app/Folders.h"
#include "app/SplashList.h"
#include "tests/fuzz/FuzzFile.h"

#include <cmath>
#include <cstdint>

namespace {

bool Allowed(const std::u16string& name)
{
    return !Zuvo::PathLeavesProgramFolder(name);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static FuzzFile file("xml");
    file.write(data, size);
    for (const Zuvo::SplashRecord& record : Zuvo::ReadSplashList(file.widePath())) {
        if (!Allowed(record.fileName) || !std::isfinite(record.showingTime) || !std::isfinite(record.showedTime))
            std::abort();
        for (const std::u16string& name : record.additionFileNames)
            if (!Allowed(name))
                std::abort();
    }
    return 0;
}
