#include "platform/MessageBoxProgramLocale.h"

#include <X11/Xlib.h>

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <langinfo.h>
#include <string>

namespace platform::messageboxprogram {
namespace {

// Debian and most systems since have the first; older ones often only the second.
constexpr const char* kUtf8Locales[] = {"C.UTF-8", "en_US.UTF-8"};

// Whether the locale (empty: the one the environment names) draws UTF-8 text whole.
bool drawsUtf8(const char* locale)
{
    return std::setlocale(LC_CTYPE, locale) && std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0 && XSupportsLocale();
}

} // namespace

void NameAUtf8Locale()
{
    const std::string previous = std::setlocale(LC_CTYPE, nullptr);
    if (!drawsUtf8("")) {
        for (const char* locale : kUtf8Locales) {
            if (drawsUtf8(locale)) {
                ::setenv("LC_ALL", locale, 1);
                break;
            }
        }
    }
    std::setlocale(LC_CTYPE, previous.c_str());
}

} // namespace platform::messageboxprogram
