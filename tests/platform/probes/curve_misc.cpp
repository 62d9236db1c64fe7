// Reversed corners, wide and inside-frame pens on ellipses, RoundRect corner sizes, CreateRoundRectRgn,
// the Pie/Chord/Arc example and result codes.
#include "probe_kit.h"
// Prints how curved shapes come out for unusual input: swapped corners, wide pens, odd corner
// sizes, coinciding radials, a bad device context and coordinates near the integer limits. Each
// picture comes from a fresh surface, so no drawing carries over into the next, and is dumped
// under a label to be read by eye; only the swapped corners are compared in code.
void pic(Surface &s) { s.dumpAscii(); }
int main() {
  HBRUSH gray = CreateSolidBrush(RGB(128,128,128));
  { Surface a(12, 12), b(12,12); SelectObject(a.dc, GetStockObject(BLACK_PEN)); SelectObject(a.dc, gray);
    Ellipse(a.dc, 1,1,9,8); SelectObject(b.dc, GetStockObject(BLACK_PEN)); SelectObject(b.dc, gray); Ellipse(b.dc, 9,8,1,1);
    bool same = true; for (int y=0;y<12;y++) for(int x=0;x<12;x++) if (a.px(x,y)!=b.px(x,y)) same=false; printf("reversed same=%d\n", same); }
  for (int style : {PS_SOLID, PS_INSIDEFRAME}) for (int wd : {2, 3, 4, 5}) {
    Surface a(16, 14); HPEN p = CreatePen(style, wd, RGB(0,0,0)); SelectObject(a.dc, p); SelectObject(a.dc, gray);
    Ellipse(a.dc, 2, 2, 14, 12); printf("ellipse(2,2,14,12) style %d width %d\n", style, wd); pic(a);
    // The stock pen goes back in first, because a pen must not be deleted while a device context
    // still holds it.
    SelectObject(a.dc, GetStockObject(BLACK_PEN)); DeleteObject(p); }
  // Each pair is the corner ellipse's width and height. The box is 10 x 8, so 20 x 20 exceeds it
  // both ways.
  for (auto rr : {std::pair<int,int>{0,0}, {1,1}, {2,2}, {3,3}, {4,4}, {6,4}, {20,20}, {-4,-4}, {4,0}}) {
    Surface a(12, 10); SelectObject(a.dc, GetStockObject(BLACK_PEN)); SelectObject(a.dc, gray);
    RoundRect(a.dc, 1, 1, 11, 9, rr.first, rr.second); printf("roundrect(1,1,11,9,%d,%d) pen\n", rr.first, rr.second); pic(a);
    Surface b(12, 10); SelectObject(b.dc, GetStockObject(NULL_PEN)); SelectObject(b.dc, GetStockObject(BLACK_BRUSH));
    RoundRect(b.dc, 1, 1, 11, 9, rr.first, rr.second); printf("roundrect null\n"); pic(b);
    Surface c(12, 10); HRGN g = CreateRoundRectRgn(1, 1, 11, 9, rr.first, rr.second); FillRgn(c.dc, g, (HBRUSH)GetStockObject(BLACK_BRUSH));
    printf("roundrectrgn\n"); pic(c); DeleteObject(g);
  }
  { Surface a(102, 62); SelectObject(a.dc, GetStockObject(BLACK_PEN)); SelectObject(a.dc, gray);
    Pie(a.dc, 0, 0, 99, 59, 49, 0, 0, 29); printf("pie example\n"); pic(a); }
  for (int k = 0; k < 3; k++) {
    Surface a(14, 12); SelectObject(a.dc, GetStockObject(BLACK_PEN)); SelectObject(a.dc, gray);
    // The box centre is (7, 6) and both radial points have y = 6, so the radials are level. Arcs
    // run anticlockwise by default: from the right, over the top, to the left.
    if (k == 0) Pie(a.dc, 1, 1, 13, 11, 13, 6, 1, 6); if (k == 1) Chord(a.dc, 1, 1, 13, 11, 13, 6, 1, 6); if (k == 2) Arc(a.dc, 1, 1, 13, 11, 13, 6, 1, 6);
    printf("upper half kind %d\n", k); pic(a);
    Surface b(14, 12); SelectObject(b.dc, GetStockObject(NULL_PEN)); SelectObject(b.dc, GetStockObject(BLACK_BRUSH));
    if (k == 0) Pie(b.dc, 1, 1, 13, 11, 13, 6, 1, 6); if (k == 1) Chord(b.dc, 1, 1, 13, 11, 13, 6, 1, 6);
    // An arc has no interior, so kind 2 has nothing to show without a pen.
    if (k < 2) { printf("null\n"); pic(b); }
  }
  { Surface a(14, 12); SelectObject(a.dc, GetStockObject(BLACK_PEN)); SelectObject(a.dc, gray);
    Pie(a.dc, 1, 1, 13, 11, 13, 6, 13, 6); printf("pie same points\n"); pic(a); }
  // Clearing the error first keeps a code left by an earlier call out of the printout.
  SetLastError(0); BOOL r = Ellipse((HDC)0x1234, 0,0,4,4); printf("bad hdc ellipse %d err %lu\n", r, GetLastError());
  SetLastError(0); r = RoundRect((HDC)0x1234, 0,0,4,4,1,1); printf("bad hdc rr %d err %lu\n", r, GetLastError());
  SetLastError(0); r = Pie((HDC)0x1234, 0,0,4,4,1,1,2,2); printf("bad hdc pie %d err %lu\n", r, GetLastError());
  { Surface a(8, 8); SetLastError(0); r = Ellipse(a.dc, -2147483647, -2147483647, 2147483647, 2147483647); printf("huge ellipse %d err %lu px %06X\n", r, GetLastError(), a.px(3,3));
    SetLastError(0); r = Ellipse(a.dc, 5, 5, 5, 9); printf("empty ellipse %d err %lu\n", r, GetLastError());
    // Each side spans 4294967294, more than a signed 32-bit integer holds. The region may come
    // back null, so its box is read and its handle deleted only when there is one.
    SetLastError(0); HRGN g = CreateRoundRectRgn(-2147483647, -2147483647, 2147483647, 2147483647, 100, 100); printf("huge rrgn %p err %lu\n", g, GetLastError()); if (g) { RECT b; GetRgnBox(g, &b); printf("box %ld %ld %ld %ld\n", b.left,b.top,b.right,b.bottom); DeleteObject(g);} }
}
