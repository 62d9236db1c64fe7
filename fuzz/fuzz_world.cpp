#include "fuzz_world.h"
#include "harnesses.h"

#include "gdi/faults.h"
#include "kernel/faults.h"

#include <zefx/gdi_figures.h>
#include <zefx/gdi_text.h>

#include <algorithm>
#include <cstdlib>

namespace zefx::fuzz {

Reporter::~Reporter() { disarm(); }

void Reporter::arm(FuzzInput &in) {
    const uint8_t mode = in.u8();
    if (mode % 4 == 0) return;  // no callback: the call runs to its end without reports
    armed_ = true;
    stopAfter_ = mode % 4 == 1 ? INT32_MAX : static_cast<int32_t>(in.u8() % 24);
    // Any value but 1 stops; 0 and the library's own error codes are the interesting ones.
    switch (in.u8() % 4) {
    case 0: stopWith_ = 0; break;
    case 1: stopWith_ = EFX_ERR_PARAMETER; break;
    case 2: stopWith_ = EFX_ERR_RESOURCE; break;
    default: stopWith_ = in.i32(); break;
    }
    if (stopWith_ == 1) stopWith_ = 2;
    Z_KrnSetStatusCallback(&Reporter::Report, this);
}

void Reporter::armStopAtFirst(int32_t stopWith) {
    armed_ = true;
    stopAfter_ = 0;
    stopWith_ = stopWith == 1 ? 0 : stopWith;
    Z_KrnSetStatusCallback(&Reporter::Report, this);
}

void Reporter::disarm() {
    if (armed_) Z_KrnSetStatusCallback(nullptr, nullptr);
    armed_ = false;
}

void Reporter::beginCall() {
    reports_ = 0;
    stopped_ = afterStop_ = badPercent_ = false;
}

void Reporter::checkCall(Faults &faults, const char *call) const {
    faults.check(!badPercent_, std::string(call) + ": a report outside 0..100");
    faults.check(!afterStop_, std::string(call) + ": a report after the callback asked to stop");
}

int32_t WINAPI Reporter::Report(int32_t nPercent, void *pUserData) {
    auto *self = static_cast<Reporter *>(pUserData);
    if (nPercent < 0 || nPercent > 100) self->badPercent_ = true;
    if (self->stopped_) self->afterStop_ = true;
    if (self->reports_++ < self->stopAfter_) return 1;
    self->stopped_ = true;
    return self->stopWith_;
}

// Reads are sequenced one by one: the order of a macro's arguments is the compiler's choice,
// and an input must mean the same calls under every compiler.
COLORREF ReadRgb(FuzzInput &in) {
    const uint8_t r = in.u8(), g = in.u8(), b = in.u8();
    return RGB(r, g, b);
}

World::World(FuzzInput &in) {
    auto side = [&] { return static_cast<int>(1 + in.u8() % 48); };
    int aw = side(), ah = side();
    a = std::make_unique<zefx::test::Surface>(aw, ah, RGB(255, 255, 255));
    int bw = side(), bh = side();
    b = std::make_unique<zefx::test::Surface>(bw, bh, ReadRgb(in));
    // Something worth revealing: a few stripes of colour on the second surface.
    for (int y = 0; y < bh; y++)
        for (int x = 0; x < bw; x++)
            if (((x / 3) ^ (y / 2)) & 1) b->bits[y * bw + x] = 0x00336699u ^ static_cast<uint32_t>(x * 7 + y * 13);
    int mw = side(), mh = side();
    mono = std::make_unique<zefx::test::MonoSurface>(mw, mh);
    staleDc = CreateCompatibleDC(nullptr);
    DeleteDC(staleDc);
    staleRegion = CreateRectRgn(0, 0, 4, 4);
    DeleteObject(staleRegion);
    brush = CreateSolidBrush(RGB(1, 2, 3));
}

World::~World() { DeleteObject(brush); }

HDC World::pickDc(FuzzInput &in) const {
    switch (in.u8() % 16) {
    case 0: return nullptr;
    case 1: return staleDc;
    case 2: return static_cast<HDC>(brush);
    case 3: return reinterpret_cast<HDC>(static_cast<uintptr_t>(in.u32()));
    case 4: return mono->dc;
    case 5: case 6: case 7: case 8: return b->dc;
    default: return a->dc;
    }
}

HDC World::pickRealDc(FuzzInput &in) const {
    switch (in.u8() % 8) {
    case 0: return mono->dc;
    case 1: case 2: return b->dc;
    default: return a->dc;
    }
}

LeakCheck::LeakCheck() : before_(zefx::test::LiveObjects()) {}

void LeakCheck::check(Faults &faults) const {
    const DWORD after = zefx::test::LiveObjects();
    faults.check(after == before_, "objects leaked: " + std::to_string(before_) + " live before the input, " +
                                       std::to_string(after) + " after");
}

StateKept::StateKept(const World &world, HDC dc) : dc_(dc), real_(world.isReal(dc)) {
    if (real_) before_ = zefx::test::Snapshot(dc);
}

void StateKept::check(Faults &faults, const std::string &call, const char *what) const {
    if (real_) faults.check(zefx::test::Snapshot(dc_) == before_, call + ": the " + what + "'s state changed");
}

void CheckResult(Faults &faults, const std::string &call, int32_t result, bool refused, const Reporter *reporter) {
    if (refused) {
        faults.check(result == EFX_ERR_PARAMETER, Describe((call + " with bad arguments").c_str(), result));
    } else if (reporter != nullptr && reporter->stopped()) {
        faults.check(result == reporter->stopWith(), Describe((call + " stopped by its callback").c_str(), result));
    } else {
        faults.check(result == EFX_SUCCESS || result == EFX_ERR_PARAMETER || result == EFX_ERR_RESOURCE,
                     Describe(call.c_str(), result));
    }
}

bool MaybeFailCreation(FuzzInput &in) {
    const uint8_t v = in.u8();
    if (v < 0xE0) return false;
    zefx::gdi::faults::FailNthCreation(1 + (v & 0x0F));
    return true;
}

bool TraceOn() {
    static const bool on = std::getenv("ZEFX_FUZZ_TRACE") != nullptr;
    return on;
}

void DisarmCreationFaults() {
    zefx::gdi::faults::FailNthCreation(0);
    zefx::kernel::faults::FailNthAllocation(0);
}

COLORREF PickColour(FuzzInput &in) {
    const uint8_t mode = in.u8();
    const COLORREF rgb = ReadRgb(in);
    if (mode < 0xE0) return rgb;
    if (mode < 0xF0) return 0x01000000u | (rgb & 0xFFu);  // a palette index
    return in.u32();
}

RECT PickRect(FuzzInput &in) {
    RECT r;
    r.left = in.coord();
    r.top = in.coord();
    r.right = in.coord();
    r.bottom = in.coord();
    return r;
}

void KeepPolygonQuick(POINT *pts, size_t n) {
    if (n == 0) return;
    int64_t top = pts[0].y, bottom = pts[0].y;
    for (size_t i = 1; i < n; i++) {
        top = std::min<int64_t>(top, pts[i].y);
        bottom = std::max<int64_t>(bottom, pts[i].y);
    }
    const int64_t span = bottom - top;
    if (span <= (int64_t{1} << 14)) return;
    for (size_t i = 0; i < n; i++) pts[i].y = static_cast<LONG>((int64_t{pts[i].y} - top) % 512 - 64);
}

namespace {
constexpr int64_t kQuickExtent = int64_t{1} << 10;
constexpr int64_t kRefusedExtent = int64_t{1} << 26;  // past every limit of the layer

int64_t FoldExtent(int64_t extent) {
    const int64_t size = extent < 0 ? -extent : extent;
    if (size <= kQuickExtent || size > kRefusedExtent) return extent;
    return extent % kQuickExtent;
}

void FoldSpan(int32_t &from, int32_t &to) {
    const int64_t span = int64_t{to} - from, folded = FoldExtent(span);
    if (folded == span) return;
    // Move the far end in, unless that leaves the 32-bit range; then the near end.
    const int64_t to2 = int64_t{from} + folded;
    if (to2 >= INT32_MIN && to2 <= INT32_MAX) to = static_cast<int32_t>(to2);
    else from = static_cast<int32_t>(int64_t{to} - folded);
}
}  // namespace

int32_t KeepExtentQuick(int32_t extent) { return static_cast<int32_t>(FoldExtent(extent)); }

void KeepBoxQuick(int32_t &left, int32_t &top, int32_t &right, int32_t &bottom) {
    FoldSpan(left, right);
    FoldSpan(top, bottom);
}

DWORD PickRop(FuzzInput &in) {
    static constexpr DWORD kNamed[] = {SRCCOPY,   SRCPAINT, SRCAND,   SRCINVERT, SRCERASE, NOTSRCCOPY,
                                       NOTSRCERASE, MERGECOPY, MERGEPAINT, PATCOPY, PATPAINT, PATINVERT,
                                       DSTINVERT, BLACKNESS, WHITENESS, 0x00CA0749u};
    const uint8_t mode = in.u8();
    if (mode < 0xC0) return kNamed[mode % 16];
    if (mode < 0xF0) return static_cast<DWORD>(in.u8()) << 16;  // any ternary code, no low word
    return in.u32();
}

void WarmUp() {
    zefx::test::Surface s(8, 8);
    static constexpr const char *kFaces[] = {"", "Arial", "DejaVu Sans Mono", "Times New Roman", "Courier New"};
    for (const char *face : kFaces) {
        HFONT f = CreateFontA(12, 0, 0, 0, 400, 0, 0, 0, 0, 0, 0, 0, 0, face);
        HGDIOBJ old = SelectObject(s.dc, f);
        TextOutA(s.dc, 0, 0, "Ag", 2);
        SelectObject(s.dc, old);
        DeleteObject(f);
    }
}

TransitionArgs PickTransitionArgs(FuzzInput &in) {
    TransitionArgs a;
    a.effect = in.u8() < 0xC0 ? static_cast<int32_t>(in.range(999, 17001)) : in.i32();
    a.step = in.u8() < 0xF0 ? 1 + in.u8() % 8 : in.coord();
    a.pass = in.u8() % 4;
    a.passes = in.u8() % 4;
    a.colorKey = in.u8() >= 0xE0;
    a.key = PickColour(in);
    a.barWidth = in.coord(-2, 12);
    a.bar = PickColour(in);
    a.rop = in.u8() < 0xC0 ? SRCCOPY : PickRop(in);
    return a;
}

std::string Describe(const char *call, int32_t result) {
    return std::string(call) + " returned " + std::to_string(result);
}

}  // namespace zefx::fuzz
