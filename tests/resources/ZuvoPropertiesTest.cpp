/*
 * Checks the property store. Booleans, integers, doubles, strings and string vectors live in
 * separate tables, keyed by exact strings. Getters fall back to a default, and a getter called
 * without a default also logs a warning that names the key.
 */
#include "resources/ZuvoProperties.h"

#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

using testsupport::LogCapture;

using Zuvo::ZuvoProperties;

namespace {

TEST(ZuvoPropertiesTest, TablesAreSeparate)
{
    ZuvoProperties properties;
    properties.SetInteger(u"Key", 5);
    properties.SetString(u"Key", u"five");
    // Setting a string under the same key did not replace the integer.
    EXPECT_EQ(properties.GetInteger(u"Key"), 5);
    EXPECT_EQ(properties.GetString(u"Key"), u"five");
    EXPECT_FALSE(properties.HasBoolean(u"Key"));
    // Keys are exact: no case folding, no trimming.
    EXPECT_FALSE(properties.HasInteger(u"key"));
    EXPECT_FALSE(properties.HasInteger(u"Key "));
    properties.SetInteger(u"Key", 6);
    EXPECT_EQ(properties.GetInteger(u"Key", 0), 6);
}

TEST(ZuvoPropertiesTest, MissingKeys)
{
    // Captures log lines, to show that only getters called without a default give a warning.
    LogCapture log;
    ZuvoProperties properties;
    EXPECT_TRUE(properties.GetBoolean(u"IsWindowed", true));
    EXPECT_EQ(properties.GetInteger(u"Volume", 3), 3);
    EXPECT_EQ(properties.GetDouble(u"Gamma", 1.5), 1.5);
    EXPECT_EQ(properties.GetString(u"Name", u"x"), u"x");
    // A default supplied by the caller counts as expected, so nothing is logged.
    EXPECT_TRUE(log.texts().empty());

    EXPECT_FALSE(properties.GetBoolean(u"IsWindowed"));
    EXPECT_EQ(properties.GetInteger(u"Volume"), 0);
    EXPECT_EQ(properties.GetDouble(u"Gamma"), 0.0);
    EXPECT_EQ(properties.GetString(u"Name"), u"");
    EXPECT_TRUE(properties.GetStringVector(u"List").empty());
    // Each warning names the method, the key and the built-in default it falls back to.
    EXPECT_EQ(log.texts(), (std::vector<std::string> {
        "Zuvo::ZuvoProperties::GetBoolean :Warning: IsWindowed Boolean Variable not found. {Default = false;}",
        "Zuvo::ZuvoProperties::GetInteger :Warning: Volume Integer Variable not found. {Default = 0;}",
        "Zuvo::ZuvoProperties::GetDouble :Warning: Gamma Double Variable not found. {Default = 0.0;}",
        "Zuvo::ZuvoProperties::GetString :Warning: Name String Variable not found. {Default = ;}",
        "Zuvo::ZuvoProperties::GetStringVector :Warning: List String Vector not found. Default = {}",
    }));
}

TEST(ZuvoPropertiesTest, VectorsAreCopiedAndClearEmptiesAll)
{
    ZuvoProperties properties;
    std::vector<std::u16string> list {u"a", u"b"};
    properties.SetStringVector(u"List", list);
    // Changing the caller's vector after the set leaves the stored copy as it was.
    list.push_back(u"c");
    EXPECT_EQ(properties.GetStringVector(u"List"), (std::vector<std::u16string> {u"a", u"b"}));

    properties.SetBoolean(u"B", true);
    properties.SetInteger(u"I", 1);
    properties.SetDouble(u"D", 1.0);
    properties.SetString(u"S", u"s");
    // Clear empties all five tables, not just one.
    properties.Clear();
    EXPECT_FALSE(properties.HasStringVector(u"List"));
    EXPECT_FALSE(properties.HasBoolean(u"B"));
    EXPECT_FALSE(properties.HasInteger(u"I"));
    EXPECT_FALSE(properties.HasDouble(u"D"));
    EXPECT_FALSE(properties.HasString(u"S"));
}

} // namespace
