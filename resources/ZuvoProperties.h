#pragma once
// A typed key-value store of five separate tables (string vectors, booleans, strings, integers,
// doubles) keyed by wide strings compared exactly. The application keeps its settings and its
// properties in one each; ZuvoPropertiesParser and ZuvoPropertiesWriter move them to and from files.

#include <map>
#include <string>
#include <vector>

namespace Zuvo {

class ZuvoProperties {
public:
    using StringVector = std::vector<std::u16string>;

    ZuvoProperties() = default;
    virtual ~ZuvoProperties() = default;

    // The getters with a default are silent; those without log a warning naming the missing key
    // and return false, 0, 0.0, the empty string or an empty vector.
    virtual bool GetBoolean(const std::u16string& key, bool defaultValue) const;
    virtual bool GetBoolean(const std::u16string& key) const;
    virtual int GetInteger(const std::u16string& key, int defaultValue) const;
    virtual int GetInteger(const std::u16string& key) const;
    virtual double GetDouble(const std::u16string& key, double defaultValue) const;
    virtual double GetDouble(const std::u16string& key) const;
    virtual std::u16string GetString(const std::u16string& key, const std::u16string& defaultValue) const;
    virtual std::u16string GetString(const std::u16string& key) const;
    virtual StringVector GetStringVector(const std::u16string& key) const;

    // Insert, or replace the value (a vector as a whole).
    virtual void SetBoolean(const std::u16string& key, bool value);
    virtual void SetInteger(const std::u16string& key, int value);
    virtual void SetDouble(const std::u16string& key, double value);
    virtual void SetString(const std::u16string& key, const std::u16string& value);
    virtual void SetStringVector(const std::u16string& key, const StringVector& value);

    virtual bool HasString(const std::u16string& key) const;
    virtual bool HasInteger(const std::u16string& key) const;
    virtual bool HasBoolean(const std::u16string& key) const;
    virtual bool HasDouble(const std::u16string& key) const;
    virtual bool HasStringVector(const std::u16string& key) const;

    virtual void Clear();

    // The tables in key order, for the writers.
    const std::map<std::u16string, StringVector>& StringVectors() const { return stringVectors_; }
    const std::map<std::u16string, bool>& Booleans() const { return booleans_; }
    const std::map<std::u16string, std::u16string>& Strings() const { return strings_; }
    const std::map<std::u16string, int>& Integers() const { return integers_; }
    const std::map<std::u16string, double>& Doubles() const { return doubles_; }

private:
    std::map<std::u16string, StringVector> stringVectors_;
    std::map<std::u16string, bool> booleans_;
    std::map<std::u16string, std::u16string> strings_;
    std::map<std::u16string, int> integers_;
    std::map<std::u16string, double> doubles_;
};

} // namespace Zuvo
