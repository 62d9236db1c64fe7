// Results of BitBlt and PatBlt at the edges: zero and negative sizes, operations that need
// a source given none, a source rectangle partly outside the source bitmap, a null brush.
#include "probe_kit.h"
int main() {
    Surface d(6, 4), s(3, 3, RGB(0, 0, 0));
    BOOL r;
    r = BitBlt(d.dc, 0, 0, 0, 2, s.dc, 0, 0, SRCCOPY); printf("bitblt w0 %d\n", r);
    r = BitBlt(d.dc, 0, 0, -2, 2, s.dc, 0, 0, SRCCOPY); printf("bitblt w-2 %d\n", r);
    d.dumpAscii();
    r = PatBlt(d.dc, 0, 0, 0, 2, BLACKNESS); printf("patblt w0 %d\n", r);
    r = PatBlt(d.dc, 3, 0, -2, 2, BLACKNESS); printf("patblt w-2 %d\n", r);
    d.dumpAscii();
    r = PatBlt(d.dc, 0, 0, 2, 2, SRCCOPY); printf("patblt srccopy %d\n", r);
    r = BitBlt(d.dc, 0, 0, 2, 2, nullptr, 0, 0, SRCCOPY); printf("bitblt null src %d\n", r);
    r = BitBlt(d.dc, 0, 0, 2, 2, nullptr, 0, 0, BLACKNESS); printf("bitblt null src blackness %d\n", r);
    d.dumpAscii();
    Surface e(6, 4);
    // source 3x3 black placed at (1,1) in dest reading from (-1,-1): which part is drawn
    r = BitBlt(e.dc, 0, 0, 6, 4, s.dc, -1, -1, SRCCOPY); printf("bitblt partly outside %d\n", r);
    e.dumpAscii();
    Surface f(4, 2);
    HGDIOBJ ob = SelectObject(f.dc, GetStockObject(NULL_BRUSH));
    r = PatBlt(f.dc, 0, 0, 2, 2, PATCOPY); printf("patblt null brush %d\n", r);
    r = PatBlt(f.dc, 2, 0, 2, 2, PATINVERT); printf("patblt null brush patinvert %d\n", r);
    f.dumpAscii();
    SelectObject(f.dc, ob);
    HDC disp = CreateDCA("DISPLAY", nullptr, nullptr, nullptr);
    Surface g(3, 1);
    r = BitBlt(g.dc, 0, 0, 3, 1, disp, 0, 0, SRCCOPY); printf("bitblt from display %d\n", r);
    r = BitBlt(disp, 0, 0, 3, 1, g.dc, 0, 0, SRCCOPY); printf("bitblt to display %d\n", r);
    DeleteDC(disp);
    // mono default bitmap DC as a source
    HDC m = CreateCompatibleDC(nullptr);
    Surface h(3, 2);
    r = BitBlt(h.dc, 0, 0, 3, 2, m, 0, 0, SRCCOPY); printf("bitblt from fresh memdc %d\n", r);
    h.dumpAscii();
    DeleteDC(m);
}
