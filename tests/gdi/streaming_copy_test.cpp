// Plain copies between two surfaces too large for the cache are written around it. The
// streaming path is forced here on small surfaces and checked against the general combiner
// (the reference paths) pixel for pixel: both row orders, whole unpadded rows (one block)
// and rows of a wider surface, destinations that start off a line's boundary, odd widths,
// rows too short to stream, clips, on one thread and in bands. Copies within one surface never stream.
#include "parallel_canvas.h"
#include "support.h"

#include "gdi/engine/raster/stream_copy.h"
#include "gdi/engine/reference_paths.h"

#include <memory>
#include <string>

namespace {

using zefx::gdi::ReferencePathsBuiltIn;
using zefx::gdi::ReferencePathsScope;
using zefx::gdi::SetStreamingCopyMinimumBytes;
using zefx::gdi::StreamedCalls;
using zefx::gdi::StreamingCopyMinimumBytes;
using namespace zefx::test;

// Calls stream from `bytes` for the scope's life.
class StreamingFrom {
public:
    explicit StreamingFrom(int64_t bytes) : before_(StreamingCopyMinimumBytes()) { SetStreamingCopyMinimumBytes(bytes); }
    ~StreamingFrom() { SetStreamingCopyMinimumBytes(before_); }
    StreamingFrom(const StreamingFrom &) = delete;
    StreamingFrom &operator=(const StreamingFrom &) = delete;

private:
    int64_t before_;
};

struct Copy {
    const char *what;
    Depth dst, src;
    int dw, dh, sw, sh;
    int x, y, cx, cy, x1, y1;
    int clip;  // a DrawState clip kind
    bool streams;
};

// The destination's pixels after the copy, on fresh surfaces.
std::vector<COLORREF> Draw(const Copy &c, int threads) {
    ThreadsScope scope(threads);
    Canvas dst(c.dst, c.dw, c.dh, 11), src(c.src, c.sw, c.sh, 23);
    DrawState state;
    state.clip = c.clip;
    StateScope kept(dst.dc(), c.dw, c.dh, state);
    EXPECT_TRUE(BitBlt(dst.dc(), c.x, c.y, c.cx, c.cy, src.dc(), c.x1, c.y1, SRCCOPY)) << c.what;
    return dst.pixels();
}

constexpr Depth kTop = Depth::TopDown, kBottom = Depth::BottomUp;

// 301 pixels a row: rows from 256 pixels stream, shorter ones copy plainly.
const Copy kCopies[] = {
    {"whole frame, one block", kTop, kTop, 301, 41, 301, 41, 0, 0, 301, 41, 0, 0, 0, true},
    {"whole frame, bottom-up", kBottom, kBottom, 301, 41, 301, 41, 0, 0, 301, 41, 0, 0, 0, true},
    {"row orders differ", kTop, kBottom, 301, 41, 301, 41, 0, 0, 301, 41, 0, 0, 0, true},
    {"whole rows, lower down", kTop, kTop, 301, 41, 301, 41, 0, 5, 301, 30, 0, 0, 0, true},
    {"rows of a wider source", kBottom, kTop, 301, 41, 340, 50, 0, 0, 301, 41, 21, 3, 0, true},
    {"off a line's start, odd width", kTop, kTop, 301, 41, 301, 41, 1, 2, 261, 30, 3, 7, 0, true},
    {"starts 2 and 3 words in", kBottom, kTop, 301, 41, 301, 41, 2, 0, 270, 41, 3, 0, 0, true},
    {"rows just short of streaming", kTop, kBottom, 301, 41, 301, 41, 5, 4, 255, 30, 40, 1, 0, true},
    {"a narrow strip, rows copied at a fixed width", kTop, kTop, 301, 41, 301, 41, 10, 0, 16, 41, 10, 0, 0, true},
    {"a rectangle clip", kTop, kTop, 301, 41, 301, 41, 0, 0, 301, 41, 0, 0, 1, true},
    {"several boxes a row", kBottom, kBottom, 301, 41, 301, 41, 0, 0, 301, 41, 0, 0, 2, true},
    {"an elliptic clip", kTop, kTop, 301, 41, 301, 41, 0, 0, 301, 41, 0, 0, 4, true},
    {"two columns with a gap", kTop, kBottom, 301, 41, 301, 41, 0, 0, 301, 41, 4, 2, 5, true},
    {"partly off both surfaces", kTop, kTop, 301, 41, 290, 35, -7, -3, 320, 60, -2, 4, 0, true},
    {"onto a one-bit surface", Depth::Mono, kTop, 301, 41, 301, 41, 0, 0, 301, 41, 0, 0, 0, false},
};

TEST(StreamingCopy, MatchesTheGeneralPathOnOneThreadAndInBands) {
    if (ReferencePathsBuiltIn()) GTEST_SKIP() << "a reference-paths build has no fast paths";
    LeakGuard guard;
    for (const Copy &c : kCopies) {
        std::vector<COLORREF> reference;
        {
            ReferencePathsScope general(true);
            reference = Draw(c, 1);
        }
        StreamingFrom everything(0);
        for (int threads : {1, 4}) {
            const int64_t before = StreamedCalls();
            const std::vector<COLORREF> fast = Draw(c, threads);
            EXPECT_EQ(FirstDifference(fast, reference, c.dw), "") << c.what << ", " << threads << " threads";
            EXPECT_EQ(StreamedCalls() > before, c.streams) << c.what << ", " << threads << " threads";
        }
    }
}

// Within one surface the copy reads rows it has written, which must stay in the cache: it
// never streams, and still reads every source pixel before overwriting it.
TEST(StreamingCopy, CopiesWithinOneSurfaceDoNotStream) {
    LeakGuard guard;
    StreamingFrom everything(0);
    const POINT moves[] = {{0, 3}, {0, -3}, {5, 0}, {-5, 0}, {20, 7}, {-20, -7}};
    for (const POINT &m : moves)
        for (Depth depth : {kTop, kBottom}) {
            Canvas fast(depth, 97, 61, 5), general(depth, 97, 61, 5);
            const int64_t before = StreamedCalls();
            ASSERT_TRUE(BitBlt(fast.dc(), 0, 0, 97, 61, fast.dc(), m.x, m.y, SRCCOPY));
            EXPECT_EQ(StreamedCalls(), before) << m.x << "," << m.y;
            {
                ReferencePathsScope reference(true);
                ASSERT_TRUE(BitBlt(general.dc(), 0, 0, 97, 61, general.dc(), m.x, m.y, SRCCOPY));
            }
            EXPECT_EQ(FirstDifference(fast.pixels(), general.pixels(), 97), "") << m.x << "," << m.y;
        }
}

// The minimum counts the bytes the call reads and writes (eight a pixel) inside its clip,
// not its rectangle's.
TEST(StreamingCopy, StreamsFromTheMinimumOfBytesMoved) {
    if (ReferencePathsBuiltIn()) GTEST_SKIP() << "a reference-paths build has no fast paths";
    LeakGuard guard;
    Canvas src(kTop, 100, 50, 1), dst(kTop, 100, 50, 2);
    struct Case {
        int64_t minimum;
        bool clipped;  // to the left half
        bool streams;
    };
    const Case cases[] = {{100 * 50 * 8, false, true}, {100 * 50 * 8 + 1, false, false},
                          {50 * 50 * 8, true, true}, {50 * 50 * 8 + 1, true, false}};
    for (const Case &c : cases) {
        StreamingFrom minimum(c.minimum);
        if (c.clipped) IntersectClipRect(dst.dc(), 0, 0, 50, 50);
        const int64_t before = StreamedCalls();
        ASSERT_TRUE(BitBlt(dst.dc(), 0, 0, 100, 50, src.dc(), 0, 0, SRCCOPY));
        EXPECT_EQ(StreamedCalls() > before, c.streams) << c.minimum << (c.clipped ? " clipped" : "");
        SelectClipRgn(dst.dc(), nullptr);
    }
}

}  // namespace
