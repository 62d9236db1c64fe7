/* zefx transitions as frames: the picture-level C API.
 *
 * A zefx_transition holds two pictures of one size and the options of one transition; it
 * hands out the frames of the transition between them, frame 0 showing FROM and the last
 * frame showing TO, in any order. Pictures are plain pixel buffers; no drawing-layer handle
 * appears here, so hosts and bindings need nothing else.
 *
 * Result codes are those of the effect entry (zefx/efx.h): EFX_SUCCESS (1) or a negative
 * value; zefx_result_message tells each in words.
 *
 * Threads: distinct objects may be used on distinct threads at the same time; one object is
 * used by one thread at a time (calls on one object are not synchronised with each other).
 * The catalog functions may be called from any thread at any time. */
#pragma once

#include <stddef.h>
#include <stdint.h>

#include <zefx/efx.h>

#ifdef __cplusplus
extern "C" {
#endif

/* ---- result codes of this API (beyond those of zefx/efx.h) ---- */
#define ZEFX_ERR_SIZE (-20)          /* a picture of the wrong size, or FROM and TO differ */
#define ZEFX_ERR_FRAME_RANGE (-21)   /* a frame index or position outside the transition */
#define ZEFX_ERR_NULL (-22)          /* a required pointer is null */
#define ZEFX_ERR_UNKNOWN_EFFECT (-23) /* no effect has this code (see zefx_effect_find) */
#define ZEFX_ERR_PICTURE (-24)       /* a picture's stride or pixel pointer cannot be right */

/* A picture in memory: 32-bit pixels 0xAARRGGBB (as uint32_t values, so B is the lowest
 * byte in memory on little-endian machines), rows top-down, `stride` bytes from one row to
 * the next (at least 4 * width). The caller owns the pixels. */
typedef struct zefx_picture {
    int32_t width, height, stride;
    uint32_t *pixels;
} zefx_picture;

/* The arguments of one transition, as the effect entry takes them. bar_color and color_key
 * are 0x00RRGGBB; rop is a ternary raster operation (SRCCOPY by default). */
typedef struct zefx_options {
    int32_t effect, step, passes, bar_width;
    uint32_t bar_color;
    int32_t color_key_on;
    uint32_t color_key;
    uint32_t rop;
} zefx_options;

/* effect 2000, step 8, passes 1, rop SRCCOPY, everything else 0. */
ZEFX_EXPORT void zefx_options_init(zefx_options *opts);

typedef struct zefx_transition zefx_transition;

/* A transition from FROM to TO. Both pictures are copied (the caller may free them at once)
 * and must have the same size (ZEFX_ERR_SIZE otherwise); the options are checked by the
 * effect entry's own rules (EFX_ERR_PARAMETER for a step below 1, a negative bar, passes
 * outside 0..64 (the multi-pass stipple has 64 cells), ...) and an unknown code is ZEFX_ERR_UNKNOWN_EFFECT. Making the object
 * draws nothing: it checks the pictures and options, copies the pictures and makes the
 * surfaces the transition is drawn on. Returns null on any failure, with the reason in
 * *error when error is not null (EFX_SUCCESS there on success). What only drawing can find
 * (EFX_ERR_RESOURCE when the effect cannot make the objects it draws with, or any other
 * failure the effect entry returns) is returned by the first call that draws:
 * zefx_transition_frame, zefx_transition_frame_at or zefx_transition_frame_count.
 *
 * Alpha: when either picture has a pixel whose alpha is not 0xFF, the alpha bytes make the
 * same transition as the colours (each frame's alpha is what the transition shows of the
 * two pictures' alpha planes; an edge bar is opaque). With a colour key, a keyed pixel of TO
 * shows FROM in colour and alpha alike; with a raster operation other than SRCCOPY, the
 * combined picture takes TO's alpha. A fully opaque pair gives frames of alpha 0xFF, and
 * the colours are the same in every case. */
ZEFX_EXPORT zefx_transition *zefx_transition_new(const zefx_picture *from, const zefx_picture *to,
                                                 const zefx_options *opts, int32_t *error);

/* The number of frames, at least 2: frame 0 shows FROM, the last one TO (or what the
 * transition leaves, for codes that draw nothing, a colour key or a raster operation).
 * The first call counts them by drawing the whole transition once on the calling thread,
 * unless the walk that serves frames has already reached the end, which tells the count;
 * later calls return the count kept. A negative result code when that drawing fails
 * (EFX_ERR_RESOURCE, or the effect entry's own failure; the next call tries again); 0 for
 * a null object. The object is not changed otherwise, but the call counts as a use of it
 * (one thread at a time). Taking the frames in increasing order never needs the count. */
ZEFX_EXPORT int32_t zefx_transition_frame_count(const zefx_transition *t);

/* The picture size both inputs had. */
ZEFX_EXPORT void zefx_transition_size(const zefx_transition *t, int32_t *width, int32_t *height);

/* Writes frame k into `out` (of the transition's size; only `width` pixels of each row are
 * written) and returns EFX_SUCCESS, or ZEFX_ERR_SIZE, ZEFX_ERR_NULL, ZEFX_ERR_PICTURE,
 * ZEFX_ERR_FRAME_RANGE for k below 0 or at the count or past it, EFX_ERR_RESOURCE when
 * memory, a thread or an object the effect draws with could not be had, or the effect
 * entry's own failure; `out` is untouched on failure, and the next call starts over.
 *
 * The count is not needed: before it is known, a k past the end is found when the walk
 * reaches the end (and the count is then known for free), so a pass may ask k = 0, 1, 2,
 * ... until ZEFX_ERR_FRAME_RANGE (frames 0 and 1 always exist).
 *
 * Cost: frames asked in increasing order (skipping is fine) continue one walk of the
 * transition, so a whole pass over the frames costs one walk plus one copy a frame. Asking
 * for the frame already shown, frame 0, or the last frame once the count is known costs
 * only the copy. Asking for an earlier frame than the last one asked restarts the walk
 * from the beginning and walks up to k. Between calls the walk waits on a thread of the
 * object's own (two for pictures with alpha), which ends with the walk, a restart or
 * zefx_transition_free. */
ZEFX_EXPORT int32_t zefx_transition_frame(zefx_transition *t, int32_t k, zefx_picture *out);

/* Frame round(t01 * (count - 1)) for t01 in [0, 1] (ZEFX_ERR_FRAME_RANGE otherwise, NaN
 * included); the first call counts the frames if zefx_transition_frame_count has not, and
 * returns that count's failure as zefx_transition_frame_count would. */
ZEFX_EXPORT int32_t zefx_transition_frame_at(zefx_transition *t, double t01, zefx_picture *out);

/* How far the transition had come at the frame written last, from 0 to 1, for a progress
 * display that does not need the count: the effect's own percent at that frame (spread over
 * the passes, each one an equal share); 0 for frame 0, before any frame and for a null
 * object, 1 for the last frame once the count is known. Frames asked in increasing order
 * never make it go back. */
ZEFX_EXPORT double zefx_transition_progress(const zefx_transition *t);

/* Releases the object and everything it holds; null is ignored. */
ZEFX_EXPORT void zefx_transition_free(zefx_transition *t);

/* The result code in words ("the step must be at least 1", ...); never null. */
ZEFX_EXPORT const char *zefx_result_message(int32_t result);

/* ---- threads ---- */

/* How many threads one large drawing call may use, the calling thread included: n <= 1 draws
 * on the calling thread alone (the default), n above 64 is taken as 64. Large copies,
 * stretches, scrolls and fills are then drawn in bands of rows, with exactly the pixels one
 * thread gives. Overrides the ZEFX_THREADS environment variable, which is read once, when a
 * large drawing call or one of these two functions first needs it. Applies to the whole
 * process. */
ZEFX_EXPORT void zefx_set_threads(int32_t n);
/* The number of threads a large drawing call uses now (1 or more). */
ZEFX_EXPORT int32_t zefx_threads(void);

/* ---- pixels as bytes ---- */

/* Reads `count` pixels stored as the bytes R, G, B, A (RGBA8888, as browsers, frei0r hosts
 * and most image libraries hold them; `rgba` need not be aligned) into 0xAARRGGBB values. */
ZEFX_EXPORT void zefx_pixels_from_rgba(const uint8_t *rgba, uint32_t *pixels, size_t count);
/* Turns `count` 0xAARRGGBB values into the bytes R, G, B, A where they stand. */
ZEFX_EXPORT void zefx_pixels_to_rgba_in_place(uint32_t *pixels, size_t count);

/* ---- the effect catalog ---- */

/* One effect code. Strings are the library's, valid for the life of the process. */
typedef struct zefx_effect_info {
    int32_t code;             /* the effect code */
    int32_t class_code;       /* the class's first code: 2000, 3000, ... (15000 for both reveals) */
    const char *class_name;   /* "strip and block wipes" */
    const char *class_motion; /* one sentence on what the class does */
    const char *family;       /* the code range it belongs to: "quarter wipes, upper digits" */
    const char *motion;       /* what this code does, in words */
    int32_t has_edge_bar;     /* 1 when bar_width and bar_color draw a bar at the moving edge */
    const char *routine;      /* the routine that draws it */
    const char *source;       /* the routine's source file, from the top of the tree */
    int32_t first, last;      /* the range of codes the routine serves */
    int32_t digits[4];        /* d3, d2, d1, d0 the routine receives, or -1 each when the code
                                 is not one of a family decoded by digits */
} zefx_effect_info;

/* The number of effect codes the library draws (each one a distinct transition). Codes no
 * routine's range holds run as the plain copy and are not counted; neither are the codes of
 * 15000 to 16999 the shaped reveals refuse (all but 15000-15035 and 16000-16035). */
ZEFX_EXPORT int32_t zefx_effect_count(void);
/* The index-th code in ascending order (0 <= index < count): EFX_SUCCESS and *info filled
 * in, or ZEFX_ERR_FRAME_RANGE / ZEFX_ERR_NULL. */
ZEFX_EXPORT int32_t zefx_effect_at(int32_t index, zefx_effect_info *info);
/* The record of `code` (0 is taken as 1000, as by the entry): EFX_SUCCESS, or
 * ZEFX_ERR_UNKNOWN_EFFECT for a code no routine draws (outside every range, or refused by
 * its range's routine), or ZEFX_ERR_NULL. The catalog is built on first use of any of these
 * three functions, once, whichever threads race to it. */
ZEFX_EXPORT int32_t zefx_effect_find(int32_t code, zefx_effect_info *info);

#ifdef __cplusplus
}
#endif
