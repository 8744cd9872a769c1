#pragma once
// The programs and files of the leak check's tests, written by the build (tests/CMakeLists.txt).

namespace leakcheck {

extern const char kSuppressions[];
extern const char kProbe[];
extern const char kThreadLocalModule[];
// Empty where the system has no software GL driver for the stand-in to hand on.
extern const char kStandInDriver[];

} // namespace leakcheck
