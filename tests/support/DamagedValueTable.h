#pragma once
// Tables of damaged saves: each row stores one value that play never writes (a count, a level, a
// place) and plays its scene over it, checking that the story can still go on. The row's own play
// function does the work: it builds its scene by hand (through a RowFixture), stores the value, acts
// and checks. The table's test is named after each row and, when a check fails, says which value of
// which scene it was and what play should have found.

#include "app/TextTools.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace testsupport {

struct DamagedValue {
    const char* name;    // the case's name in the test's name
    const char* scene;   // the scene whose save holds the value
    const char16_t* key; // the key the value is stored under (the play function may fill in a number)
    int value;
    const char* outcome; // what play finds over the value
    void (*play)(const DamagedValue& row);
};

inline std::string DescribeDamagedValue(const DamagedValue& row)
{
    return std::string(row.scene) + " " + Zuvo::NarrowString(row.key) + " = " + std::to_string(row.value) + ": " +
           row.outcome;
}

// gtest prints a case's parameter in its listing and its failures; the row says what it stores.
inline void PrintTo(const DamagedValue& row, std::ostream* out)
{
    *out << DescribeDamagedValue(row);
}

inline std::string DamagedValueName(const ::testing::TestParamInfo<DamagedValue>& info)
{
    return info.param.name;
}

class DamagedValueTest : public ::testing::TestWithParam<DamagedValue> {
protected:
    void PlayRow() const
    {
        const DamagedValue& row = GetParam();
        SCOPED_TRACE(DescribeDamagedValue(row));
        row.play(row);
    }
};

// A test fixture that a row builds by itself, with the row's own scene, back scene and objects,
// instead of the test runner building one for the whole table: its own test body is never run. A
// row's class derives from it and makes public what the row uses of the fixture.
template <class Fixture>
class RowFixture : public Fixture {
public:
    using Fixture::Fixture;
    void TestBody() override {}
};

} // namespace testsupport

// The parameterised test `Suite.Test` over the table `rows` (an array of testsupport::DamagedValue),
// each case named after its row.
#define DAMAGED_VALUE_TABLE(Suite, Test, rows)                                                                       \
    class Suite : public ::testsupport::DamagedValueTest {};                                                          \
    TEST_P(Suite, Test) { PlayRow(); }                                                                                \
    INSTANTIATE_TEST_SUITE_P(Rows, Suite, ::testing::ValuesIn(rows), ::testsupport::DamagedValueName)
