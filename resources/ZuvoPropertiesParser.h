#pragma once
// Reads a properties file into a ZuvoProperties store: the XML form (root "Properties", one element
// per entry) for a ".xml" path, the binary form (magic "skbp", typed blocks) for any other. Reading
// adds or replaces entries and never removes any. One parser serves one file: its failure stays.

#include "resources/XMLParser.h"

#include <memory>
#include <string>

namespace Zuvo {

class Buffer;
class ZuvoProperties;

class ZuvoPropertiesParser {
public:
    explicit ZuvoPropertiesParser(ZuvoProperties* properties);
    virtual ~ZuvoPropertiesParser();
    ZuvoPropertiesParser(const ZuvoPropertiesParser&) = delete;
    ZuvoPropertiesParser& operator=(const ZuvoPropertiesParser&) = delete;

    virtual ZuvoProperties* GetProperties() const { return properties_; }
    virtual void SetProperties(ZuvoProperties* properties) { properties_ = properties; }

    // True when the file was read without a failure; entries read before a failure stay stored.
    // Without a store the file is still read and checked.
    bool ParsePropertiesFile(const std::u16string& path);
    // True whenever the file starts with the magic; a file cut short keeps the entries before the cut.
    bool ParsePropertiesFileBinary(const std::u16string& path);
    // Records the first failure only, with the line and the file, and logs it.
    void Fail(const std::u16string& message);

    const std::u16string& GetErrorText() const { return errorText_; }
    bool HadError() const { return failed_; }

private:
    void readDocument();
    template <typename OnStartTag>
    bool readChildren(OnStartTag onStartTag);
    bool readProperties();
    bool readEntry(const XMLElement& element);
    bool readValue(const XMLElement& entry, std::u16string& value);
    bool readStringArray(std::vector<std::u16string>& values);
    void readBinaryBlocks(Buffer& buffer);

    std::unique_ptr<XMLParser> xmlParser_;
    std::u16string errorText_;
    bool failed_ = false;
    ZuvoProperties* properties_;
};

} // namespace Zuvo
