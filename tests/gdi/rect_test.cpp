// Rectangle helpers on ordinary, empty, inverted and extreme rectangles and null pointers.
// Expected values were printed on the platform by tests/platform/probes/rect_funcs.cpp.
#include "support.h"

#include <climits>

namespace {

// Destination value before a call. Among the expected results only the "intersect null source" row
// has it, so {7, 7, 7, 7} still standing after a call means that the function wrote nothing.
const RECT kUntouched{7, 7, 7, 7};

::testing::AssertionResult Is(const RECT &got, const RECT &want) {
    // Compares field by field, so {0, 0, 0, 0} and {3, 3, 3, 8} differ although both are empty. A
    // failure message carries the rectangle that was got; the call site adds the case name.
    if (EqualRect(&got, &want)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "{" << got.left << "," << got.top << "," << got.right << "," << got.bottom << "}";
}

TEST(Rect, IntersectUnionSubtract) {
    const RECT a{0, 0, 10, 10}, b{5, 5, 15, 15}, apart{20, 20, 30, 30}, inv{10, 10, 0, 0}, inv2{12, 12, 2, 2},
        emp{3, 3, 3, 8};
    using Fn = BOOL(WINAPI *)(LPRECT, const RECT *, const RECT *);
    // dst is checked in rows that return FALSE too: a failed intersection still has to write
    // zeros, except with a null source, where the destination stays as it was.
    struct {
        const char *name;
        Fn fn;
        const RECT *s1, *s2;
        BOOL result;
        RECT dst;
    } cases[] = {
        {"intersect overlap", IntersectRect, &a, &b, TRUE, {5, 5, 10, 10}},
        {"intersect disjoint", IntersectRect, &a, &apart, FALSE, {0, 0, 0, 0}},
        {"intersect inverted", IntersectRect, &a, &inv, FALSE, {0, 0, 0, 0}},
        {"intersect two inverted", IntersectRect, &inv, &inv2, FALSE, {0, 0, 0, 0}},
        {"intersect empty", IntersectRect, &a, &emp, FALSE, {0, 0, 0, 0}},
        {"intersect null source", IntersectRect, nullptr, &a, FALSE, kUntouched},
        {"union", UnionRect, &a, &apart, TRUE, {0, 0, 30, 30}},
        {"union empty second", UnionRect, &a, &emp, TRUE, {0, 0, 10, 10}},
        {"union empty first", UnionRect, &emp, &b, TRUE, {5, 5, 15, 15}},
        {"union both empty", UnionRect, &emp, &inv, FALSE, {0, 0, 0, 0}},
        {"union inverted", UnionRect, &inv, &b, TRUE, {5, 5, 15, 15}},
        {"union null source", UnionRect, nullptr, &b, TRUE, {5, 5, 15, 15}},
        {"subtract empty", SubtractRect, &a, &emp, TRUE, {0, 0, 10, 10}},
        {"subtract disjoint", SubtractRect, &a, &apart, TRUE, {0, 0, 10, 10}},
        {"subtract inverted", SubtractRect, &a, &inv, TRUE, {0, 0, 10, 10}},
        {"subtract from empty", SubtractRect, &emp, &a, FALSE, {0, 0, 0, 0}},
        {"subtract from inverted", SubtractRect, &inv, &apart, FALSE, {0, 0, 0, 0}},
        {"subtract from null", SubtractRect, nullptr, &a, FALSE, {0, 0, 0, 0}},
        {"subtract null", SubtractRect, &a, nullptr, TRUE, {0, 0, 10, 10}},
    };
    for (const auto &c : cases) {
        // Set afresh for each row, so that a row expecting no write can't pass on the result of
        // the row before.
        RECT d = kUntouched;
        EXPECT_EQ(c.fn(&d, c.s1, c.s2), c.result) << c.name;
        EXPECT_TRUE(Is(d, c.dst)) << c.name;
    }
    // The sources are valid and overlap here, so the null destination alone accounts for FALSE.
    EXPECT_FALSE(IntersectRect(nullptr, &a, &b));
    EXPECT_FALSE(UnionRect(nullptr, &a, &b));
    EXPECT_FALSE(SubtractRect(nullptr, &a, &b));
}

// The result must be one rectangle, so a cut counts only where it spans the full height or width
// of s. {0, 0, 4, 10} spans the height and moves left to 4; {3, 3, 6, 6} would leave a hole, so s
// comes back whole; {-1, -1, 11, 11} covers s, which gives FALSE and zeros.
TEST(Rect, SubtractOnlyCutsWholeSides) {
    const RECT s{0, 0, 10, 10};
    struct {
        RECT cut;
        BOOL result;
        RECT dst;
    } cases[] = {
        {{0, 0, 4, 10}, TRUE, {4, 0, 10, 10}},   {{6, -5, 20, 20}, TRUE, {0, 0, 6, 10}},
        {{-1, -1, 11, 3}, TRUE, {0, 3, 10, 10}}, {{0, 8, 10, 10}, TRUE, {0, 0, 10, 8}},
        {{3, 3, 6, 6}, TRUE, {0, 0, 10, 10}},    {{-1, -1, 11, 11}, FALSE, {0, 0, 0, 0}},
    };
    for (const auto &c : cases) {
        RECT d = kUntouched;
        EXPECT_EQ(SubtractRect(&d, &s, &c.cut), c.result) << c.cut.left << "," << c.cut.top;
        EXPECT_TRUE(Is(d, c.dst)) << c.cut.left << "," << c.cut.top;
    }
}

TEST(Rect, Predicates) {
    const RECT a{0, 0, 10, 10}, inv{10, 10, 0, 0}, emp{3, 3, 3, 8}, flat{0, 5, 5, 5}, one{0, 0, 1, 1},
        huge{INT_MIN, INT_MIN, INT_MAX, INT_MAX}, zero{0, 0, 0, 0};
    EXPECT_FALSE(IsRectEmpty(&a));
    EXPECT_TRUE(IsRectEmpty(&emp));
    EXPECT_TRUE(IsRectEmpty(&inv));
    EXPECT_TRUE(IsRectEmpty(&flat));
    EXPECT_FALSE(IsRectEmpty(&one));
    // The width, INT_MAX - INT_MIN, is 2^32 - 1 and would wrap to -1 in 32 bits. Emptiness
    // therefore has to come from comparing the edges, not from the sign of a difference.
    EXPECT_FALSE(IsRectEmpty(&huge));
    EXPECT_TRUE(IsRectEmpty(nullptr));
    EXPECT_TRUE(EqualRect(&a, &a));
    EXPECT_FALSE(EqualRect(&emp, &zero));  // two empty rectangles are equal only field by field
    EXPECT_FALSE(EqualRect(&a, nullptr));
    // Null equals nothing, not even another null.
    EXPECT_FALSE(EqualRect(nullptr, nullptr));
    // Left and top belong to the rectangle, right and bottom do not: in {0, 0, 10, 10} the point
    // (9, 9) is in, while (10, 5) and (5, 10) are out. An inverted rectangle holds no point, even
    // one between its edges.
    struct {
        const RECT *rc;
        POINT pt;
        BOOL in;
    } pts[] = {
        {&a, {0, 0}, TRUE},     {&a, {9, 9}, TRUE},  {&a, {10, 5}, FALSE},       {&a, {5, 10}, FALSE},
        {&a, {-1, 5}, FALSE},   {&inv, {5, 5}, FALSE}, {&emp, {3, 4}, FALSE},    {nullptr, {0, 0}, FALSE},
        {&huge, {INT_MAX - 1, INT_MIN}, TRUE},
    };
    for (const auto &c : pts) EXPECT_EQ(PtInRect(c.rc, c.pt), c.in) << c.pt.x << "," << c.pt.y;
    RECT d = kUntouched;
    EXPECT_TRUE(IntersectRect(&d, &huge, &a));
    EXPECT_TRUE(Is(d, a));
    EXPECT_TRUE(UnionRect(&d, &huge, &a));
    EXPECT_TRUE(Is(d, huge));
}

// Sums keep their low 32 bits and are not clamped. Moving left = INT_MAX - 5 by 10 gives
// 2147483652, which wraps to -2147483644. Inflating subtracts dx from left and adds it to right,
// so dx = -6 turns 0..10 into left 6 and right 4.
TEST(Rect, SettersAndMovesWrapAtThirtyTwoBits) {
    RECT d{1, 2, 3, 4};
    EXPECT_TRUE(SetRect(&d, 10, 10, 0, 0));
    EXPECT_TRUE(Is(d, {10, 10, 0, 0}));  // kept as given
    EXPECT_FALSE(SetRect(nullptr, 1, 2, 3, 4));
    RECT c = kUntouched;
    EXPECT_TRUE(CopyRect(&c, &d));
    EXPECT_TRUE(Is(c, {10, 10, 0, 0}));
    EXPECT_FALSE(CopyRect(&c, nullptr));
    EXPECT_FALSE(CopyRect(nullptr, &d));
    EXPECT_TRUE(SetRectEmpty(&d));
    EXPECT_TRUE(Is(d, {0, 0, 0, 0}));
    EXPECT_FALSE(SetRectEmpty(nullptr));
    struct {
        RECT in;
        bool inflate;
        int dx, dy;
        RECT out;
    } moves[] = {
        {{0, 0, 10, 10}, false, 5, -3, {5, -3, 15, 7}},
        {{INT_MAX - 5, 0, INT_MAX, 10}, false, 10, 0, {-2147483644, 0, -2147483639, 10}},
        {{INT_MIN, 0, 0, 10}, false, -1, 0, {INT_MAX, 0, -1, 10}},
        {{0, 0, 10, 10}, true, 2, 3, {-2, -3, 12, 13}},
        {{0, 0, 10, 10}, true, -6, -1, {6, 1, 4, 9}},  // may invert
        {{INT_MIN, INT_MIN, INT_MAX, INT_MAX}, true, 1, 1, {INT_MAX, INT_MAX, INT_MIN, INT_MIN}},
        {{0, 0, 1, 1}, true, INT_MIN, 0, {INT_MIN, 0, INT_MIN + 1, 1}},
    };
    for (const auto &m : moves) {
        // The functions change their argument in place, so each row works on a copy of its input.
        RECT r = m.in;
        EXPECT_TRUE(m.inflate ? InflateRect(&r, m.dx, m.dy) : OffsetRect(&r, m.dx, m.dy));
        EXPECT_TRUE(Is(r, m.out)) << m.dx << "," << m.dy;
    }
    EXPECT_FALSE(OffsetRect(nullptr, 1, 1));
    EXPECT_FALSE(InflateRect(nullptr, 1, 1));
}

}  // namespace
