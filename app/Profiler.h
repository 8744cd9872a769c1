#pragma once
// A development profiler: between a start and a stop it gathers, per named section, how often the
// section was entered, its total time and its longest run, and turns that into a text report.

#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace Zuvo {

class Profiler {
public:
    // The process-wide profiler.
    static Profiler& Instance();

    // Forgets every section and pending event and starts timing.
    void Start();
    // Applies the pending events and takes the grand total, less the profiler's own time.
    void Stop();
    bool IsActive() const { return active_; }

    // Record a section's enter and leave while the profiler is active (ignored otherwise). The
    // name is kept by pointer, so it must live as long as the run: a string literal.
    void EnterSection(const char* name);
    void LeaveSection(const char* name);

    // "Total Time: ..." and one line per section in name order.
    std::string Report() const;

private:
    struct Section {
        uint32_t startTime = 0;
        uint32_t totalTime = 0;
        uint32_t longestRun = 0;
        int depth = 0;
        int entries = 0;
    };
    struct Event {
        const char* name;
        uint32_t time;
        uint8_t kind;
    };
    struct NameOrder {
        bool operator()(const char* a, const char* b) const { return std::strcmp(a, b) < 0; }
    };

    void record(const char* name, uint8_t kind);
    void processPendingEvents();
    void apply(const Event& event);

    std::map<const char*, Section, NameOrder> sections_;
    std::vector<Event> pending_;
    bool active_ = false;
    uint32_t startTime_ = 0;
    uint32_t overhead_ = 0;
    uint32_t grandTotal_ = 0;
};

} // namespace Zuvo
