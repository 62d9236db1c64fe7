// Clipping: result types, the clip box of fresh, memory and display surfaces, combining with
// no clip (the whole surface), clip rectangles, offsets that wrap, bad handles, and calls on
// different surfaces at once. Expected values come from tests/platform/probes/clip_calls.cpp.
#include "support.h"

#include <climits>
#include <thread>
#include <vector>

namespace {

using namespace zefx::test;

// These numbers are turned into handles without any create call, so the tests can pass them where
// a call has to refuse its surface or region and change nothing.
const HRGN kBadRgn = reinterpret_cast<HRGN>(static_cast<uintptr_t>(0x1234));
const HDC kBadDc = reinterpret_cast<HDC>(static_cast<uintptr_t>(0x1234));

// Keeps two views of one surface side by side: the clip box, which is cut to the surface, and the
// stored clip, which is not. They differ as soon as a clip reaches past an edge.
struct ClipState {
    int boxKind;
    RECT box;
    int has;     // GetClipRgn's answer
    RECT rgnBox; // the stored clip's box (zeros when none)
};

ClipState StateOf(HDC dc) {
    ClipState st{};
    st.boxKind = GetClipBox(dc, &st.box);
    // GetClipRgn fills a region that already exists, so one has to be made first. It starts empty,
    // and when there is no clip it stays that way, which is why rgnBox then reads as zeros.
    HRGN q = CreateRectRgn(0, 0, 0, 0);
    st.has = GetClipRgn(dc, q);
    GetRgnBox(q, &st.rgnBox);
    DeleteObject(q);
    return st;
}

::testing::AssertionResult StateIs(HDC dc, int boxKind, RECT box, int has, RECT rgnBox) {
    ClipState st = StateOf(dc);
    // All four edges are compared exactly, so an empty box has to be given as {0, 0, 0, 0}. On a
    // mismatch the message prints the values found, which a plain true or false would hide.
    if (st.boxKind == boxKind && EqualRect(&st.box, &box) && st.has == has && EqualRect(&st.rgnBox, &rgnBox))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "clip box " << st.boxKind << " {" << st.box.left << "," << st.box.top << ","
                                         << st.box.right << "," << st.box.bottom << "} GetClipRgn " << st.has << " {"
                                         << st.rgnBox.left << "," << st.rgnBox.top << "," << st.rgnBox.right << ","
                                         << st.rgnBox.bottom << "}";
}

TEST(Clip, WithoutAClipTheBoxIsTheSurface) {
    LeakGuard guard;
    HDC fresh = CreateCompatibleDC(nullptr);
    EXPECT_TRUE(StateIs(fresh, SIMPLEREGION, {0, 0, 1, 1}, 0, {0, 0, 0, 0}));  // the 1x1 default bitmap
    HDC display = CreateDCA("DISPLAY", nullptr, nullptr, nullptr);
    EXPECT_TRUE(StateIs(display, SIMPLEREGION, {0, 0, 1920, 1080}, 0, {0, 0, 0, 0}));
    Surface s(20, 10);
    EXPECT_TRUE(StateIs(s.dc, SIMPLEREGION, {0, 0, 20, 10}, 0, {0, 0, 0, 0}));
    // A clip is cut to the surface for the box, but kept whole.
    EXPECT_EQ(IntersectClipRect(fresh, 0, 0, 5, 5), SIMPLEREGION);
    EXPECT_TRUE(StateIs(fresh, SIMPLEREGION, {0, 0, 1, 1}, 1, {0, 0, 5, 5}));
    EXPECT_EQ(IntersectClipRect(display, 100, 100, 3000, 200), SIMPLEREGION);
    // The right edge 3000 is cut to 1920 in the clip box, while the stored clip still says 3000.
    EXPECT_TRUE(StateIs(display, SIMPLEREGION, {100, 100, 1920, 200}, 1, {100, 100, 3000, 200}));
    RECT r;
    EXPECT_EQ(GetClipBox(kBadDc, &r), ERROR);
    EXPECT_EQ(GetClipBox(s.dc, nullptr), ERROR);
    DeleteDC(fresh);
    DeleteDC(display);
}

TEST(Clip, SelectClipRgnTakesACopy) {
    LeakGuard guard;
    Surface s(20, 10);
    HRGN r = CreateRectRgn(5, 2, 30, 8);
    EXPECT_EQ(SelectClipRgn(s.dc, r), SIMPLEREGION);
    EXPECT_TRUE(StateIs(s.dc, SIMPLEREGION, {5, 2, 20, 8}, 1, {5, 2, 30, 8}));
    OffsetRgn(r, 100, 0);  // the surface's copy stays where it was
    EXPECT_TRUE(StateIs(s.dc, SIMPLEREGION, {5, 2, 20, 8}, 1, {5, 2, 30, 8}));
    // The region now spans columns 105 to 130, beyond a surface 20 wide. The call still answers
    // SIMPLEREGION because the stored clip is one rectangle, and only GetClipBox reports
    // NULLREGION.
    EXPECT_EQ(SelectClipRgn(s.dc, r), SIMPLEREGION);  // the type of the clip, not of what is visible
    EXPECT_TRUE(StateIs(s.dc, NULLREGION, {0, 0, 0, 0}, 1, {105, 2, 130, 8}));
    EXPECT_EQ(SelectClipRgn(s.dc, nullptr), SIMPLEREGION);
    EXPECT_TRUE(StateIs(s.dc, SIMPLEREGION, {0, 0, 20, 10}, 0, {0, 0, 0, 0}));
    // An empty region is not the same as a null one. Null removes the clip, so GetClipRgn answers
    // 0 and the whole surface is open; an empty region is a clip that lets nothing through, and
    // GetClipRgn answers 1.
    HRGN empty = CreateRectRgn(0, 0, 0, 0);
    EXPECT_EQ(SelectClipRgn(s.dc, empty), NULLREGION);
    EXPECT_TRUE(StateIs(s.dc, NULLREGION, {0, 0, 0, 0}, 1, {0, 0, 0, 0}));
    RECT all{0, 0, 20, 10};
    FillRect(s.dc, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    EXPECT_EQ(s.px(0, 0), 0xFFFFFFu);  // an empty clip draws nothing
    // SelectObject with a region selects a copy as the clip and answers its type.
    HRGN a = CreateRectRgn(2, 2, 6, 6);
    // For a region the return value is its type cast to a handle, not a previous object, so there
    // is nothing to select back afterwards.
    EXPECT_EQ(SelectObject(s.dc, a), reinterpret_cast<HGDIOBJ>(static_cast<intptr_t>(SIMPLEREGION)));
    EXPECT_TRUE(StateIs(s.dc, SIMPLEREGION, {2, 2, 6, 6}, 1, {2, 2, 6, 6}));
    // Refused calls leave the clip alone.
    EXPECT_EQ(SelectClipRgn(s.dc, kBadRgn), ERROR);
    EXPECT_EQ(SelectClipRgn(kBadDc, a), ERROR);
    EXPECT_TRUE(StateIs(s.dc, SIMPLEREGION, {2, 2, 6, 6}, 1, {2, 2, 6, 6}));
    for (HRGN h : {r, empty, a}) DeleteObject(h);
}

TEST(Clip, ExtSelectClipRgnModes) {
    LeakGuard guard;
    Surface s(20, 10);
    // The two squares overlap in {4, 2, 6, 4}. That is the AND row below, and also the corner that
    // DIFF cuts out of a, leaving an L whose box is still {2, 2, 6, 6}.
    HRGN a = CreateRectRgn(2, 2, 6, 6), b = CreateRectRgn(4, 0, 10, 4);
    struct {
        int mode;
        bool startWithClip;
        int result;
        RECT box;
    } cases[] = {
        // No clip stands for the whole surface.
        {RGN_AND, false, SIMPLEREGION, {2, 2, 6, 6}},
        {RGN_OR, false, SIMPLEREGION, {0, 0, 20, 10}},
        {RGN_XOR, false, COMPLEXREGION, {0, 0, 20, 10}},
        {RGN_DIFF, false, COMPLEXREGION, {0, 0, 20, 10}},
        {RGN_COPY, false, SIMPLEREGION, {2, 2, 6, 6}},
        // With the clip a, combining b.
        {RGN_AND, true, SIMPLEREGION, {4, 2, 6, 4}},
        {RGN_OR, true, COMPLEXREGION, {2, 0, 10, 6}},
        {RGN_XOR, true, COMPLEXREGION, {2, 0, 10, 6}},
        {RGN_DIFF, true, COMPLEXREGION, {2, 2, 6, 6}},
        {RGN_COPY, true, SIMPLEREGION, {4, 0, 10, 4}},
    };
    for (const auto &c : cases) {
        // Each row sets its own starting clip, since the row before left its result behind. Rows
        // without a clip combine a with the surface; the others combine b with a.
        SelectClipRgn(s.dc, c.startWithClip ? a : nullptr);
        EXPECT_EQ(ExtSelectClipRgn(s.dc, c.startWithClip ? b : a, c.mode), c.result) << c.mode << " " << c.startWithClip;
        // Every expected box lies inside the 20 by 10 surface, so the same box serves for both the
        // visible and the stored clip.
        EXPECT_TRUE(StateIs(s.dc, c.result, c.box, 1, c.box)) << c.mode << " " << c.startWithClip;
    }
    // The last row left b as the clip. Going back to a gives the refused calls below a known state
    // to preserve.
    SelectClipRgn(s.dc, a);
    EXPECT_EQ(ExtSelectClipRgn(s.dc, nullptr, RGN_AND), ERROR);  // only RGN_COPY takes no region
    EXPECT_EQ(ExtSelectClipRgn(s.dc, b, 9), ERROR);
    EXPECT_EQ(ExtSelectClipRgn(s.dc, b, 0), ERROR);
    EXPECT_EQ(ExtSelectClipRgn(s.dc, kBadRgn, RGN_OR), ERROR);
    EXPECT_EQ(ExtSelectClipRgn(kBadDc, b, RGN_OR), ERROR);
    EXPECT_TRUE(StateIs(s.dc, SIMPLEREGION, {2, 2, 6, 6}, 1, {2, 2, 6, 6}));
    EXPECT_EQ(ExtSelectClipRgn(s.dc, nullptr, RGN_COPY), SIMPLEREGION);
    EXPECT_TRUE(StateIs(s.dc, SIMPLEREGION, {0, 0, 20, 10}, 0, {0, 0, 0, 0}));
    DeleteObject(a);
    DeleteObject(b);
}

TEST(Clip, RectanglesAndOffsets) {
    LeakGuard guard;
    Surface s(20, 10);
    EXPECT_EQ(IntersectClipRect(s.dc, 3, 3, 8, 8), SIMPLEREGION);
    EXPECT_TRUE(StateIs(s.dc, SIMPLEREGION, {3, 3, 8, 8}, 1, {3, 3, 8, 8}));
    EXPECT_EQ(IntersectClipRect(s.dc, 7, 7, 4, 4), SIMPLEREGION);  // inverted: normalised
    EXPECT_TRUE(StateIs(s.dc, SIMPLEREGION, {4, 4, 7, 7}, 1, {4, 4, 7, 7}));
    SelectClipRgn(s.dc, nullptr);
    // With no clip to start from, the rectangle is stored as given rather than cut to the surface,
    // so the extreme coordinates come back unchanged.
    EXPECT_EQ(IntersectClipRect(s.dc, INT_MIN, INT_MIN, INT_MAX, INT_MAX), SIMPLEREGION);
    EXPECT_TRUE(StateIs(s.dc, SIMPLEREGION, {0, 0, 20, 10}, 1, {INT_MIN, INT_MIN, INT_MAX, INT_MAX}));
    SelectClipRgn(s.dc, nullptr);
    // The corners are put in order as {3, 3, 8, 8}, and that hole is taken out of the whole
    // surface. What remains is a frame, hence COMPLEXREGION with the surface as its box.
    EXPECT_EQ(ExcludeClipRect(s.dc, 8, 8, 3, 3), COMPLEXREGION);
    EXPECT_TRUE(StateIs(s.dc, COMPLEXREGION, {0, 0, 20, 10}, 1, {0, 0, 20, 10}));
    // Excluding everything leaves an empty clip, not the absence of one, so GetClipRgn still
    // answers 1.
    EXPECT_EQ(ExcludeClipRect(s.dc, -5, -5, 50, 50), NULLREGION);
    EXPECT_TRUE(StateIs(s.dc, NULLREGION, {0, 0, 0, 0}, 1, {0, 0, 0, 0}));

    SelectClipRgn(s.dc, nullptr);
    EXPECT_EQ(OffsetClipRgn(s.dc, 3, 3), NULLREGION);  // nothing to move; still no clip
    EXPECT_TRUE(StateIs(s.dc, SIMPLEREGION, {0, 0, 20, 10}, 0, {0, 0, 0, 0}));
    IntersectClipRect(s.dc, 0, 0, 5, 5);
    EXPECT_EQ(OffsetClipRgn(s.dc, 3, 2), SIMPLEREGION);
    EXPECT_TRUE(StateIs(s.dc, SIMPLEREGION, {3, 2, 8, 7}, 1, {3, 2, 8, 7}));
    EXPECT_EQ(OffsetClipRgn(s.dc, 100, 0), SIMPLEREGION);
    // The left edge is 3 + 100 = 103 by now. Adding 2147483647 gives 2147483750, which wraps by
    // 2^32 to -2147483546; the right edge, 108, wraps to -2147483541. The width of 5 survives.
    EXPECT_EQ(OffsetClipRgn(s.dc, INT_MAX, 0), SIMPLEREGION);
    EXPECT_TRUE(StateIs(s.dc, NULLREGION, {0, 0, 0, 0}, 1, {-2147483546, 2, -2147483541, 7}));

    EXPECT_EQ(IntersectClipRect(kBadDc, 0, 0, 1, 1), ERROR);
    EXPECT_EQ(ExcludeClipRect(kBadDc, 0, 0, 1, 1), ERROR);
    EXPECT_EQ(OffsetClipRgn(kBadDc, 1, 1), ERROR);
    HRGN q = CreateRectRgn(0, 0, 0, 0);
    EXPECT_EQ(GetClipRgn(kBadDc, q), -1);
    EXPECT_EQ(GetClipRgn(s.dc, kBadRgn), -1);
    DeleteObject(q);
}

TEST(Clip, SavedWithTheSurfaceAndKeptAcrossBitmaps) {
    LeakGuard guard;
    Surface t(8, 8);
    IntersectClipRect(t.dc, 1, 1, 4, 4);
    int saved = SaveDC(t.dc);
    IntersectClipRect(t.dc, 2, 2, 3, 3);
    RestoreDC(t.dc, saved);
    // Restoring brings back the clip as it was at SaveDC, {1, 1, 4, 4}, not the narrower {2, 2, 3,
    // 3} set after it.
    EXPECT_TRUE(StateIs(t.dc, SIMPLEREGION, {1, 1, 4, 4}, 1, {1, 1, 4, 4}));
    HBITMAP big = CreateCompatibleBitmap(t.dc, 30, 30);
    HGDIOBJ old = SelectObject(t.dc, big);
    EXPECT_TRUE(StateIs(t.dc, SIMPLEREGION, {1, 1, 4, 4}, 1, {1, 1, 4, 4}));
    // The bitmap has to leave the surface before it is deleted, because one that is still selected
    // cannot be.
    SelectObject(t.dc, old);
    DeleteObject(big);
}

TEST(Clip, SurfacesOnDifferentThreadsShareARegion) {
    LeakGuard guard;
    HRGN shared = CreateEllipticRgn(0, 0, 33, 33);
    std::vector<std::thread> threads;
    // Sized before the threads start, so each writes its own element and the vector never grows
    // under them.
    std::vector<std::string> pictures(4);
    for (int i = 0; i < 4; i++) {
        // The index is captured by value because the loop goes on changing i while the threads
        // run.
        threads.emplace_back([&, i] {
            Surface s(32, 32);
            HRGN mine = CreateRectRgn(0, 0, 0, 0);
            for (int n = 0; n < 200; n++) {
                SelectClipRgn(s.dc, shared);
                // Shuts off columns 0 to 15, so the fill can only reach the right half.
                ExcludeClipRect(s.dc, 0, 0, 16, 32);
                CombineRgn(mine, shared, nullptr, RGN_COPY);
                // A move by zero leaves the picture alone but still runs a changing call on the
                // copy while other threads read the shared region.
                OffsetRgn(mine, 0, 0);
                FillRgn(s.dc, mine, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
                SelectClipRgn(s.dc, nullptr);
            }
            pictures[i] = s.ascii();
            DeleteObject(mine);
        });
    }
    // Joining comes first: the pictures are complete only then, and the shared region must outlive
    // every thread that uses it.
    for (auto &t : threads) t.join();
    for (int i = 1; i < 4; i++) EXPECT_EQ(pictures[i], pictures[0]);
    // A row is 32 characters and a newline, 33 in all. The right part is taken from the picture
    // itself, so this checks just that the first 16 columns stayed white.
    EXPECT_EQ(pictures[0].substr(0, 33), std::string(16, '.') + pictures[0].substr(16, 17));
    DeleteObject(shared);
}

}  // namespace
