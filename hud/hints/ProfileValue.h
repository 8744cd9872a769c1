#pragma once
// A value bound to a global key of the current save slot: read once when built, written back under
// the same key at every change, so that the next scene's object continues where this one stopped.

#include "app/ProfileVariables.h"

#include <string>

namespace Zuvo {

template <typename T>
class ProfileValue {
public:
    ProfileValue(std::u16string key, T defaultValue) : key_(std::move(key)), value_(Read(key_, defaultValue)) {}

    operator T() const { return value_; }
    T Get() const { return value_; }
    const std::u16string& Key() const { return key_; }

    ProfileValue& operator=(T value)
    {
        value_ = value;
        Write(key_, value_);
        return *this;
    }
    ProfileValue& operator+=(T delta) { return *this = value_ + delta; }
    ProfileValue& operator-=(T delta) { return *this = value_ - delta; }

private:
    static int Read(const std::u16string& key, int fallback) { return GetGlobalInt(key, fallback); }
    static float Read(const std::u16string& key, float fallback) { return GetGlobalFloat(key, fallback); }
    static void Write(const std::u16string& key, int value) { SetGlobalInt(key, value); }
    static void Write(const std::u16string& key, float value) { SetGlobalFloat(key, value); }

    std::u16string key_;
    T value_;
};

using ProfileInt = ProfileValue<int>;
using ProfileFloat = ProfileValue<float>;

} // namespace Zuvo
