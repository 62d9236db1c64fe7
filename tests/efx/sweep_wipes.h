// Sweep expectations of the strip, block and symmetric wipes (codes 2000 to 2042): every
// member reveals the whole area and reports the percent walk of its step count. The counts
// are the class's own formulas. Two members walk more steps than they count: 2027 and 2029
// (from the centre out and back) take one more, because their first strip is half a step;
// their reports reach 100 one step early and the last step reports nothing. 2040 counts
// the steps of its slowest arm. Also the watcher the wipes' tests share: which pixels each
// report finds revealed.
#pragma once

#include "sweep.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace zefx::sweep {

inline int64_t WipeCeil(int64_t a, int64_t s) { return a <= 0 ? 0 : (a + s - 1) / s; }

// The step count of a member for a W x H area and step S.
inline uint32_t WipeSteps(int32_t nEffect, int32_t nWidth, int32_t nHeight, int32_t nStep) {
    const int64_t W = nWidth, H = nHeight, S = nStep;
    const int64_t mW = std::max<int64_t>(W - S, 0) / 2, mH = std::max<int64_t>(H - S, 0) / 2;
    const int64_t q = H / 4, q3 = H * 3 / 4;
    int64_t n = 0;
    switch (nEffect) {
        case 2000: case 2001: case 2012: case 2013: case 2016: case 2017: case 2020: case 2039: n = WipeCeil(W, S); break;
        case 2002: case 2003: case 2014: case 2015: case 2018: case 2019: case 2021: case 2038: n = WipeCeil(H, S); break;
        case 2004: case 2005: case 2006: case 2007: n = WipeCeil(W + H, S); break;
        case 2008: case 2010: n = 2 * WipeCeil(W, S); break;
        case 2009: case 2011: n = 2 * WipeCeil(H, S); break;
        case 2022: case 2026: case 2027: n = (WipeCeil(W, S) + 1) / 2; break;
        case 2024: case 2028: case 2029: n = (WipeCeil(H, S) + 1) / 2; break;
        case 2023: n = WipeCeil(W - mW, S); break;
        case 2025: n = WipeCeil(H - mH, S); break;
        case 2030: case 2031: case 2032: case 2033: n = WipeCeil((W + H + 1) / 2, S); break;
        case 2034: case 2035: n = WipeCeil(H + (W + 1) / 2, S); break;
        case 2036: case 2037: n = WipeCeil(W + (H + 1) / 2, S); break;
        case 2040: {
            // The slowest arm of the plus sign: left and right from the centre strip, up
            // and down from the centre band.
            const int64_t l = std::min(S + mW, W), t = std::min(S + mH, H);
            n = std::max({WipeCeil(l, S), WipeCeil(W - mW, S), WipeCeil(t, S), WipeCeil(H - mH, S)});
            break;
        }
        case 2041: n = WipeCeil(std::max(H - q3, q), S) + WipeCeil(std::max(W - mW, std::min(S + mW, W)), S); break;
        case 2042: n = WipeCeil(std::max(H - q3, q), S) + (q3 != q ? (WipeCeil(W, S) + 1) / 2 : 0); break;
        default: n = 1; break;
    }
    return static_cast<uint32_t>(n);
}

inline const Expectation kWipesExpectations[] = {
    {Drawing::Everything, true, WipeSteps},
    {Drawing::Everything, true, WipeSteps},
};

// One wipe run through the entry on a white destination with a one-pixel margin round the
// area, from a blue source, with a red bar. At every report the watcher notes which pixels
// show the source and the whole picture.
struct WipeRun {
    int32_t nResult = 0;
    std::vector<int32_t> reports;
    // Per pixel of the area and its margin, rows ending in '\n': the report at which it
    // first showed the source ('0' at the start, '1'..'9', then 'a'..'z'), '+' when it came
    // after the last report, '.' never.
    std::string arrival;
    // The picture at each report, rows joined by '|': '.' old, 's' source, 'b' bar.
    std::vector<std::string> frames;
    std::string end;  // the picture after the call
};

struct WipeCall {
    int32_t nEffect, nWidth, nHeight, nStep;
    int32_t nBarWidth = 0;
    int nStopAt = -1;  // the report (from 0) answered with kStopValue
};

inline std::string WipeFrame(const test::Surface &s) {
    std::string out;
    for (int y = 0; y < s.h; y++) {
        for (int x = 0; x < s.w; x++) {
            const uint32_t v = s.px(x, y);
            out += v == 0x0000FF ? 's' : v == 0xFF0000 ? 'b' : '.';
        }
        out += '|';
    }
    return out;
}

struct WipeWatch {
    const test::Surface *pDst;
    WipeRun *pRun;
    int nStopAt;
    static char Mark(size_t k) { return k < 10 ? static_cast<char>('0' + k) : static_cast<char>('a' + k - 10); }
    void Note(char mark) const {
        const test::Surface &d = *pDst;
        for (int y = 0; y < d.h; y++)
            for (int x = 0; x < d.w; x++) {
                char &c = pRun->arrival[static_cast<size_t>(y * (d.w + 1) + x)];
                if (c == '.' && d.px(x, y) == 0x0000FF) c = mark;
            }
    }
    static int32_t WINAPI Callback(int32_t nPercent, void *pUserData) {
        auto *self = static_cast<WipeWatch *>(pUserData);
        self->Note(Mark(self->pRun->reports.size()));
        self->pRun->reports.push_back(nPercent);
        self->pRun->frames.push_back(WipeFrame(*self->pDst));
        return static_cast<int>(self->pRun->reports.size()) - 1 == self->nStopAt ? kStopValue : EFX_SUCCESS;
    }
};

inline WipeRun RunWipe(const WipeCall &c) {
    test::Surface dst(c.nWidth + 2, c.nHeight + 2), src(c.nWidth + 2, c.nHeight + 2, RGB(0, 0, 255));
    WipeRun run;
    for (int y = 0; y < dst.h; y++) run.arrival += std::string(static_cast<size_t>(dst.w), '.') + "\n";
    const auto dstState = test::Snapshot(dst.dc), srcState = test::Snapshot(src.dc);
    WipeWatch watch{&dst, &run, c.nStopAt};
    Z_KrnSetStatusCallback(&WipeWatch::Callback, &watch);
    run.nResult = Z_EfxEffectBlt(dst.dc, 1, 1, c.nWidth, c.nHeight, src.dc, 1, 1, c.nEffect, c.nStep, 0, 1, 1, FALSE,
                                 0, c.nBarWidth, RGB(255, 0, 0), SRCCOPY);
    Z_KrnSetStatusCallback(nullptr, nullptr);
    watch.Note('+');
    run.end = WipeFrame(dst);
    EXPECT_TRUE(test::Snapshot(dst.dc) == dstState) << "destination attributes changed";
    EXPECT_TRUE(test::Snapshot(src.dc) == srcState) << "source attributes changed";
    return run;
}

// A wipe's call and what it must show: its reports and the arrival map of WipeRun.
struct ArrivalCase {
    WipeCall call;
    std::vector<int32_t> reports;
    std::string arrival;
};
// A wipe's call, its reports and the picture at each report; the last is also the end.
struct FramesCase {
    WipeCall call;
    std::vector<int32_t> reports;
    std::vector<std::string> frames;
};

inline std::string Describe(const WipeCall &c) {
    std::ostringstream o;
    o << "code " << c.nEffect << ", " << c.nWidth << "x" << c.nHeight << ", step " << c.nStep;
    if (c.nBarWidth != 0) o << ", bar " << c.nBarWidth;
    if (c.nStopAt >= 0) o << ", stop at " << c.nStopAt;
    return o.str();
}

// Runs one call and checks its result and reports, and the arrival map and pictures where
// given, and that it left no object behind.
inline void ExpectWipe(const WipeCall &call, int32_t nResult, const std::vector<int32_t> &reports,
                       const std::string *arrival, const std::vector<std::string> *frames) {
    test::LeakGuard guard;
    SCOPED_TRACE(Describe(call));
    const WipeRun run = RunWipe(call);
    EXPECT_EQ(run.nResult, nResult);
    EXPECT_EQ(run.reports, reports);
    if (arrival != nullptr) {
        EXPECT_EQ(run.arrival, *arrival);
    }
    if (frames == nullptr) return;
    EXPECT_EQ(run.frames, *frames);
    ASSERT_FALSE(frames->empty());
    EXPECT_EQ(run.end, frames->back());
}

inline void ExpectArrivals(std::span<const ArrivalCase> cases, int32_t nResult = EFX_SUCCESS) {
    for (const ArrivalCase &c : cases) ExpectWipe(c.call, nResult, c.reports, &c.arrival, nullptr);
}

inline void ExpectFrames(std::span<const FramesCase> cases) {
    for (const FramesCase &c : cases) ExpectWipe(c.call, EFX_SUCCESS, c.reports, nullptr, &c.frames);
}

}  // namespace zefx::sweep
