// The rectangle helpers on ordinary, empty, inverted and extreme rectangles, and null pointers.
#include "probe_kit.h"
#include <climits>
// A rectangle that lives until the next few calls (for literals in arguments).
static RECT *R(LONG l, LONG t, LONG r, LONG b) {
    static RECT pool[8];
    static int next = 0;
    // The ninth call takes the first slot again, so up to eight results can be in use at once,
    // enough for calls that take two in one statement.
    RECT *p = &pool[next++ % 8];
    *p = RECT{l, t, r, b};
    return p;
}
// rc must stay a reference: the calls below change d in one argument and pass it in another, and a
// copy could be taken before the change.
static void pr(const char *n, BOOL r, const RECT &rc) { printf("%s -> %d {%ld,%ld,%ld,%ld}\n", n, r, rc.left, rc.top, rc.right, rc.bottom); }
int main() {
    // inv has its right and bottom edges before its left and top; emp has height but no width.
    RECT a{0, 0, 10, 10}, b{5, 5, 15, 15}, apart{20, 20, 30, 30}, inv{10, 10, 0, 0}, emp{3, 3, 3, 8}, d;
    RECT in2{12, 12, 2, 2};
    // The sevens mark d before the call, so the print tells an untouched result from one set to
    // zeros.
    d = {7, 7, 7, 7}; pr("intersect overlap", IntersectRect(&d, &a, &b), d);
    d = {7, 7, 7, 7}; pr("intersect disjoint", IntersectRect(&d, &a, &apart), d);
    // The two share just the line x = 10, which is outside a because right edges are exclusive.
    d = {7, 7, 7, 7}; pr("intersect touching", IntersectRect(&d, &a, R(10, 0, 20, 10)), d);
    d = {7, 7, 7, 7}; pr("intersect inverted", IntersectRect(&d, &a, &inv), d);
    d = {7, 7, 7, 7}; pr("intersect inv inv", IntersectRect(&d, &inv, &in2), d);
    d = {7, 7, 7, 7}; pr("intersect empty", IntersectRect(&d, &a, &emp), d);
    d = {7, 7, 7, 7}; pr("intersect null src", IntersectRect(&d, nullptr, &a), d);
    pr("intersect null dst", IntersectRect(nullptr, &a, &b), a);
    // The union is the bounding box, 0,0 to 30,30, including the gap between the two.
    d = {7, 7, 7, 7}; pr("union", UnionRect(&d, &a, &apart), d);
    d = {7, 7, 7, 7}; pr("union empty second", UnionRect(&d, &a, &emp), d);
    d = {7, 7, 7, 7}; pr("union empty first", UnionRect(&d, &emp, &b), d);
    d = {7, 7, 7, 7}; pr("union both empty", UnionRect(&d, &emp, &inv), d);
    d = {7, 7, 7, 7}; pr("union inverted", UnionRect(&d, &inv, &b), d);
    d = {7, 7, 7, 7}; pr("union null src", UnionRect(&d, nullptr, &b), d);
    pr("union null dst", UnionRect(nullptr, &a, &b), a);
    RECT s1{0, 0, 10, 10};
    // A subtraction has an effect when what is left is still one rectangle: taking columns 0 to 3
    // away leaves 4,0,10,10.
    d = {7, 7, 7, 7}; pr("subtract left part", SubtractRect(&d, &s1, R(0, 0, 4, 10)), d);
    d = {7, 7, 7, 7}; pr("subtract right part", SubtractRect(&d, &s1, R(6, -5, 20, 20)), d);
    d = {7, 7, 7, 7}; pr("subtract top part", SubtractRect(&d, &s1, R(-1, -1, 11, 3)), d);
    d = {7, 7, 7, 7}; pr("subtract bottom part", SubtractRect(&d, &s1, R(0, 8, 10, 10)), d);
    // A hole in the middle leaves no single rectangle, so the whole of s1 is the result.
    d = {7, 7, 7, 7}; pr("subtract middle", SubtractRect(&d, &s1, R(3, 3, 6, 6)), d);
    d = {7, 7, 7, 7}; pr("subtract all", SubtractRect(&d, &s1, R(-1, -1, 11, 11)), d);
    d = {7, 7, 7, 7}; pr("subtract disjoint", SubtractRect(&d, &s1, &apart), d);
    d = {7, 7, 7, 7}; pr("subtract empty", SubtractRect(&d, &s1, &emp), d);
    d = {7, 7, 7, 7}; pr("subtract from empty", SubtractRect(&d, &emp, &s1), d);
    d = {7, 7, 7, 7}; pr("subtract from inverted", SubtractRect(&d, &inv, R(20, 20, 30, 30)), d);
    d = {7, 7, 7, 7}; pr("subtract inverted", SubtractRect(&d, &s1, &inv), d);
    d = {7, 7, 7, 7}; pr("subtract null", SubtractRect(&d, nullptr, &s1), d);
    printf("isempty %d %d %d %d %d null %d\n", IsRectEmpty(&a), IsRectEmpty(&emp), IsRectEmpty(&inv), IsRectEmpty(R(0, 5, 5, 5)), IsRectEmpty(R(0, 0, 1, 1)), IsRectEmpty(nullptr));
    // Equality compares the four coordinates, not the area: emp and the zero rectangle are both
    // empty yet differ.
    printf("equal %d %d %d %d nulls %d %d\n", EqualRect(&a, &a), EqualRect(&a, &b), EqualRect(&emp, R(0, 0, 0, 0)), EqualRect(&inv, R(10, 10, 0, 0)), EqualRect(&a, nullptr), EqualRect(nullptr, nullptr));
    // Left and top edges belong to the rectangle, right and bottom do not: 9,9 is inside a, while
    // 10,5 and 5,10 are outside.
    printf("ptinrect %d %d %d %d %d inv %d empty %d null %d\n", PtInRect(&a, POINT{0, 0}), PtInRect(&a, POINT{9, 9}), PtInRect(&a, POINT{10, 5}), PtInRect(&a, POINT{5, 10}), PtInRect(&a, POINT{-1, 5}),
           PtInRect(&inv, POINT{5, 5}), PtInRect(&emp, POINT{3, 4}), PtInRect(nullptr, POINT{0, 0}));
    d = {1, 2, 3, 4}; pr("setrect inverted", SetRect(&d, 10, 10, 0, 0), d);
    // d is not reset here; it still holds the values from the call before, which shows whether the
    // null call touched it.
    pr("setrect null", SetRect(nullptr, 1, 2, 3, 4), d);
    d = {1, 2, 3, 4}; pr("setrectempty", SetRectEmpty(&d), d);
    pr("setrectempty null", SetRectEmpty(nullptr), d);
    d = {7, 7, 7, 7}; pr("copyrect inv", CopyRect(&d, &inv), d);
    pr("copyrect null src", CopyRect(&d, nullptr), d);
    pr("copyrect null dst", CopyRect(nullptr, &a), d);
    d = a; pr("offset", OffsetRect(&d, 5, -3), d);
    // The left edge becomes INT_MAX + 5, which in 32 bits wraps to INT_MIN + 4; the print tells
    // wrapping from clamping.
    d = {INT_MAX - 5, 0, INT_MAX, 10}; pr("offset wrap", OffsetRect(&d, 10, 0), d);
    d = {INT_MIN, 0, 0, 10}; pr("offset wrap neg", OffsetRect(&d, -1, 0), d);
    pr("offset null", OffsetRect(nullptr, 1, 1), d);
    d = a; pr("inflate", InflateRect(&d, 2, 3), d);
    // Shrinking by 6 on each side moves left to 6 and right to 4, so a width of 10 turns inside
    // out.
    d = a; pr("inflate neg", InflateRect(&d, -6, -1), d);
    d = {INT_MIN, INT_MIN, INT_MAX, INT_MAX}; pr("inflate wrap", InflateRect(&d, 1, 1), d);
    pr("inflate null", InflateRect(nullptr, 1, 1), d);
    // The width is 2^32 - 1, which reads as -1 in signed 32 bits. A test that subtracts edges
    // would take this for empty, one that compares them would not.
    RECT huge{INT_MIN, INT_MIN, INT_MAX, INT_MAX};
    printf("isempty huge %d ", IsRectEmpty(&huge));
    d = {7, 7, 7, 7}; pr("intersect huge", IntersectRect(&d, &huge, &a), d);
    d = {7, 7, 7, 7}; pr("union huge", UnionRect(&d, &huge, &a), d);
    // INT_MAX - 1 is the last column inside and INT_MIN the first row.
    printf("ptinrect huge %d\n", PtInRect(&huge, POINT{INT_MAX - 1, INT_MIN}));
    return 0;
}
