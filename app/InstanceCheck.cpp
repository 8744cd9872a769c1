/*
 * Builds the game window's class name from the instance name and claims that name through the
 * platform layer. The class name is kept in file-level state, which the two getters read
 * afterwards.
 */
#include "app/InstanceCheck.h"

#include "app/TextTools.h"
#include "platform/SingleInstance.h"

namespace {

std::u16string windowClassName;
bool windowClassNamePrepared = false;

} // namespace

bool findRunningInstance(const char* name)
{
    std::string narrow(name ? name : "");
    std::u16string wide = Zuvo::WidenString(narrow.substr(0, kMaxWindowClassNameChars));
    windowClassName = (u"__dovuv_wclass_" + wide + u"__").substr(0, kMaxWindowClassNameChars);
    windowClassNamePrepared = true;
    return platform::SingleInstance::ClaimForProcess(narrow);
}

bool IsWindowClassNamePrepared()
{
    return windowClassNamePrepared;
}

const std::u16string& GetWindowClassName()
{
    return windowClassName;
}
