#pragma once
// Where a test finds the build it belongs to and the project's sources. The build writes both into one
// small generated source of the test support library, so that no other test source carries a path of
// its checkout: their objects are the same in every clone, and the compiler cache shares them.

#include <string>

namespace testsupport {

// The build folder; its game/ and test-game/ are the program folders below.
const std::string& BuildDir();
// The project's source folder.
const std::string& SourceDir();

// The build's program folder: the game beside its sample data, as the game-run tests start it.
inline std::string ProgramDir()
{
    return BuildDir() + "/game";
}

// The test program folder: the game's folder plus the test scenes, where tests that play them run.
inline std::string TestProgramDir()
{
    return BuildDir() + "/test-game";
}

#ifdef ZUVO_TEST_LABEL
// The data of this test program's folder: tests/<folder>/data.
inline std::string TestDataDir()
{
    return SourceDir() + "/tests/" ZUVO_TEST_LABEL "/data";
}
#endif

} // namespace testsupport
