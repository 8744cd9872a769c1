#pragma once
// Thrown by the resource manager's throwing getters when no loaded resource has the id asked for.
// Nothing catches it: it ends the program through the crash reporter.

#include <exception>
#include <string>

namespace Zuvo {

class ResourceManagerException : public std::exception {
public:
    explicit ResourceManagerException(const std::u16string& message);

    // The message as UTF-8.
    const char* what() const noexcept override { return narrow_.c_str(); }
    const std::u16string& GetMessage() const { return message_; }

private:
    std::u16string message_;
    std::string narrow_;
};

} // namespace Zuvo
