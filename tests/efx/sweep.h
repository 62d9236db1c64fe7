// The conformance sweep's harness: drives Z_EfxEffectBlt with one effect code over an area,
// a step, a source composition and with or without a status callback, and checks what
// every transition promises: its result; the area ends equal to the (composed) source or,
// for codes that draw nothing, unchanged; no pixel outside the area changes; the source is
// unchanged; no object is left and both surfaces' attributes are as before; the reports
// start at 0, never decrease, and follow the percent walk of the code's step count. A stop
// asked at a chosen report returns its value, draws nothing more and still cleans up.
//
// What differs between families lives in a table of Expectation lines (sweep_test.cpp);
// effect tests may run the harness for their own codes.
#pragma once

#include "support.h"

#include <zefx/efx.h>
#include <zefx/kernel.h>

#include <cstdint>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace zefx::sweep {

enum class Drawing { Everything, Nothing };

// What a family of codes promises (the catalog tells which codes it has and its name).
struct Expectation {
    Drawing drawing;
    bool bReports;  // false: the callback is never called
    // The steps the routine walks for an area and step, or null when the class does not pin
    // them (then only the shape of the reports is checked: from 0, never down, to 100).
    uint32_t (*pfnSteps)(int32_t nEffect, int32_t nWidth, int32_t nHeight, int32_t nStep);
    // Where the class's rules make a walk take fewer steps than it counts, the steps it
    // takes (null: the counted ones). The reports are then the count's percent walk cut
    // after that many steps, ending short of 100; kNoReports: the routine returns before it
    // looks up the callback, so not even the start is reported.
    uint32_t (*pfnWalked)(int32_t nEffect, int32_t nWidth, int32_t nHeight, int32_t nStep) = nullptr;
    // What a complete call returns (codes a class refuses return EFX_ERR_PARAMETER).
    int32_t nResult = EFX_SUCCESS;
    // A stop still ends with the whole (composed) source: the class makes a last copy.
    bool bWholeAfterStop = false;
};
constexpr uint32_t kNoReports = UINT32_MAX;

// How the source reaches the transition.
enum class Source { Plain, ColorKey, SourceRop, TwoPasses };
inline const char *Name(Source s) {
    switch (s) {
        case Source::Plain: return "plain";
        case Source::ColorKey: return "colour key";
        case Source::SourceRop: return "source XOR destination";
        case Source::TwoPasses: return "two passes";
    }
    return "?";
}

// Every way of composing the source.
inline constexpr Source kEveryComposition[] = {Source::Plain, Source::ColorKey, Source::SourceRop, Source::TwoPasses};

struct SweepArea {
    int32_t w, h;
};
// Areas for the four-quarter families: empty, one pixel, one row or column, halves that
// differ by one, wide and tall.
inline constexpr SweepArea kQuarterAreas[] = {{0, 0}, {1, 1}, {1, 9}, {9, 1},   {0, 5},  {6, 0},
                                              {8, 8}, {9, 7}, {23, 10}, {64, 3}, {41, 29}};

struct Case {
    int32_t nEffect;
    int32_t nWidth, nHeight;
    int32_t nStep;
    bool bCallback;
    Source source;
    int nStopAt = -1;  // the report (counted from 0) at which the callback stops; -1: never
    std::string Describe() const {
        std::ostringstream o;
        o << "code " << nEffect << ", " << nWidth << "x" << nHeight << ", step " << nStep << ", "
          << (bCallback ? "callback" : "no callback") << ", " << Name(source);
        if (nStopAt >= 0) o << ", stop at report " << nStopAt;
        return o.str();
    }
};

// The reports of a run of n counted steps of which the first `taken` are walked: 0, then
// the percent after every step on which it moves (quotient 100 / n, the remainder carried),
// ending at 100 when all n are taken. Zero steps report 0.
inline std::vector<int32_t> PercentWalk(uint32_t n, uint32_t taken = UINT32_MAX) {
    std::vector<int32_t> out{0};
    if (n == 0) return out;
    uint32_t q = 100 / n, rem = 100 % n, percent = 0, carry = 0;
    for (uint32_t i = 0; i < n && i < taken; i++) {
        percent += q;
        carry += rem;
        if (carry >= n) {
            percent++;
            carry -= n;
            out.push_back(static_cast<int32_t>(percent));
        } else if (q != 0) {
            out.push_back(static_cast<int32_t>(percent));
        }
    }
    return out;
}

constexpr COLORREF kKey = RGB(1, 2, 3);
constexpr int32_t kStopValue = 7;
// The area sits away from the corners, at different places on the two surfaces.
constexpr int kDstMargin = 3, kSrcLeft = 2, kSrcTop = 1;

inline uint32_t SourcePixel(int x, int y) {
    if ((x * 7 + y * 3) % 5 == 0) return 0x010203;  // the key colour, as 0x00RRGGBB
    return (static_cast<uint32_t>(x * 37 + 11) & 0xFF) << 16 | (static_cast<uint32_t>(y * 53 + 7) & 0xFF) << 8 |
           static_cast<uint32_t>((x ^ y) * 29 & 0xFF);
}
inline uint32_t DestinationPixel(int x, int y) {
    return 0x800000u | (static_cast<uint32_t>(x * 13) & 0xFF) << 8 | (static_cast<uint32_t>(y * 17) & 0xFF);
}

struct Recorder {
    std::vector<int32_t> seen;
    int nStopAt = -1;
    const test::Surface *pDst = nullptr;
    std::vector<uint32_t> atStop;  // the destination when the stop was asked
    static int32_t WINAPI Callback(int32_t nPercent, void *pUserData) {
        auto *self = static_cast<Recorder *>(pUserData);
        self->seen.push_back(nPercent);
        if (static_cast<int>(self->seen.size()) - 1 != self->nStopAt) return EFX_SUCCESS;
        self->atStop.assign(self->pDst->bits, self->pDst->bits + self->pDst->w * self->pDst->h);
        return kStopValue;
    }
};

// One set-up chosen by the code, so that a whole range walks through all of them: the area
// from `areas` (anything with w and h), a step from `steps(area)`, with or without a
// callback, a source composition, and for every seventh code a stop at one of the first
// five reports.
template <class AreaList, class StepsOf>
Case RotatingCase(int32_t code, const AreaList &areas, StepsOf steps) {
    const uint32_t k = static_cast<uint32_t>(code);
    const auto &a = areas[k % std::size(areas)];
    const std::vector<int32_t> s = steps(a);
    Case c{code, a.w, a.h, s[(k / 3) % s.size()], (k / 2) % 2 == 0, kEveryComposition[(k / 5) % std::size(kEveryComposition)]};
    if (k % 7 == 0) c.nStopAt = static_cast<int>(k / 7 % 5);
    return c;
}

// Runs one case and returns what went wrong, empty when nothing did.
inline std::string Run(const Case &c, const Expectation &e) {
    std::ostringstream fail;
    const int W = c.nWidth, H = c.nHeight;
    test::Surface dst(W + 2 * kDstMargin, H + 2 * kDstMargin), src(W + kSrcLeft + 3, H + kSrcTop + 3);
    for (int y = 0; y < dst.h; y++)
        for (int x = 0; x < dst.w; x++) dst.bits[y * dst.w + x] = DestinationPixel(x, y);
    for (int y = 0; y < src.h; y++)
        for (int x = 0; x < src.w; x++) src.bits[y * src.w + x] = SourcePixel(x, y);
    const std::vector<uint32_t> dstBefore(dst.bits, dst.bits + dst.w * dst.h);
    const std::vector<uint32_t> srcBefore(src.bits, src.bits + src.w * src.h);
    const auto dstState = test::Snapshot(dst.dc), srcState = test::Snapshot(src.dc);
    const DWORD objects = test::LiveObjects();

    Recorder rec;
    rec.nStopAt = c.nStopAt;
    rec.pDst = &dst;
    Z_KrnSetStatusCallback(c.bCallback ? &Recorder::Callback : nullptr, &rec);
    const bool keyed = c.source == Source::ColorKey;
    const DWORD rop = c.source == Source::SourceRop ? SRCINVERT : SRCCOPY;
    const uint32_t passes = c.source == Source::TwoPasses ? 2 : 1;
    std::vector<int32_t> results;
    std::vector<size_t> reportsPerPass;
    for (uint32_t pass = 1; pass <= passes; pass++) {
        size_t before = rec.seen.size();
        results.push_back(Z_EfxEffectBlt(dst.dc, kDstMargin, kDstMargin, W, H, src.dc, kSrcLeft, kSrcTop, c.nEffect,
                                         c.nStep, 0, pass, passes, keyed, kKey, 0, 0, rop));
        reportsPerPass.push_back(rec.seen.size() - before);
        if (results.back() != EFX_SUCCESS) break;
    }
    Z_KrnSetStatusCallback(nullptr, nullptr);

    const bool stopped = c.nStopAt >= 0 && c.bCallback && e.bReports && c.nStopAt < static_cast<int>(rec.seen.size());
    // A class that ends every call with a whole copy shows, after a stop, what the plain copy
    // of the passes that ran would show.
    std::vector<uint32_t> wholeAfterStop;
    if (stopped && e.bWholeAfterStop) {
        test::Surface ref(dst.w, dst.h);
        for (int i = 0; i < ref.w * ref.h; i++) ref.bits[i] = dstBefore[i];
        for (uint32_t pass = 1; pass <= results.size(); pass++)
            Z_EfxEffectBlt(ref.dc, kDstMargin, kDstMargin, W, H, src.dc, kSrcLeft, kSrcTop, EFX_CODE_PLAIN, 1, 0, pass,
                           passes, keyed, kKey, 0, 0, rop);
        wholeAfterStop.assign(ref.bits, ref.bits + ref.w * ref.h);
    }
    const int32_t wantResult = stopped ? kStopValue : e.nResult;
    if (results.back() != wantResult) fail << "result " << results.back() << ", expected " << wantResult << "; ";

    // Pixels: outside the area nothing changes; inside, the composed source (or nothing).
    int wrongInside = 0, wrongOutside = 0;
    for (int y = 0; y < dst.h; y++)
        for (int x = 0; x < dst.w; x++) {
            uint32_t now = dst.bits[y * dst.w + x] & 0xFFFFFF, old = dstBefore[y * dst.w + x] & 0xFFFFFF;
            int ax = x - kDstMargin, ay = y - kDstMargin;
            bool inside = ax >= 0 && ay >= 0 && ax < W && ay < H;
            if (!inside) {
                wrongOutside += now != old;
                continue;
            }
            uint32_t want = old;
            if (stopped && e.bWholeAfterStop) {
                want = wholeAfterStop[y * dst.w + x] & 0xFFFFFF;
            } else if (stopped) {
                want = rec.atStop[y * dst.w + x] & 0xFFFFFF;
            } else if (e.drawing == Drawing::Everything) {
                uint32_t s = SourcePixel(ax + kSrcLeft, ay + kSrcTop);
                want = keyed ? (s == 0x010203 ? old : s) : rop == SRCINVERT ? (s ^ old) : s;
            }
            wrongInside += now != want;
        }
    if (wrongOutside) fail << wrongOutside << " pixels outside the area changed; ";
    if (wrongInside) fail << wrongInside << " pixels of the area are not " << (stopped && !e.bWholeAfterStop ? "as at the stop" : "the expected") << "; ";
    for (size_t i = 0; i < srcBefore.size(); i++)
        if ((src.bits[i] & 0xFFFFFF) != (srcBefore[i] & 0xFFFFFF)) {
            fail << "the source changed; ";
            break;
        }
    if (test::LiveObjects() != objects) fail << "objects left: " << int64_t{test::LiveObjects()} - objects << "; ";
    if (!(test::Snapshot(dst.dc) == dstState)) fail << "destination attributes changed; ";
    if (!(test::Snapshot(src.dc) == srcState)) fail << "source attributes changed; ";

    // Reports, pass by pass.
    if (!c.bCallback || !e.bReports) {
        if (!rec.seen.empty()) fail << rec.seen.size() << " reports where none were due; ";
    } else if (e.pfnWalked != nullptr && e.pfnWalked(c.nEffect, W, H, c.nStep) == kNoReports) {
        if (!rec.seen.empty()) fail << rec.seen.size() << " reports where none were due; ";
    } else {
        size_t at = 0;
        for (size_t p = 0; p < reportsPerPass.size(); p++) {
            std::vector<int32_t> got(rec.seen.begin() + at, rec.seen.begin() + at + reportsPerPass[p]);
            at += reportsPerPass[p];
            if (got.empty() || got.front() != 0) fail << "pass " << p + 1 << " does not report 0 first; ";
            for (size_t i = 1; i < got.size(); i++)
                if (got[i] < got[i - 1] || got[i] > 100) {
                    fail << "pass " << p + 1 << " reports " << got[i - 1] << " then " << got[i] << "; ";
                    break;
                }
            if (stopped) {
                if (static_cast<int>(rec.seen.size()) != c.nStopAt + 1) fail << "reports went on after the stop; ";
                continue;
            }
            if (e.pfnSteps != nullptr) {
                const uint32_t taken = e.pfnWalked != nullptr ? e.pfnWalked(c.nEffect, W, H, c.nStep) : UINT32_MAX;
                std::vector<int32_t> want = PercentWalk(e.pfnSteps(c.nEffect, W, H, c.nStep), taken);
                if (got != want) {
                    fail << "pass " << p + 1 << " reports";
                    for (int32_t v : got) fail << " " << v;
                    fail << ", expected";
                    for (int32_t v : want) fail << " " << v;
                    fail << "; ";
                }
            } else if (got.size() > 1 && got.back() != 100) {
                fail << "pass " << p + 1 << " ends at " << got.back() << "; ";
            }
        }
    }
    return fail.str();
}

}  // namespace zefx::sweep
