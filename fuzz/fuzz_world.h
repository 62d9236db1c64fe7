// What every harness shares: a few real surfaces and bad handles to pick from, a status
// callback that stops when the input says, the record of the first fault an input showed,
// and the checks that each input released what it made and put every surface back.
#pragma once

#include "fuzz_input.h"

#include <zefx/kernel.h>
#include <zefx/platform.h>

#include "testkit.h"

#include <memory>
#include <string>

namespace zefx::fuzz {

// The first fault an input showed; later ones are usually its consequences.
class Faults {
public:
    void check(bool ok, const std::string &what) {
        if (!ok && first_.empty()) first_ = what;
    }
    const std::string &first() const { return first_; }

private:
    std::string first_;
};

// The attributes and selected objects of a surface, to see that a call put them back.
using SurfaceState = zefx::test::DcSnapshot;

// The calling thread's status callback for one input: answers 1 to the first `stopAfter`
// reports and `stopWith` to the next, and checks that reports are percents and that none
// comes after a stop.
class Reporter {
public:
    Reporter() = default;
    ~Reporter();
    // Reads from the input whether there is a callback and when it stops.
    void arm(FuzzInput &in);
    // A callback that stops at the first report, whatever the input says: for areas so large
    // that running the transition to its end would take minutes.
    void armStopAtFirst(int32_t stopWith);
    void disarm();
    bool armed() const { return armed_; }
    // Before each call: the call's reports start afresh.
    void beginCall();
    // After each call: a fault when a report was out of range or came after a stop, and
    // whether the result is the stop value.
    bool stopped() const { return stopped_; }
    int32_t stopWith() const { return stopWith_; }
    void checkCall(Faults &faults, const char *call) const;

private:
    static int32_t WINAPI Report(int32_t nPercent, void *pUserData);
    bool armed_ = false;
    int32_t stopAfter_ = 0, stopWith_ = 0;
    int32_t reports_ = 0;
    bool stopped_ = false, afterStop_ = false, badPercent_ = false;
};

// Surfaces to draw on and handles that must be refused. Built at the start of an input,
// destroyed before its leak check.
struct World {
    World(FuzzInput &in);
    ~World();
    World(const World &) = delete;
    World &operator=(const World &) = delete;

    std::unique_ptr<zefx::test::Surface> a, b;
    std::unique_ptr<zefx::test::MonoSurface> mono;
    HDC staleDc = nullptr;  // a surface already deleted
    HGDIOBJ brush = nullptr; // a live object of another kind
    HGDIOBJ staleRegion = nullptr;

    // One of the surfaces, or null, or a stale, wrong-kind or made-up handle. Mostly a
    // real surface.
    HDC pickDc(FuzzInput &in) const;
    // A real surface only.
    HDC pickRealDc(FuzzInput &in) const;
    bool isReal(HDC dc) const { return dc == a->dc || dc == b->dc || dc == mono->dc; }
};

// The live-object count at the start of an input, to see that the input left none behind.
class LeakCheck {
public:
    LeakCheck();
    void check(Faults &faults) const;

private:
    DWORD before_;
};

// The state of a surface before a call, when it is one of the world's real surfaces, to
// check that the call put it back.
class StateKept {
public:
    StateKept(const World &world, HDC dc);
    // A fault, "<call>: the <what>'s state changed", when the surface's state differs now.
    void check(Faults &faults, const std::string &call, const char *what = "surface") const;

private:
    HDC dc_;
    bool real_;
    SurfaceState before_{};
};

// What a call may answer: EFX_ERR_PARAMETER when its arguments are to be refused; the
// stop value when the reporter's callback stopped it; otherwise success or a parameter or
// resource failure (a failed creation, a size past the layer's limits).
void CheckResult(Faults &faults, const std::string &call, int32_t result, bool refused,
                 const Reporter *reporter = nullptr);

// Arms the creation-fault seam from the input, now and then: the n-th drawing object made
// from here fails, so the failure paths get walked. Disarm before tearing the world down.
bool MaybeFailCreation(FuzzInput &in);
void DisarmCreationFaults();

COLORREF ReadRgb(FuzzInput &in);
// A colour: plain RGB mostly, sometimes with the high byte set (palette colours, invalid).
COLORREF PickColour(FuzzInput &in);
// A rectangle over the full 32-bit range, mostly around the surfaces.
RECT PickRect(FuzzInput &in);
// Polygon rows are walked one by one wherever an edge slopes, up to a limit the layer sets
// (some 33 million rows, seconds of work by design). Points whose rows span more than a
// few thousand are pulled in, so that inputs stay quick.
void KeepPolygonQuick(POINT *pts, size_t n);
// Curved figures, elliptic regions and wide pens cost work in proportion to their size, up
// to the layer's limits (2^20 pixels a side for figures, 2^25 rows for elliptic regions: a
// pie or region that large takes a fraction of a second, seconds under the sanitizers);
// beyond the limits they are refused at once. Sizes in between are folded below 2^10 so
// that inputs stay quick; those beyond every limit are kept.
int32_t KeepExtentQuick(int32_t extent);
void KeepBoxQuick(int32_t &left, int32_t &top, int32_t &right, int32_t &bottom);
// A raster operation: one of the named ones or any 32-bit value.
DWORD PickRop(FuzzInput &in);

// One input over a fresh world: body(in, world, faults) makes the calls. The creation-fault
// seam is disarmed and the world torn down before the leak check; returns the first fault.
template <typename Body>
std::string RunInWorld(const uint8_t *data, size_t size, Body body) {
    FuzzInput in(data, size);
    Faults faults;
    LeakCheck leaks;
    {
        World world(in);
        body(in, world, faults);
        DisarmCreationFaults();
    }
    leaks.check(faults);
    return faults.first();
}

// The arguments of a transition after its area and pictures, in the order the paint calls
// take them.
struct TransitionArgs {
    int32_t effect, step;
    uint32_t pass, passes;
    BOOL colorKey;
    COLORREF key;
    int32_t barWidth;
    COLORREF bar;
    DWORD rop;
};
// Mostly an effect code in the known ranges, one to eight pixels a step, a plain copy and
// no key; sometimes any value.
TransitionArgs PickTransitionArgs(FuzzInput &in);

// ZEFX_FUZZ_TRACE=1 in the environment: the harnesses print each call, to read what a
// fault-finding input does.
bool TraceOn();

std::string Describe(const char *call, int32_t result);

}  // namespace zefx::fuzz
