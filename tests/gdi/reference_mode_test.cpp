// The fast paths against the reference paths: every call of the table drawn both ways on
// identical surfaces must leave identical pixels. The fast side draws on four threads with
// bands from the smallest areas, so the banded paths are in the comparison too; the reference
// side takes the general span combiner on one thread. Each call runs on colour surfaces stored
// both ways up and on one-bit surfaces, unclipped and under clips of one, several and many
// boxes a row, with solid, hatched and pattern brushes.
#include "parallel_canvas.h"
#include "support.h"

#include "gdi/engine/parallel.h"
#include "gdi/engine/reference_paths.h"

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

using zefx::gdi::BandedCalls;
using zefx::gdi::ReferencePaths;
using zefx::gdi::ReferencePathsBuiltIn;
using zefx::gdi::ReferencePathsScope;
using zefx::test::Canvas;
using zefx::test::Depth;
using zefx::test::DepthName;
using zefx::test::DrawState;
using zefx::test::FirstDifference;
using zefx::test::LeakGuard;
using zefx::test::StateScope;
using zefx::test::ThreadsScope;

constexpr int kW = 97, kH = 61;

// A call drawn on `dst` (w x h), reading `src` (w x h) where it transfers; `src` may be `dst`.
struct Call {
    std::string name;
    std::function<void(HDC dst, HDC src)> draw;
    bool ontoItself = false;  // the source is the destination
};

// Selects a pen for the call and puts the old one back.
void WithPen(HDC dc, int style, int width, COLORREF colour, const std::function<void()> &draw) {
    HPEN pen = CreatePen(style, width, colour);
    HGDIOBJ old = SelectObject(dc, pen);
    draw();
    SelectObject(dc, old);
    DeleteObject(pen);
}

void WithFont(HDC dc, LONG escapement, BYTE quality, const std::function<void()> &draw) {
    HFONT font = CreateFontA(-15, 0, escapement, escapement, FW_BOLD, 0, 1, 0, ANSI_CHARSET, 0, 0, quality, 0,
                             "DejaVu Sans");
    HGDIOBJ old = SelectObject(dc, font);
    draw();
    SelectObject(dc, old);
    DeleteObject(font);
}

std::string Hex(DWORD rop) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%06lX", static_cast<unsigned long>(rop));
    return buf;
}

void Star(HDC dc) {
    const POINT star[] = {{48, 2}, {90, 58}, {4, 22}, {92, 22}, {6, 58}, {48, 2}};
    Polyline(dc, star, 6);
}

std::vector<Call> Calls() {
    std::vector<Call> calls;
    auto add = [&](std::string name, std::function<void(HDC, HDC)> draw, bool self = false) {
        calls.push_back({std::move(name), std::move(draw), self});
    };
    // Cosmetic lines: solid (the one-word path), dashed with opaque gaps, curves' pixel chains,
    // lines reaching far off the surface; the surface's mix mode applies.
    for (int style : {PS_SOLID, PS_DASHDOT}) {
        add("lines style " + std::to_string(style), [style](HDC d, HDC) {
            WithPen(d, style, 0, RGB(10, 200, 90), [&] {
                Star(d);
                MoveToEx(d, -4000, -3000, nullptr);
                LineTo(d, 5000, 3100);
                Arc(d, 5, 5, 80, 50, 90, 0, 0, 60);
            });
        });
    }
    add("wide pen outline", [](HDC d, HDC) {
        WithPen(d, PS_SOLID, 5, RGB(250, 30, 30), [&] { Star(d); });
    });
    // Filled figures: the direct figure fill, or regions under other brushes and mixes.
    add("figures", [](HDC d, HDC) {
        Ellipse(d, 3, 4, 70, 50);
        const POINT tri[] = {{10, 60}, {90, 10}, {60, 59}};
        Polygon(d, tri, 3);
        RoundRect(d, 40, 2, 95, 40, 12, 9);
        Pie(d, -10, 20, 60, 80, 60, 20, 0, 80);
        Rectangle(d, 20, 30, 96, 45);
    });
    // Fills through the span writer's box writes.
    for (DWORD rop : {PATCOPY, PATINVERT, DSTINVERT, BLACKNESS, WHITENESS, DWORD{0x00A000C9} /* DPa */}) {
        add("PatBlt " + Hex(rop), [rop](HDC d, HDC) { PatBlt(d, -5, 3, 90, 70, rop); });
    }
    add("FillRect and PaintRgn", [](HDC d, HDC) {
        RECT r{7, -3, 80, 40};
        HBRUSH b = CreateSolidBrush(RGB(1, 2, 3));
        FillRect(d, &r, b);
        DeleteObject(b);
        HRGN rgn = CreateEllipticRgn(10, 10, 90, 60);
        PaintRgn(d, rgn);
        DeleteObject(rgn);
    });
    // Transfers: the plain copy (block, narrow and row copies), combining operations, the
    // pattern operations, and copies within the surface that overlap.
    for (DWORD rop : {SRCCOPY, SRCPAINT, SRCAND, SRCINVERT, NOTSRCCOPY, MERGECOPY, DWORD{0x00B8074A} /* PSDPxax */}) {
        add("BitBlt " + Hex(rop), [rop](HDC d, HDC s) {
            BitBlt(d, 3, -2, 90, 50, s, -4, 6, rop);
            BitBlt(d, 60, 20, 7, 40, s, 1, 1, rop);  // a narrow column
        });
    }
    add("BitBlt onto itself", [](HDC d, HDC) {
        BitBlt(d, 5, 7, 80, 50, d, 0, 0, SRCCOPY);
        BitBlt(d, 0, 0, 80, 50, d, 9, 4, SRCINVERT);
    }, true);
    add("ScrollDC", [](HDC d, HDC) { ScrollDC(d, 4, -3, nullptr, nullptr, nullptr, nullptr); }, true);
    // StretchBlt in the surface's stretching mode: enlarged, shrunk, mirrored, with and without
    // the pattern and the destination, and squeezed into itself.
    for (DWORD rop : {SRCCOPY, SRCAND, SRCPAINT, MERGECOPY, DWORD{0x00B8074A}}) {
        add("StretchBlt " + Hex(rop), [rop](HDC d, HDC s) {
            StretchBlt(d, 2, 3, 90, 55, s, 10, 10, 31, 17, rop);
            StretchBlt(d, 80, 50, -70, -40, s, 0, 0, 97, 61, rop);
            StretchBlt(d, 0, 20, 97, 9, s, 5, 0, 60, 61, rop);
        });
    }
    add("StretchBlt onto itself", [](HDC d, HDC) {
        StretchBlt(d, 8, 6, 81, 49, d, 0, 0, 97, 61, SRCCOPY);
        StretchBlt(d, 0, 0, 97, 61, d, 20, 10, 40, 30, SRCINVERT);
    }, true);
    // Text: antialiased and aliased, upright and turned, with the opaque cell and the
    // underline; one-bit surfaces draw it aliased.
    for (LONG escapement : {0, 300, 900}) {
        for (BYTE quality : {BYTE{ANTIALIASED_QUALITY}, BYTE{NONANTIALIASED_QUALITY}}) {
            add("text at " + std::to_string(escapement) + " quality " + std::to_string(quality),
                [escapement, quality](HDC d, HDC) {
                    WithFont(d, escapement, quality, [&] {
                        TextOutA(d, 4, escapement ? 55 : 5, "Seam of WAVY text", 17);
                        SetBkMode(d, TRANSPARENT);
                        TextOutA(d, -6, 30, "transparent gg", 14);
                    });
                });
        }
    }
    return calls;
}

// The pixels `call` leaves on a surface of `depth` under `state`, drawn on the reference paths
// or the fast ones.
std::vector<COLORREF> Drawn(const Call &call, Depth depth, const DrawState &state, bool reference) {
    Canvas dst(depth, kW, kH, 11), src(depth, kW, kH, 12);
    {
        StateScope scope(dst.dc(), kW, kH, state);
        ReferencePathsScope mode(reference);
        call.draw(dst.dc(), call.ontoItself ? dst.dc() : src.dc());
    }
    return dst.pixels();
}

TEST(ReferenceMode, FastPathsDrawWhatTheReferencePathsDraw) {
    LeakGuard guard;
    ThreadsScope threads(4, 0);
    const std::vector<Call> calls = Calls();
    const int clips[] = {0, 1, 2, 4, 5};
    const int brushes[] = {0, 1, 3, 4};
    int index = 0;
    for (const Call &call : calls)
        for (Depth depth : zefx::test::kDepths)
            for (int clip : clips) {
                // The brush, the mix mode and the stretching mode go round with the cases.
                DrawState state;
                state.clip = clip;
                state.brush = brushes[index % 4];
                state.brushOrg = POINT{index % 7, index % 5};
                state.rop2 = index % 3 == 0 ? R2_XORPEN : index % 3 == 1 ? R2_COPYPEN : R2_MASKPEN;
                state.stretchMode = (index / 3) % 4 + 1;  // BLACKONWHITE .. HALFTONE
                index++;
                const std::vector<COLORREF> fast = Drawn(call, depth, state, false);
                const std::vector<COLORREF> reference = Drawn(call, depth, state, true);
                ASSERT_EQ(fast, reference) << call.name << " on " << DepthName(depth) << ", " << state.describe()
                                           << " (fast, then reference) " << FirstDifference(fast, reference, kW);
            }
}

// The stretching modes each with every depth pairing, one-bit to colour and back included.
TEST(ReferenceMode, StretchBltAcrossDepthsInEveryMode) {
    LeakGuard guard;
    ThreadsScope threads(4, 0);
    for (int mode : {BLACKONWHITE, WHITEONBLACK, COLORONCOLOR, HALFTONE})
        for (Depth to : zefx::test::kDepths)
            for (Depth from : zefx::test::kDepths) {
                auto drawn = [&](bool reference) {
                    Canvas dst(to, kW, kH, 3), src(from, 45, 80, 4);
                    DrawState state;
                    state.stretchMode = mode;
                    state.clip = 2;
                    StateScope scope(dst.dc(), kW, kH, state);
                    ReferencePathsScope on(reference);
                    StretchBlt(dst.dc(), 1, 2, 95, 58, src.dc(), 0, 0, 45, 80, SRCCOPY);
                    StretchBlt(dst.dc(), 90, 5, -40, 30, src.dc(), 3, 7, 30, 60, SRCINVERT);
                    return dst.pixels();
                };
                const std::vector<COLORREF> fast = drawn(false), reference = drawn(true);
                ASSERT_EQ(fast, reference) << "mode " << mode << " " << DepthName(from) << " onto " << DepthName(to)
                                           << " (fast, then reference) " << FirstDifference(fast, reference, kW);
            }
}

// On the reference paths no call is split into bands, however many threads are asked for.
TEST(ReferenceMode, DrawsEveryCallOnOneThread) {
    LeakGuard guard;
    ThreadsScope threads(4, 0);
    Canvas a(Depth::TopDown, 400, 300, 1), b(Depth::TopDown, 400, 300, 2);
    const int64_t before = BandedCalls();
    {
        ReferencePathsScope on(true);
        ASSERT_TRUE(PatBlt(a.dc(), 0, 0, 400, 300, DSTINVERT));
        ASSERT_TRUE(BitBlt(a.dc(), 0, 0, 400, 300, b.dc(), 0, 0, SRCINVERT));
        ASSERT_TRUE(StretchBlt(a.dc(), 0, 0, 400, 300, b.dc(), 0, 0, 200, 150, SRCCOPY));
    }
    EXPECT_EQ(BandedCalls(), before);
    if (ReferencePathsBuiltIn()) return;
    ReferencePathsScope off(false);
    ASSERT_TRUE(PatBlt(a.dc(), 0, 0, 400, 300, DSTINVERT));
    EXPECT_GT(BandedCalls(), before);  // the same call on the fast paths is split
}

TEST(ReferenceMode, TheScopePutsBackWhatWasThere) {
    const bool before = ReferencePaths();
    {
        ReferencePathsScope on(true);
        EXPECT_TRUE(ReferencePaths());
        {
            ReferencePathsScope off(false);
            EXPECT_EQ(ReferencePaths(), ReferencePathsBuiltIn());
        }
        EXPECT_TRUE(ReferencePaths());
    }
    EXPECT_EQ(ReferencePaths(), before);
}

// Run by the reference_mode entries of the test list, with ZEFX_REFERENCE=1 in the
// environment: the sweep and the corpus replay there draw on the reference paths.
TEST(ReferenceMode, TheEnvironmentVariableTurnsItOn) {
    if (!std::getenv("ZEFX_TEST_EXPECT_REFERENCE")) GTEST_SKIP() << "run by the reference_mode test entries";
    EXPECT_TRUE(ReferencePaths());
}

}  // namespace
