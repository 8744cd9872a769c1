// What the user list reads from the users folder: a player's name straight from a profile file,
// and the record of a removal cut short, which must only ever give a plan whose steps fit.
#include "app/UserAccounts.h"
#include "app/UserRemoval.h"
#include "tests/fuzz/FuzzFile.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static FuzzFile file("xml");
    file.write(data, size);
    std::u16string name;
    Zuvo::ReadUserNameFromFile(file.widePath(), name);
    Zuvo::UserRemoval::ReadRecord(file.widePath());
    return 0;
}
