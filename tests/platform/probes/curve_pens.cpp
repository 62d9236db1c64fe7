// Ellipses and rounded rectangles with dashed pens (both background modes), mix modes, a wide
// pen and on a one-bit surface.
#include "probe_kit.h"
// Draws ellipses and rounded rectangles under changed device context state, such as dashed pens,
// mix modes, a shifted hatch and a clip region, and prints each result as text. State is set
// before the shape is drawn and is dropped with the surface, while pens and brushes made for a
// case are swapped for stock objects before they are deleted.
int main() {
  HBRUSH gray = CreateSolidBrush(RGB(128,128,128));
  for (int style : {PS_DASH, PS_DOT, PS_DASHDOT}) for (int mode : {OPAQUE, TRANSPARENT}) {
    Surface a(24, 16); HPEN p = CreatePen(style, 1, RGB(0,0,0)); SelectObject(a.dc, p); SelectObject(a.dc, gray);
    // These settings decide the gaps between dashes: OPAQUE paints them in the background colour,
    // red, and TRANSPARENT leaves them alone.
    SetBkMode(a.dc, mode); SetBkColor(a.dc, RGB(255,0,0));
    Ellipse(a.dc, 1, 1, 23, 15); printf("ellipse style %d mode %d\n", style, mode); a.dumpAscii();
    Surface b(24, 16); SelectObject(b.dc, p); SelectObject(b.dc, gray); SetBkMode(b.dc, mode); SetBkColor(b.dc, RGB(255,0,0));
    RoundRect(b.dc, 1, 1, 23, 15, 8, 6); printf("roundrect style %d mode %d\n", style, mode); b.dumpAscii();
    // Both surfaces hold the same pen, so both must let go of it before the delete.
    SelectObject(a.dc, GetStockObject(BLACK_PEN)); SelectObject(b.dc, GetStockObject(BLACK_PEN)); DeleteObject(p);
  }
  for (int rop : {R2_XORPEN, R2_NOT, R2_MERGEPEN}) {
    Surface a(16, 12, RGB(0, 0, 255)); HPEN p = CreatePen(PS_SOLID, 1, RGB(255, 255, 0)); SelectObject(a.dc, p);
    HBRUSH br = CreateSolidBrush(RGB(0, 255, 0)); SelectObject(a.dc, br); SetROP2(a.dc, rop);
    // On the blue ground, XOR turns the yellow pen white and the green brush cyan (0, 255, 255).
    // R2_NOT ignores both colours and inverts blue to yellow.
    Ellipse(a.dc, 1, 1, 15, 11); printf("rop %d\n", rop); a.dumpAscii();
    SelectObject(a.dc, GetStockObject(BLACK_PEN)); SelectObject(a.dc, GetStockObject(WHITE_BRUSH)); DeleteObject(p); DeleteObject(br);
  }
  { Surface a(20, 16); HPEN p = CreatePen(PS_SOLID, 3, RGB(0,0,0)); SelectObject(a.dc, p); SelectObject(a.dc, gray);
    RoundRect(a.dc, 2, 2, 18, 14, 6, 6); printf("wide roundrect\n"); a.dumpAscii(); SelectObject(a.dc, GetStockObject(BLACK_PEN)); DeleteObject(p); }
  { HDC dc = CreateCompatibleDC(nullptr); HBITMAP bm = CreateBitmap(16, 8, 1, 1, nullptr); HGDIOBJ o = SelectObject(dc, bm);
    // One bit a pixel can't hold gray, so the gray brush can only appear as a mix of black and
    // white pixels.
    PatBlt(dc, 0, 0, 16, 8, WHITENESS); SelectObject(dc, GetStockObject(BLACK_PEN)); SelectObject(dc, GetStockObject(GRAY_BRUSH));
    Ellipse(dc, 1, 1, 15, 7); printf("mono\n");
    for (int y = 0; y < 8; y++) { for (int x = 0; x < 16; x++) putchar(GetPixel(dc, x, y) == 0 ? '#' : '.'); putchar('\n'); }
    SelectObject(dc, o); DeleteObject(bm); DeleteDC(dc); }
  { Surface a(16, 12); SelectObject(a.dc, GetStockObject(NULL_PEN)); HBRUSH h = CreateHatchBrush(HS_DIAGCROSS, RGB(0,0,0)); SelectObject(a.dc, h);
    SetBrushOrgEx(a.dc, 3, 1, nullptr); Ellipse(a.dc, 1, 1, 15, 11); printf("hatch\n"); a.dumpAscii(); SelectObject(a.dc, GetStockObject(WHITE_BRUSH)); DeleteObject(h); }
  { Surface a(16, 12); HRGN clip = CreateRectRgn(4, 0, 10, 12); SelectClipRgn(a.dc, clip); DeleteObject(clip);
    SelectObject(a.dc, GetStockObject(BLACK_PEN)); SelectObject(a.dc, gray); Ellipse(a.dc, 1, 1, 15, 11); printf("clip\n"); a.dumpAscii(); }
}
