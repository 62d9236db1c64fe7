/* One transition on drawing surfaces, step by step: Z_EfxEffectBlt reveals the source
 * surface over the destination, reporting its progress to the calling thread's status
 * callback, which here saves the destination as a frame at every report.
 *
 *   surface_transition OUT_DIR      writes OUT_DIR/frame-000.ppm, frame-001.ppm, ...
 *
 * It shows how to make 32-bit surfaces whose pixels the program can read (a memory DC with
 * a top-down DIB section selected into it), that Z_EfxEffectBlt returns EFX_SUCCESS (1, not
 * 0) when it completes, and how a callback stops a transition early. */
#include <zefx/efx.h>
#include <zefx/gdi.h>
#include <zefx/kernel.h>

#include <stdio.h>
#include <string.h>

enum { kWidth = 320, kHeight = 180 };

typedef struct Surface {
    HDC dc;
    HBITMAP bitmap;
    HGDIOBJ previous; /* the DC's own bitmap, put back before the DC is deleted */
    uint32_t *pixels; /* 0x00RRGGBB, rows top-down */
} Surface;

static int MakeSurface(Surface *s) {
    BITMAPINFO info;
    void *bits = NULL;
    memset(&info, 0, sizeof info);
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = kWidth;
    info.bmiHeader.biHeight = -kHeight; /* negative: the first row is the top one */
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    s->dc = CreateCompatibleDC(NULL);
    if (s->dc == NULL) return 0;
    s->bitmap = CreateDIBSection(s->dc, &info, DIB_RGB_COLORS, &bits, NULL, 0);
    if (s->bitmap == NULL) {
        DeleteDC(s->dc);
        return 0;
    }
    s->pixels = (uint32_t *)bits;
    s->previous = SelectObject(s->dc, s->bitmap);
    return 1;
}

static void FreeSurface(Surface *s) {
    SelectObject(s->dc, s->previous);
    DeleteObject(s->bitmap);
    DeleteDC(s->dc);
}

/* The old picture: drawn with brushes and a pen on the surface. */
static void DrawFrom(Surface *s) {
    RECT all = {0, 0, kWidth, kHeight};
    HBRUSH sky = CreateSolidBrush(RGB(40, 60, 120)), sun = CreateSolidBrush(RGB(250, 200, 60));
    HGDIOBJ oldBrush;
    FillRect(s->dc, &all, sky);
    oldBrush = SelectObject(s->dc, sun);
    Ellipse(s->dc, 200, 30, 280, 110);
    SelectObject(s->dc, oldBrush);
    DeleteObject(sun);
    DeleteObject(sky);
}

/* The new picture: written straight into the DIB section's pixels. */
static void DrawTo(Surface *s) {
    int x, y;
    GdiFlush(); /* finish drawing calls before touching the pixels */
    for (y = 0; y < kHeight; y++)
        for (x = 0; x < kWidth; x++)
            s->pixels[y * kWidth + x] = ((uint32_t)(x * 255 / (kWidth - 1)) << 16) | ((uint32_t)(y * 255 / (kHeight - 1)) << 8) | 0x60;
}

typedef struct Capture {
    const Surface *destination;
    const char *folder; /* null: save nothing */
    int frames;
    int stopAtPercent; /* > 100: never stop */
    int lastPercent;
} Capture;

static int SaveFrame(Capture *c) {
    char path[4096];
    FILE *f;
    int i;
    snprintf(path, sizeof path, "%s/frame-%03d.ppm", c->folder, c->frames);
    f = fopen(path, "wb");
    if (f == NULL) return 0;
    fprintf(f, "P6\n%d %d\n255\n", kWidth, kHeight);
    for (i = 0; i < kWidth * kHeight; i++) {
        uint32_t p = c->destination->pixels[i];
        unsigned char rgb[3] = {(unsigned char)(p >> 16), (unsigned char)(p >> 8), (unsigned char)p};
        fwrite(rgb, 1, 3, f);
    }
    c->frames++;
    return fclose(f) == 0;
}

/* Called by the transition after each step with the percent done. Returning 1 lets it go
 * on; any other value stops it, and Z_EfxEffectBlt returns that value. */
static int32_t WINAPI OnStatus(int32_t percent, void *userData) {
    Capture *c = (Capture *)userData;
    c->lastPercent = percent;
    if (percent >= c->stopAtPercent) return 0;
    if (c->folder == NULL) return 1;
    GdiFlush();
    return SaveFrame(c) ? 1 : -1;
}

int main(int argc, char **argv) {
    Surface from, to;
    Capture capture;
    int32_t result;
    int status = 1;
    if (argc != 2) {
        fprintf(stderr, "usage: surface_transition OUT_DIR\n");
        return 2;
    }
    if (!MakeSurface(&from)) return 1;
    if (!MakeSurface(&to)) {
        FreeSurface(&from);
        return 1;
    }
    DrawFrom(&from);
    DrawTo(&to);

    /* The left-to-right wipe, 8 pixels a step, 10 ms between steps, with a white bar
     * 4 pixels wide at its edge; one pass, no colour key, a plain copy. */
    memset(&capture, 0, sizeof capture);
    capture.destination = &from;
    capture.folder = argv[1];
    capture.stopAtPercent = 101;
    Z_KrnSetStatusCallback(OnStatus, &capture);
    result = Z_EfxEffectBlt(from.dc, 0, 0, kWidth, kHeight, to.dc, 0, 0, 2000, 8, 10, 1, 1, FALSE, 0, 4,
                            RGB(255, 255, 255), SRCCOPY);
    if (result != EFX_SUCCESS) {
        fprintf(stderr, "surface_transition: Z_EfxEffectBlt returned %d\n", (int)result);
        goto done;
    }
    /* The last report may come before the last drawing: keep the finished picture too. */
    GdiFlush();
    if (memcmp(from.pixels, to.pixels, sizeof(uint32_t) * kWidth * kHeight) != 0) {
        fprintf(stderr, "surface_transition: the finished surface does not show the new picture\n");
        goto done;
    }
    printf("wrote %d frames to %s; the last report was %d%%\n", capture.frames, capture.folder,
           (int)capture.lastPercent);

    /* The same again from the old picture, stopped by the callback halfway. */
    DrawFrom(&from);
    capture.stopAtPercent = 50;
    capture.folder = NULL; /* no frames this time */
    result = Z_EfxEffectBlt(from.dc, 0, 0, kWidth, kHeight, to.dc, 0, 0, 2000, 8, 0, 1, 1, FALSE, 0, 0, 0, SRCCOPY);
    printf("stopped at %d%%: Z_EfxEffectBlt returned %d\n", (int)capture.lastPercent, (int)result);
    status = result == 0 ? 0 : 1;

done:
    Z_KrnSetStatusCallback(NULL, NULL);
    FreeSurface(&to);
    FreeSurface(&from);
    return status;
}
