/*
 * Stores typed values in five separate std::map tables keyed by wide strings, so one key can hold
 * a string and an integer at once without clash. Each getter reads one table. The form with a
 * default passes it to ValueOr, while the form without goes through valueOrWarn, which logs and
 * returns a zero value. Setters overwrite, the Has methods test presence, and Clear empties all
 * five tables.
 */
#include "resources/ZuvoProperties.h"

#include "app/Log.h"
#include "app/TextTools.h"
#include "resources/ValueTables.h"

namespace Zuvo {
namespace {

// The warning's format takes the key as its one "%s".
template <typename Value>
Value valueOrWarn(const std::map<std::u16string, Value>& table, const std::u16string& key, const char* warning)
{
    auto found = table.find(key);
    if (found != table.end())
        return found->second;
    // The key is narrowed for the log only. The lookup above compared the wide text exactly, so
    // "Volume" and "volume" are different keys.
    logMessage(warning, NarrowString(key).c_str());
    // Value() is value-initialised to false, 0, 0.0, an empty string or an empty vector, so a
    // missing key and a stored zero look alike to the caller.
    return Value();
}

} // namespace

bool ZuvoProperties::GetBoolean(const std::u16string& key, bool defaultValue) const
{
    return ValueOr(booleans_, key, defaultValue);
}

bool ZuvoProperties::GetBoolean(const std::u16string& key) const
{
    return valueOrWarn(booleans_, key,
                       "Zuvo::ZuvoProperties::GetBoolean :Warning: %s Boolean Variable not found. {Default = false;}");
}

int ZuvoProperties::GetInteger(const std::u16string& key, int defaultValue) const
{
    return ValueOr(integers_, key, defaultValue);
}

int ZuvoProperties::GetInteger(const std::u16string& key) const
{
    return valueOrWarn(integers_, key,
                       "Zuvo::ZuvoProperties::GetInteger :Warning: %s Integer Variable not found. {Default = 0;}");
}

double ZuvoProperties::GetDouble(const std::u16string& key, double defaultValue) const
{
    return ValueOr(doubles_, key, defaultValue);
}

double ZuvoProperties::GetDouble(const std::u16string& key) const
{
    return valueOrWarn(doubles_, key,
                       "Zuvo::ZuvoProperties::GetDouble :Warning: %s Double Variable not found. {Default = 0.0;}");
}

std::u16string ZuvoProperties::GetString(const std::u16string& key, const std::u16string& defaultValue) const
{
    return ValueOr(strings_, key, defaultValue);
}

std::u16string ZuvoProperties::GetString(const std::u16string& key) const
{
    return valueOrWarn(strings_, key,
                       "Zuvo::ZuvoProperties::GetString :Warning: %s String Variable not found. {Default = ;}");
}

ZuvoProperties::StringVector ZuvoProperties::GetStringVector(const std::u16string& key) const
{
    return valueOrWarn(stringVectors_, key,
                       "Zuvo::ZuvoProperties::GetStringVector :Warning: %s String Vector not found. Default = {}");
}

void ZuvoProperties::SetBoolean(const std::u16string& key, bool value)
{
    // operator[] inserts a missing key and overwrites an existing one, so the last Set of a key
    // wins.
    booleans_[key] = value;
}

void ZuvoProperties::SetInteger(const std::u16string& key, int value)
{
    integers_[key] = value;
}

void ZuvoProperties::SetDouble(const std::u16string& key, double value)
{
    doubles_[key] = value;
}

void ZuvoProperties::SetString(const std::u16string& key, const std::u16string& value)
{
    strings_[key] = value;
}

void ZuvoProperties::SetStringVector(const std::u16string& key, const StringVector& value)
{
    stringVectors_[key] = value;
}

bool ZuvoProperties::HasString(const std::u16string& key) const
{
    // Each Has method looks only at its own table: after SetInteger(k, 1), HasString(k) stays
    // false.
    return strings_.count(key) != 0;
}

bool ZuvoProperties::HasInteger(const std::u16string& key) const
{
    return integers_.count(key) != 0;
}

bool ZuvoProperties::HasBoolean(const std::u16string& key) const
{
    return booleans_.count(key) != 0;
}

bool ZuvoProperties::HasDouble(const std::u16string& key) const
{
    return doubles_.count(key) != 0;
}

bool ZuvoProperties::HasStringVector(const std::u16string& key) const
{
    return stringVectors_.count(key) != 0;
}

void ZuvoProperties::Clear()
{
    // All five tables are emptied; the order does not matter, since the tables share nothing.
    stringVectors_.clear();
    booleans_.clear();
    strings_.clear();
    integers_.clear();
    doubles_.clear();
}

} // namespace Zuvo
