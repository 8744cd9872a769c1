#pragma once
// Writes a ZuvoProperties store to a file: the XML form for a ".xml" path, the binary form for any
// other. The file is replaced atomically. One writer serves one file: its failure stays.

#include <string>

namespace Zuvo {

class ZuvoProperties;

class ZuvoPropertiesWriter {
public:
    explicit ZuvoPropertiesWriter(ZuvoProperties* properties) : properties_(properties) {}
    virtual ~ZuvoPropertiesWriter() = default;
    ZuvoPropertiesWriter(const ZuvoPropertiesWriter&) = delete;
    ZuvoPropertiesWriter& operator=(const ZuvoPropertiesWriter&) = delete;

    virtual ZuvoProperties* GetProperties() const { return properties_; }
    virtual void SetProperties(ZuvoProperties* properties) { properties_ = properties; }
    // True when the whole file was written.
    virtual bool WritePropertiesFile(const std::u16string& path);
    virtual bool WritePropertiesFileBinary(const std::u16string& path);
    virtual std::u16string GetErrorText() const { return errorText_; }
    virtual bool HadError() const { return failed_; }
    // Records the first failure only and logs it; returns false.
    virtual bool Fail(const std::u16string& message);

private:
    ZuvoProperties* properties_;
    std::u16string errorText_;
    bool failed_ = false;
};

} // namespace Zuvo
