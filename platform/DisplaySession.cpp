/*
 * Both calls forward to the object that Win32Session::instance() returns, where the display
 * session's state is kept.
 */
#include "platform/DisplaySession.h"

#include "platform/win32/Win32Session.h"

namespace platform {

bool EndDisplaySession()
{
    return win32::Win32Session::instance().endVideo();
}

std::string DisplayProblem()
{
    return win32::Win32Session::instance().videoProblem();
}

} // namespace platform
