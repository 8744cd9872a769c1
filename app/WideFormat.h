#pragma once
// printf-style formatting with wide (UTF-16) templates. In a wide template %s, %ls and %ws take a
// wide string (const char16_t*), %S and %hs a narrow one (bytes, each the character of its value);
// %c, %lc and %wc take a char16_t, %C and %hc a narrow char (all passed as int). Numbers follow
// printf: flags - + space # 0, width, precision, *, the length modifiers hh h l ll j z t L, and the
// conversions d i u x X o f F e E g G a A p %. %n writes nothing; an unknown directive is copied.

#include <cstdarg>
#include <cstddef>

// Formats into the caller's buffer of `capacity` characters and terminates it. Returns the number
// of characters written, or -1 when the output and its terminator do not fit; the buffer then
// holds as much as fits, terminated (nothing at all when the capacity is 0).
int formatWide(char16_t* buffer, size_t capacity, const char16_t* format, ...);
int vformatWide(char16_t* buffer, size_t capacity, const char16_t* format, va_list args);

// The formatter itself: writes at most `limit` characters, no terminator, and returns how many the
// whole output has.
size_t formatWideInto(char16_t* output, size_t limit, const char16_t* format, va_list args);
