// The effect-blit entry: its argument rules, the composed source, the multi-pass stipple,
// the dispatch, the plain copy and the clean-up on every path. Stipple pictures were drawn
// on the platform by tests/platform/probes/entry_maskcopy.cpp; tests/platform/probes/entry_on_platform.cpp
// runs these sources on the platform and draws the same pictures.
#include "support.h"

#include "effects/context.h"
#include "effects/dispatch.h"
#include "gdi/faults.h"

#include <zefx/efx.h>
#include <zefx/kernel.h>

#include <set>
#include <thread>
#include <vector>

using namespace zefx::effects;

namespace {

using namespace zefx::test;
namespace faults = zefx::gdi::faults;

// Exercises the effect blit by changing a few fields of a ready-made Call, running it on small
// surfaces and comparing the result code, the picture drawn as letters, the percentages a callback
// recorded and a snapshot of the device context's attributes. Counted or forced creation failures
// show when drawing objects are made and what a failed call leaves behind. Lifetimes nest:
// surfaces and Reports come first, then the callback that points into them. Some tests go round
// the blit and call the stipple generator and the code table directly, so a wrong picture can be
// traced to one of them.
constexpr COLORREF kBlue = RGB(0, 0, 255);

// Records the reports; answers `stopValue` at report number `stopAt` (counted from 0).
struct Reports {
    std::vector<int32_t> seen;
    // Callback compares this with a position that is at least 0, so -1 matches no report and the
    // run goes on to its end.
    int stopAt = -1;
    // An answer of 1 lets the call go on, so a test that wants a stop must change this as well as
    // stopAt.
    int32_t stopValue = 1;
    static int32_t WINAPI Callback(int32_t nPercent, void *pUserData) {
        auto *self = static_cast<Reports *>(pUserData);
        self->seen.push_back(nPercent);
        // The report has just been added, so its position is the size less one: the second report
        // gives 2 - 1 = 1 and matches a stopAt of 1.
        return static_cast<int>(self->seen.size()) - 1 == self->stopAt ? self->stopValue : 1;
    }
};

// Installs a recording callback for one scope.
struct ScopedCallback {
    // Only a pointer to r is registered. Declare the Reports before this object: locals are
    // destroyed in reverse order, so the callback is taken out before the vector it writes to goes
    // away.
    explicit ScopedCallback(Reports &r) { Z_KrnSetStatusCallback(&Reports::Callback, &r); }
    ~ScopedCallback() { Z_KrnSetStatusCallback(nullptr, nullptr); }
};

// The arguments of one call, with the usual values; tests change what they exercise.
struct Call {
    HDC dst = nullptr;
    int32_t x = 0, y = 0, w = 0, h = 0;
    HDC src = nullptr;
    int32_t sx = 0, sy = 0, effect = EFX_CODE_PLAIN, step = 1;
    uint32_t delay = 0, pass = 1, passes = 1;
    BOOL key = FALSE;
    COLORREF crKey = 0;
    int32_t bar = 0;
    COLORREF crBar = 0;
    DWORD rop = SRCCOPY;
    // Many neighbouring parameters share a type, so the compiler would not notice two of them
    // swapped here; the order has to follow the entry's own.
    int32_t operator()() const {
        return Z_EfxEffectBlt(dst, x, y, w, h, src, sx, sy, effect, step, delay, pass, passes, key, crKey, bar, crBar,
                              rop);
    }
};

// An 8 x 3 destination (white) and source (blue with a red pixel at (3, 1)).
struct Pair {
    Surface dst{8, 3};
    Surface src{8, 3, kBlue};
    // The red pixel sits off the middle, so a copy mirrored left to right would show it at x = 4
    // and one shifted by a pixel at 2 or 4.
    Pair() { SetPixel(src.dc, 3, 1, RGB(255, 0, 0)); }
    Call call() const {
        Call c;
        c.dst = dst.dc;
        c.src = src.dc;
        c.w = 8;
        c.h = 3;
        return c;
    }
};

TEST(EffectBlt, ArgumentRulesRefuseBeforeAnythingIsMadeOrDrawn) {
    // Built before the pair and therefore destroyed after it, once both surfaces have gone.
    LeakGuard guard;
    Pair p;
    // Not null but no longer valid, so a plain null test in the entry would not be enough to
    // refuse it.
    const HDC gone = zefx::test::DeletedSurface();
    // The rows around 5000 and 5263 fix both ends of the push codes, for which pass numbers out of
    // range are accepted; their neighbours 4999 and 5264 are refused with the same pass 0.
    struct Case {
        const char *name;
        // A plain function pointer takes only lambdas without captures, which is why the deleted
        // handle comes in as a parameter.
        void (*change)(Call &, HDC gone);
        // The range rows turn on the far edge: with a width of 8, x = INT32_MAX - 8 ends exactly
        // at INT32_MAX and is accepted, while INT32_MAX - 4 would end 4 past it and is refused.
        // The source is held to the same rule, as sy = INT32_MAX - 1 plus a height of 3 shows.
        int32_t want;
    } cases[] = {
        {"pass 0", [](Call &c, HDC) { c.pass = 0; }, EFX_ERR_PARAMETER},
        {"pass 0 of a push runs whole", [](Call &c, HDC) { c.pass = 0, c.effect = 5000; }, EFX_SUCCESS},
        {"pass 0 of the last push code", [](Call &c, HDC) { c.pass = 0, c.effect = 5263; }, EFX_SUCCESS},
        {"pass 0 of a code past the pushes", [](Call &c, HDC) { c.pass = 0, c.effect = 5264; }, EFX_ERR_PARAMETER},
        {"pass 0 of a code before the pushes", [](Call &c, HDC) { c.pass = 0, c.effect = 4999; }, EFX_ERR_PARAMETER},
        {"pass 3 of 2", [](Call &c, HDC) { c.pass = 3, c.passes = 2; }, EFX_ERR_PARAMETER},
        {"pass 3 of 2 of a push", [](Call &c, HDC) { c.pass = 3, c.passes = 2, c.effect = 5100; }, EFX_SUCCESS},
        {"pass 2 of 2", [](Call &c, HDC) { c.pass = 2, c.passes = 2; }, EFX_SUCCESS},
        {"0 passes is one", [](Call &c, HDC) { c.passes = 0; }, EFX_SUCCESS},
        {"negative width", [](Call &c, HDC) { c.w = -1; }, EFX_ERR_PARAMETER},
        {"negative height", [](Call &c, HDC) { c.h = INT32_MIN; }, EFX_ERR_PARAMETER},
        {"no destination", [](Call &c, HDC) { c.dst = nullptr; }, EFX_ERR_PARAMETER},
        {"deleted destination", [](Call &c, HDC g) { c.dst = g; }, EFX_ERR_PARAMETER},
        {"no source", [](Call &c, HDC) { c.src = nullptr; }, EFX_ERR_PARAMETER},
        {"no source with a key", [](Call &c, HDC) { c.src = nullptr, c.key = TRUE; }, EFX_ERR_PARAMETER},
        {"deleted source", [](Call &c, HDC g) { c.src = g; }, EFX_ERR_PARAMETER},
        {"step 0", [](Call &c, HDC) { c.step = 0; }, EFX_ERR_PARAMETER},
        {"negative step", [](Call &c, HDC) { c.step = -3; }, EFX_ERR_PARAMETER},
        {"area past the coordinate range", [](Call &c, HDC) { c.x = INT32_MAX - 4; }, EFX_ERR_PARAMETER},
        {"source area past the range", [](Call &c, HDC) { c.sy = INT32_MAX - 1; }, EFX_ERR_PARAMETER},
        {"area ending at the range", [](Call &c, HDC) { c.x = INT32_MAX - 8; }, EFX_SUCCESS},
        {"far left area", [](Call &c, HDC) { c.x = INT32_MIN, c.sx = INT32_MIN; }, EFX_SUCCESS},
        {"negative code is a plain copy", [](Call &c, HDC) { c.effect = -5; }, EFX_SUCCESS},
        {"the lowest code", [](Call &c, HDC) { c.effect = INT32_MIN, c.pass = 0; }, EFX_ERR_PARAMETER},
    };
    for (const Case &c : cases) {
        Call call = p.call();
        c.change(call, gone);
        // Accepted rows may have drawn, so the surface goes back to white or a later refusal would
        // be judged on an old picture.
        p.dst.fill(RGB(255, 255, 255));
        auto before = Snapshot(p.dst.dc);
        // Counting starts right before the call, so nothing made by the set-up above can be
        // mistaken for the entry's work.
        faults::ResetCreationCount();
        EXPECT_EQ(call(), c.want) << c.name;
        if (c.want == EFX_ERR_PARAMETER) {
            EXPECT_EQ(faults::CreationCount(), 0u) << c.name;
            EXPECT_EQ(p.dst.ascii(), Art({"........", "........", "........"})) << c.name;
        }
        // Checked for accepted and refused rows alike. For accepted ones this and the result code
        // are the whole test; their pictures are left to the tests that follow.
        EXPECT_TRUE(Snapshot(p.dst.dc) == before) << c.name;
    }
}

TEST(EffectBlt, UnclaimedCodesAreOneCopyReportedAsZeroAndHundred) {
    LeakGuard guard;
    // 999, 2555 and 17000 are also the codes the dispatch test expects FindEntry to return null
    // for; -1 and INT32_MAX take the extremes on both sides.
    for (int32_t code : {0, 1000, 999, 1500, 2555, 17000, -1, INT32_MAX}) {
        // A new pair and a new log for each code, so neither pixels nor reports of the last one
        // can satisfy the checks.
        Pair p;
        Reports r;
        ScopedCallback cb(r);
        Call call = p.call();
        call.effect = code;
        call.delay = 1000;  // the plain copy does not wait
        EXPECT_EQ(call(), EFX_SUCCESS) << code;
        EXPECT_EQ(p.dst.ascii(), p.src.ascii()) << code;
        EXPECT_EQ(r.seen, (std::vector<int32_t>{0, 100})) << code;
    }
}

TEST(EffectBlt, CodeOneThousandOneDrawsAndReportsNothing) {
    LeakGuard guard;
    Pair p;
    Reports r;
    ScopedCallback cb(r);
    for (BOOL key : {FALSE, TRUE}) {
        Call call = p.call();
        call.effect = EFX_CODE_NOTHING;
        call.key = key;
        // An operation other than SRCCOPY needs a composed source, so scratch objects are due even
        // in the run without a key.
        call.rop = SRCINVERT;
        faults::ResetCreationCount();
        EXPECT_EQ(call(), EFX_SUCCESS);
        EXPECT_GE(faults::CreationCount(), 2u) << "the scratch surface is still made";
        EXPECT_EQ(p.dst.ascii(), Art({"........", "........", "........"}));
    }
    // Looked at after both runs, so it covers the call with the key and the one without.
    EXPECT_TRUE(r.seen.empty());
}

TEST(EffectBlt, AStopIsReturnedAndWhatWasDrawnStays) {
    LeakGuard guard;
    struct Case {
        int stopAt;
        uint32_t passes;
        std::string art;
    } cases[] = {
        {0, 1, Art({"........", "........", "........"})},
        {1, 1, Art({"aaaaaaaa", "aaabaaaa", "aaaaaaaa"})},  // stopped at 100: the copy is done
        {0, 2, Art({"........", "........", "........"})},  // multi-pass: the brush still goes back
    };
    for (const Case &c : cases) {
        Pair p;
        Reports r;
        r.stopAt = c.stopAt;
        // Neither the usual 1 nor a value the entry is expected to make up, so getting 5 back
        // shows that the callback's own answer was handed through.
        r.stopValue = 5;
        ScopedCallback cb(r);
        auto before = Snapshot(p.dst.dc);
        Call call = p.call();
        call.passes = c.passes;
        call.rop = NOTSRCCOPY;  // composed: the scratch surface goes too
        EXPECT_EQ(call(), 5);
        // A stop at report 0 leaves one entry in the log and a stop at report 1 leaves two; a
        // further call would make it longer.
        EXPECT_EQ(static_cast<int>(r.seen.size()), c.stopAt + 1) << "never called again after a stop";
        EXPECT_EQ(p.dst.ascii(), c.art);
        // The letters do not tell which colour they stand for: plain blue and its inverse would
        // both come out as 'a'. The pixel value settles it, as NOT 0x0000FF is 0xFFFF00.
        if (c.stopAt == 1) {
            EXPECT_EQ(p.dst.px(0, 0), 0xFFFF00u) << "the inverted source";
        }
        EXPECT_TRUE(Snapshot(p.dst.dc) == before);
    }
}

TEST(EffectBlt, TheComposedSourceIsWhatTheDestinationWouldShow) {
    LeakGuard guard;
    // Destination: white with green at x = 0..1; source: blue with red at (3, 1) and (4, 1).
    constexpr COLORREF kGreen = RGB(0, 255, 0), kRed = RGB(255, 0, 0);
    // A key is matched against the source's colour before the operation is applied, and a matching
    // pixel leaves the destination alone. In the last row the red source pixels would turn white
    // into cyan, but being keyed they leave the two dots.
    struct Case {
        const char *name;
        BOOL key;
        COLORREF crKey;
        DWORD rop;
        int sx;
        std::string art;
    } cases[] = {
        {"blue is transparent", TRUE, kBlue, SRCCOPY, 0, Art({"aa......", "aa.bb...", "aa......"})},
        {"red is transparent, source from x = 1", TRUE, kRed, SRCCOPY, 1,
         Art({"aaaaaaaa", "aaa..aaa", "aaaaaaaa"})},
        {"source XOR destination", FALSE, 0, SRCINVERT, 0, Art({"abcccccc", "abccbbcc", "abcccccc"})},
        {"keyed and inverted", TRUE, kRed, SRCINVERT, 0, Art({"abcccccc", "abcc..cc", "abcccccc"})},
    };
    for (const Case &c : cases) {
        // The source is one column wider, so a copy of width 8 starting at sx = 1 still ends
        // inside it.
        Surface dst(8, 3), src(9, 3, kBlue);
        for (int y = 0; y < 3; y++) SetPixel(dst.dc, 0, y, kGreen), SetPixel(dst.dc, 1, y, kGreen);
        // Adding sx keeps the red pixels under the same destination columns: with sx = 1 they lie
        // at 4 and 5 in the source and still land on x = 3 and 4.
        SetPixel(src.dc, 3 + c.sx, 1, kRed);
        SetPixel(src.dc, 4 + c.sx, 1, kRed);
        std::string srcBefore = src.ascii();
        Call call;
        call.dst = dst.dc, call.src = src.dc, call.w = 8, call.h = 3, call.sx = c.sx;
        call.key = c.key, call.crKey = c.crKey, call.rop = c.rop;
        // sx stays 0 while x moves to 1, so source column 3 lands on column 4; that is why these
        // two pictures have their marks at 4 and 5.
        if (c.rop == SRCINVERT) call.x = 1, call.w = 7;  // and the area away from the corner
        EXPECT_EQ(call(), EFX_SUCCESS) << c.name;
        if (c.rop == SRCINVERT) {
            // x = 0 is outside the area: green stays; inside, blue ^ green is cyan, blue ^ white yellow.
            EXPECT_EQ(dst.px(0, 0), 0x00FF00u) << c.name;
            EXPECT_EQ(dst.px(1, 0), 0x00FFFFu) << c.name;
            EXPECT_EQ(dst.px(2, 0), 0xFFFF00u) << c.name;
        }
        EXPECT_EQ(dst.ascii(), c.art) << c.name;
        // The source belongs to the caller, so composing with a key must not leave any change in
        // it.
        EXPECT_EQ(src.ascii(), srcBefore) << c.name;
    }
}

TEST(PassBrush, BytesOfTheStipple) {
    struct Case {
        // index counts from 0 and last is the highest index, not the number of passes, so even
        // 2^32 passes can be expressed in 32 bits. The rows fit slices of the 64 thresholds from
        // index * 64 / passes up to, but without, (index + 1) * 64 / passes, rounded down: index 1
        // of 100 passes runs from 0 to 1 and holds threshold 0 alone.
        uint32_t index, last;
        uint8_t rows[8];
    } cases[] = {
        {0, 1, {0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55}},  // the checkerboard
        {1, 1, {0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA}},
        {1, 3, {0x00, 0x55, 0x00, 0x55, 0x00, 0x55, 0x00, 0x55}},  // thresholds 16..31
        {0, 0, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
        {0, 99, {0, 0, 0, 0, 0, 0, 0, 0}},                         // 100 passes: the first is empty
        {1, 99, {0x80, 0, 0, 0, 0, 0, 0, 0}},                      // and the second is threshold 0
        {63, 63, {0, 0, 0, 0, 0, 0, 0, 0x80}},                     // threshold 63 is the bottom-left cell
        {0xFFFFFFFE, 0xFFFFFFFF, {0, 0, 0, 0, 0, 0, 0, 0}},        // no pass number wraps into a slice:
        {0xFFFFFFFF, 0xFFFFFFFF, {0, 0, 0, 0, 0, 0, 0, 0x80}},     // the last of 2^32 passes takes 63
    };
    for (const Case &c : cases) {
        uint8_t bytes[16];
        PassPatternBytes(c.index, c.last, bytes);
        for (int r = 0; r < 8; r++) {
            // Each pattern row takes two bytes, of which the first holds the eight cells.
            EXPECT_EQ(bytes[2 * r], c.rows[r]) << c.index << " of " << c.last << " row " << r;
            EXPECT_EQ(bytes[2 * r + 1], 0) << "the padding byte";
        }
    }
}

TEST(PassBrush, ThePassesOfAnyCountSetEveryCellOnce) {
    // The table is indexed as row * 8 + column, so 8 is the left cell of the second row and 56 the
    // bottom-left one that the last pass of 64 sets.
    EXPECT_EQ(kPassThresholds[8], 48u);
    EXPECT_EQ(kPassThresholds[56], 63u);
    for (uint32_t n : {1u, 2u, 3u, 4u, 7u, 63u, 64u, 65u, 100u, 1000u, 100000000u}) {
        // Counts how often each cell is set over the walked passes. A 0 would be a hole left in
        // the finished picture, a 2 a cell drawn by two passes.
        int count[64] = {};
        // With very many passes only those around each threshold's own are walked.
        std::set<uint32_t> passes;
        for (uint64_t t = 0; t < 64; t++)
            for (int64_t d = -1; d <= 1; d++) {
                // For 100 passes and t = 0 this gives (100 + 63) / 64 - 1 = 1, the index whose
                // slice holds threshold 0. The neighbours on both sides are walked as well, to
                // catch a cell set one pass early or late. The product needs 64 bits: 64 *
                // 100000000 is past the 32-bit range.
                int64_t p = static_cast<int64_t>(((t + 1) * n + 63) / 64) - 1 + d;  // the pass whose slice ends past t
                if (p >= 0 && p < static_cast<int64_t>(n)) passes.insert(static_cast<uint32_t>(p));
            }
        // Small counts are walked in full. The set drops passes already entered above, which would
        // otherwise be counted twice.
        if (n <= 1000)
            for (uint32_t p = 0; p < n; p++) passes.insert(p);
        for (uint32_t p : passes) {
            uint8_t bytes[16];
            PassPatternBytes(p, n - 1, bytes);
            // The highest bit of a byte is the leftmost cell, hence the shift by 7 - c.
            for (int r = 0; r < 8; r++)
                for (int c = 0; c < 8; c++) count[r * 8 + c] += bytes[2 * r] >> (7 - c) & 1;
        }
        for (int i = 0; i < 64; i++) EXPECT_EQ(count[i], 1) << n << " passes, cell " << i;
    }
}

TEST(EffectBlt, PassesStippleTheCopyAlignedToTheBrushOrigin) {
    LeakGuard guard;
    struct Case {
        // The first row of pass 1 of 2 is 0xAA, which sets the even columns. The area starts at x
        // = 1, yet the dots fall on 2, 4, 6 and 8, so the pattern is counted from the surface's
        // left edge and not from the area's.
        uint32_t pass, passes;
        COLORREF text;
        std::string art;
    } cases[] = {
        // probe: "pass 1 of 2, source blue, area from x=1"
        {1, 2, RGB(0, 0, 0), Art({"..a.a.a.a.", ".a.a.a.a.a", "..a.a.a.a."})},
        // probe: "pass 2 of 4, source blue, area from x=1"
        {2, 4, RGB(0, 0, 0), Art({"..........", ".a.a.a.a.a", ".........."})},
        // A caller's text colour would mix into the stipple (probe: "destination text colour
        // red" gives cyan cells); the entry holds it at black for the call.
        {1, 2, RGB(255, 0, 0), Art({"..a.a.a.a.", ".a.a.a.a.a", "..a.a.a.a."})},
    };
    for (const Case &c : cases) {
        Surface dst(10, 3), src(10, 3, kBlue);
        SetTextColor(dst.dc, c.text);
        // Taken after the text colour is set, so the entry has to put back the caller's red and
        // not merely some default.
        auto before = Snapshot(dst.dc);
        Call call;
        call.dst = dst.dc, call.src = src.dc, call.x = 1, call.sx = 1, call.w = 9, call.h = 3;
        call.pass = c.pass, call.passes = c.passes;
        EXPECT_EQ(call(), EFX_SUCCESS);
        EXPECT_EQ(dst.ascii(), c.art) << c.pass << " of " << c.passes;
        EXPECT_TRUE(Snapshot(dst.dc) == before) << "brush and colours are put back";
    }
}

TEST(EffectBlt, AllPassesTogetherGiveThePlainCopy) {
    LeakGuard guard;
    for (uint32_t n : {2u, 3u, 5u}) {
        // The area copied is 10 by 9, larger than the 8 by 8 pattern, so the brush also has to
        // repeat without a seam.
        Surface dst(13, 11), src(13, 11), plain(13, 11);
        for (int y = 0; y < 11; y++)
            for (int x = 0; x < 13; x++) SetPixel(src.dc, x, y, RGB(x * 19, y * 23, 77));
        BitBlt(plain.dc, 2, 1, 10, 9, src.dc, 2, 1, SRCCOPY);
        for (uint32_t p = 1; p <= n; p++) {
            Call call;
            call.dst = dst.dc, call.src = src.dc, call.x = 2, call.y = 1, call.sx = 2, call.sy = 1;
            call.w = 10, call.h = 9, call.pass = p, call.passes = n;
            ASSERT_EQ(call(), EFX_SUCCESS);
            // Until the last pass some cells must still be missing; without this a first pass that
            // copied everything would go unnoticed.
            if (p < n) {
                EXPECT_NE(dst.ascii(), plain.ascii()) << "pass " << p << " of " << n;
            }
        }
        EXPECT_EQ(dst.ascii(), plain.ascii()) << n;
    }
}

TEST(EffectBlt, EveryFailedCreationReleasesWhatWasMadeAndDrawsNothing) {
    struct Case {
        const char *name;
        BOOL key;
        DWORD rop;
        uint32_t passes;
        // The parts add up: a key needs the composition too, giving 2 + 9 = 11, and with several
        // passes 2 + 9 + 2 = 13. Several passes of a plain SRCCOPY need the brush's 2 alone.
        uint32_t creations;  // composition 2, the keyed copy 9, the pass brush's bitmap and brush 2
    } cases[] = {
        {"source operation", FALSE, SRCINVERT, 1, 2},
        {"colour key", TRUE, SRCCOPY, 1, 11},
        {"pass brush", FALSE, SRCCOPY, 3, 2},
        {"all at once", TRUE, SRCAND, 2, 13},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Pair p;
        Reports r;
        ScopedCallback cb(r);
        Call call = p.call();
        call.key = c.key, call.crKey = RGB(255, 0, 0), call.rop = c.rop, call.passes = c.passes;
        faults::ResetCreationCount();
        ASSERT_EQ(call(), EFX_SUCCESS);
        // Asks for the exact number, because the loop below uses it as its limit; one creation
        // more would be a failure point left untried.
        EXPECT_EQ(faults::CreationCount(), c.creations);
        for (uint32_t i = 1; i <= c.creations; i++) {
            // Inside the loop, so that each failed call has to balance by itself.
            LeakGuard guard;
            p.dst.fill(RGB(255, 255, 255));
            r.seen.clear();
            auto dstBefore = Snapshot(p.dst.dc), srcBefore = Snapshot(p.src.dc);
            faults::FailNthCreation(i);
            EXPECT_EQ(call(), EFX_ERR_RESOURCE) << "creation " << i;
            // Disarmed before the checks, so a failure that did not go off cannot hit them or the
            // next round's set-up.
            faults::FailNthCreation(0);
            EXPECT_EQ(p.dst.ascii(), Art({"........", "........", "........"})) << "creation " << i;
            EXPECT_TRUE(r.seen.empty()) << "no routine ran, creation " << i;
            EXPECT_TRUE(Snapshot(p.dst.dc) == dstBefore) << "creation " << i;
            EXPECT_TRUE(Snapshot(p.src.dc) == srcBefore) << "creation " << i;
        }
    }
}

TEST(EffectBlt, CallsOnDifferentSurfacesRunAtOnceAndReportToTheirOwnCallers) {
    auto run = [](int seed, bool *ok) {
        // Each thread has its own surfaces, log and colour, so a report or pixel that strayed to
        // another thread would show up.
        Surface dst(40, 30), src(40, 30, RGB(seed, 0, 0));
        Reports r;
        ScopedCallback cb(r);
        bool good = true;
        for (int i = 0; i < 200; i++) {
            r.seen.clear();
            Call call;
            // Even and odd rounds take pass 1 and pass 2, so after two calls every cell of the
            // area has been drawn.
            call.dst = dst.dc, call.src = src.dc, call.w = 40, call.h = 30, call.passes = 2, call.pass = 1 + i % 2;
            // The key matches no source pixel, as their green is 0 and not 2, so the keyed route
            // runs but still copies everything.
            call.key = i % 3 == 0, call.crKey = RGB(1, 2, 3);
            // Once good is false the call is skipped, so a thread's first failure ends its work
            // but not its loop.
            good = good && call() == EFX_SUCCESS && r.seen == std::vector<int32_t>{0, 100};
        }
        *ok = good && dst.px(39, 29) == static_cast<uint32_t>(seed) << 16;
    };
    LeakGuard guard;
    // Every thread writes its own element and the main thread reads them only after the joins, so
    // no lock is needed.
    bool ok[4] = {};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; t++) threads.emplace_back(run, 10 + t, &ok[t]);
    for (auto &t : threads) t.join();
    for (bool b : ok) EXPECT_TRUE(b);
}

TEST(Dispatch, EveryRangeFindsItsLineAndItsDigits) {
    EXPECT_EQ(FindEntry(999), nullptr);
    EXPECT_EQ(FindEntry(2555), nullptr);
    EXPECT_EQ(FindEntry(17000), nullptr);
    EXPECT_EQ(FindEntry(EFX_CODE_NOTHING)->routine, &Nothing);
    for (const DispatchEntry &e : DispatchTable()) {
        EXPECT_FALSE(e.routine != nullptr && e.digits != nullptr) << e.family << ": one routine a line";
        if (e.digits != nullptr) {
            // Four digits of 0 to 3 give 4^4 = 256 offsets, so a longer range could not be decoded
            // without repeats.
            EXPECT_LE(e.last - e.first, 255) << e.family << ": digits decode 0..255";
        }
        // Looking up both ends also shows that no other line of the table claims them first.
        EXPECT_EQ(FindEntry(e.first), &e) << e.family;
        EXPECT_EQ(FindEntry(e.last), &e) << e.family;
    }
    struct Case {
        int32_t code;
        Digits want;
    } cases[] = {
        {2043, {0, 0, 0, 0}}, {2044, {0, 0, 0, 1}}, {2298, {3, 3, 3, 3}}, {2299, {4, 4, 4, 4}},
        {2554, {7, 7, 7, 7}}, {5008 + 0x9C, {2, 1, 3, 0}}, {6270 + 27, {4, 5, 6, 7}}, {8259, {3, 3, 3, 3}},
    };
    for (const Case &c : cases) {
        const DispatchEntry *e = FindEntry(c.code);
        // Must stop the test here, since the next line reads through the pointer.
        ASSERT_NE(e, nullptr) << c.code;
        // The offset is read as four base-4 digits, d3 the highest, and the bias is added to each.
        // 0x9C is 10 01 11 00 in binary and gives 2, 1, 3, 0; an offset of 27 is 0, 1, 2, 3 and
        // with a bias of 4 becomes 4, 5, 6, 7.
        Digits d = DecodeDigits(c.code - e->first, e->digitBias);
        EXPECT_EQ(d.d3, c.want.d3) << c.code;
        EXPECT_EQ(d.d2, c.want.d2) << c.code;
        EXPECT_EQ(d.d1, c.want.d1) << c.code;
        EXPECT_EQ(d.d0, c.want.d0) << c.code;
    }
}

}  // namespace
