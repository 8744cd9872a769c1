/*
 * Times named sections by queuing each enter and leave with its timestamp while the profiler is
 * active. The queue is folded into per-name totals only at `Stop`, so that bookkeeping stays out
 * of the timed run, and the time spent folding is taken off the grand total. `Start` must come
 * first, and `Report` reads what `Stop` left. Sections are ordered by string content through
 * `NameOrder`, so equal names at different addresses share one entry.
 */
#include "app/Profiler.h"

#include "app/ZuvoAppBase.h"
#include "platform/Clock.h"

#include <cstdio>

namespace Zuvo {
namespace {

constexpr uint8_t kEnterEvent = 1;
constexpr uint8_t kLeaveEvent = 0;
// Room for one report line with its terminator.
constexpr size_t kReportLineBytes = 512;

// The game's smoothed clock, so that a section spanning a stall counts what the game counted; the
// raw clock before there is an application.
uint32_t now()
{
    // `gApp` is checked first because the profiler can be used before any application exists.
    return gApp ? gApp->GetTime() : platform::CurrentClock().milliseconds();
}

} // namespace

Profiler& Profiler::Instance()
{
    static Profiler profiler;
    return profiler;
}

void Profiler::Start()
{
    sections_.clear();
    pending_.clear();
    overhead_ = 0;
    active_ = true;
    startTime_ = now();
}

void Profiler::Stop()
{
    processPendingEvents();
    active_ = false;
    // For example, a start at 1000 ms, a stop at 6000 ms and 40 ms spent folding give 4960.
    grandTotal_ = now() - overhead_ - startTime_;
}

void Profiler::EnterSection(const char* name)
{
    record(name, kEnterEvent);
}

void Profiler::LeaveSection(const char* name)
{
    record(name, kLeaveEvent);
}

void Profiler::record(const char* name, uint8_t kind)
{
    // While inactive nothing is stored. While active, the queue grows until `Stop` empties it.
    if (active_)
        pending_.push_back({name, now(), kind});
}

void Profiler::processPendingEvents()
{
    // The time spent folding the queue is measured here so that `Stop` can remove it from the
    // total.
    uint32_t began = now();
    for (const Event& event : pending_)
        apply(event);
    pending_.clear();
    overhead_ += now() - began;
}

void Profiler::apply(const Event& event)
{
    if (event.kind == kEnterEvent) {
        Section& section = sections_[event.name];
        // `entries` counts every enter, nested ones included, but `startTime` is taken only at the
        // outermost one (depth 1).
        ++section.entries;
        if (++section.depth == 1)
            section.startTime = event.time;
        return;
    }
    auto found = sections_.find(event.name);
    // A leave for a name that was never entered is dropped.
    if (found == sections_.end())
        return;
    Section& section = found->second;
    // An inner leave only lowers the depth, so a recursive section counts its time once, from the
    // outermost enter to the outermost leave.
    if (--section.depth != 0)
        return;
    // Unsigned subtraction, so the difference stays right even if the clock wraps past its
    // maximum.
    uint32_t run = event.time - section.startTime;
    section.totalTime += run;
    if (run > section.longestRun)
        section.longestRun = run;
}

std::string Profiler::Report() const
{
    char line[kReportLineBytes];
    std::snprintf(line, sizeof line, "Total Time: %lu ms\n", static_cast<unsigned long>(grandTotal_));
    std::string report = line;
    for (const auto& [name, section] : sections_) {
        float total = static_cast<float>(section.totalTime);
        // "%%" prints a literal percent sign. For example, a total of 1000 ms with Draw at 250 ms
        // over 10 calls prints "Draw (10 calls, %25.00 time): 250 ms (25.00 avg, 40 longest)" when
        // its longest run was 40.
        int length = std::snprintf(line, sizeof line, "%s (%d calls, %%%.2f time): %lu ms (%.2f avg, %u longest)\n",
                                   name, section.entries, total / static_cast<float>(grandTotal_) * 100.0f,
                                   static_cast<unsigned long>(section.totalTime),
                                   total / static_cast<float>(section.entries), section.longestRun);
        // A name too long for the line is cut, but the line still ends.
        if (length >= static_cast<int>(sizeof line))
            line[sizeof line - 2] = '\n';
        report += line;
    }
    return report;
}

} // namespace Zuvo
