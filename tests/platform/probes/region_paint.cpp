// PaintRgn, FillRgn and FrameRgn: which pixels, whether the mix mode applies, the clip, bad input.
#include "probe_kit.h"
// Draws rectangles, ellipses and combined regions with FillRgn, PaintRgn and FrameRgn on small
// surfaces, and prints the return values and, where something is drawn, the pixels. FillRgn and
// FrameRgn get their brush as an argument, while PaintRgn uses the one selected in the DC, so a
// brush is selected before it where the default is not wanted. The red and black brushes are
// shared by the blocks; surfaces and regions are made afresh for each case.
int main() {
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    HBRUSH blk = (HBRUSH)GetStockObject(BLACK_BRUSH);
    {   // mix mode: fill a half-black surface with red under R2_XORPEN and R2_NOT
        int modes[] = {R2_XORPEN, R2_NOT, R2_NOP, R2_MASKPEN};
        for (int m : modes) {
            Surface s(8, 2);
            // Black covers x 0 to 3 and the region x 2 to 5, so each mode is seen on two black
            // pixels and on two of the starting background.
            RECT half{0, 0, 4, 2};
            FillRect(s.dc, &half, blk);
            SetROP2(s.dc, m);
            HRGN r = CreateRectRgn(2, 0, 6, 1);
            BOOL f = FillRgn(s.dc, r, red);
            HGDIOBJ old = SelectObject(s.dc, red);
            // Moves the region from row 0 down to row 1, so PaintRgn does not draw over what
            // FillRgn left and the two rows can be compared.
            OffsetRgn(r, 0, 1);
            BOOL p = PaintRgn(s.dc, r);
            SelectObject(s.dc, old);
            printf("rop2 %d fill %d paint %d (row 0 FillRgn, row 1 PaintRgn)\n", m, f, p);
            s.dumpAscii();
            DeleteObject(r);
        }
    }
    {   // PaintRgn with the default white brush / a null brush, and with a clip
        // Starts black because the default brush is white and would not show on a white surface.
        Surface s(8, 3, RGB(0, 0, 0));
        HRGN r = CreateRectRgn(1, 0, 7, 3);
        PaintRgn(s.dc, r);
        // Painted over the white result of the first call: if the null brush draws nothing, the
        // white stays in the dump.
        HGDIOBJ o = SelectObject(s.dc, GetStockObject(NULL_BRUSH));
        printf("paint null brush %d\n", PaintRgn(s.dc, r));
        SelectObject(s.dc, o);
        s.dumpAscii();
        Surface c(8, 3);
        // The clip holds x 0 to 3 and y 1 to 2, the region x 1 to 6 and y 0 to 2, so only 3 x 2
        // pixels can turn black.
        IntersectClipRect(c.dc, 0, 1, 4, 3);
        FillRgn(c.dc, r, blk);
        printf("fillrgn with clip\n");
        c.dumpAscii();
        DeleteObject(r);
    }
    {   // bad input
        Surface s(4, 4);
        HRGN r = CreateRectRgn(0, 0, 2, 2);
        printf("fill bad rgn %d bad brush %d bad dc %d\n", FillRgn(s.dc, (HRGN)(ULONG_PTR)0x1234, red), FillRgn(s.dc, r, (HBRUSH)(ULONG_PTR)0x1234), FillRgn((HDC)(ULONG_PTR)0x1234, r, red));
        printf("paint bad rgn %d bad dc %d\n", PaintRgn(s.dc, (HRGN)(ULONG_PTR)0x1234), PaintRgn((HDC)(ULONG_PTR)0x1234, r));
        printf("frame bad rgn %d bad brush %d bad dc %d\n", FrameRgn(s.dc, (HRGN)(ULONG_PTR)0x1234, red, 1, 1), FrameRgn(s.dc, r, (HBRUSH)(ULONG_PTR)0x1234, 1, 1), FrameRgn((HDC)(ULONG_PTR)0x1234, r, red, 1, 1));
        // An empty region is still a valid handle, so these results stand apart from the
        // bad-handle ones above.
        HRGN e = CreateRectRgn(0, 0, 0, 0);
        printf("fill empty %d paint empty %d frame empty %d\n", FillRgn(s.dc, e, red), PaintRgn(s.dc, e), FrameRgn(s.dc, e, red, 1, 1));
        // A new memory DC has only its default 1 x 1 monochrome bitmap selected.
        HDC fresh = CreateCompatibleDC(nullptr);
        printf("fresh memdc fill %d\n", FillRgn(fresh, r, red));
        HDC disp = CreateDCA("DISPLAY", nullptr, nullptr, nullptr);
        printf("display fill %d\n", FillRgn(disp, r, red));
    }
    // The region is 8 x 6. A 2 x 1 frame leaves a 4 x 4 hole; 3 x 3 uses up the whole height (3 +
    // 3 = 6), and 5 x 5 is more than either side can give. Zero and negative sizes test which
    // values are refused.
    struct { int w, h; } sizes[] = {{1, 1}, {2, 1}, {1, 3}, {0, 0}, {0, 1}, {-1, -1}, {-2, 1}, {3, 3}, {5, 5}};
    for (auto sz : sizes) {   // rectangle
        Surface s(10, 8);
        HRGN r = CreateRectRgn(1, 1, 9, 7);
        BOOL ok = FrameRgn(s.dc, r, blk, sz.w, sz.h);
        printf("frame rect w %d h %d -> %d\n", sz.w, sz.h, ok);
        s.dumpAscii();
        DeleteObject(r);
    }
    {   // ellipse and L shape
        int ws[][2] = {{1, 1}, {2, 1}, {1, 2}};
        for (auto &wh : ws) {
            Surface s(14, 12);
            HRGN e = CreateEllipticRgn(1, 1, 13, 11);
            FrameRgn(s.dc, e, blk, wh[0], wh[1]);
            printf("frame ellipse %d %d\n", wh[0], wh[1]);
            s.dumpAscii();
            DeleteObject(e);
            Surface t(10, 10);
            HRGN l = CreateRectRgn(1, 1, 4, 9);
            HRGN l2 = CreateRectRgn(1, 6, 9, 9);
            // The upright (x 1 to 3) and the foot (y 6 to 8) join into one region with an inward
            // corner, where the frame has to turn.
            CombineRgn(l, l, l2, RGN_OR);
            FrameRgn(t.dc, l, blk, wh[0], wh[1]);
            printf("frame L %d %d\n", wh[0], wh[1]);
            t.dumpAscii();
            DeleteObject(l);
            DeleteObject(l2);
        }
        Surface u(10, 6);   // two separate pieces and the surface edge
        // The pieces run two pixels past the left and right edges. A frame that follows the
        // region, not its visible part, has no upright side at x 0 or x 9.
        HRGN p = CreateRectRgn(-2, 1, 4, 5);
        HRGN q = CreateRectRgn(6, 1, 12, 5);
        CombineRgn(p, p, q, RGN_OR);
        FrameRgn(u.dc, p, blk, 1, 1);
        printf("frame pieces past edges\n");
        u.dumpAscii();
        Surface v(10, 6);   // the mix mode in FrameRgn
        RECT half{0, 0, 5, 6};
        FillRect(v.dc, &half, blk);
        SetROP2(v.dc, R2_XORPEN);
        HRGN z = CreateRectRgn(1, 1, 9, 5);
        FrameRgn(v.dc, z, red, 2, 1);
        printf("frame xorpen\n");
        v.dumpAscii();
    }
    return 0;
}
