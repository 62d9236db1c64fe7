/* Frames of a transition at any moment, in any order, with zefx_transition_frame_at: what a
 * video editor asks when the user drags the playhead.
 *
 *   frames_at OUT_DIR      writes OUT_DIR/at-0.750.ppm, at-0.100.ppm, ... (binary PPM)
 *
 * The two pictures are made in memory; the transition is a circle reveal (15001). */
#include <zefx/transition.h>

#include <stdio.h>
#include <stdlib.h>

enum { kWidth = 256, kHeight = 144 };

static int WritePpm(const char *path, const zefx_picture *p) {
    FILE *f = fopen(path, "wb");
    int32_t x, y;
    if (f == NULL) return 0;
    fprintf(f, "P6\n%d %d\n255\n", (int)p->width, (int)p->height);
    for (y = 0; y < p->height; y++) {
        const uint32_t *row = (const uint32_t *)((const unsigned char *)p->pixels + (size_t)y * (size_t)p->stride);
        for (x = 0; x < p->width; x++) {
            unsigned char rgb[3] = {(unsigned char)(row[x] >> 16), (unsigned char)(row[x] >> 8), (unsigned char)row[x]};
            fwrite(rgb, 1, 3, f);
        }
    }
    return fclose(f) == 0;
}

int main(int argc, char **argv) {
    /* Playhead positions, from 0 (FROM) to 1 (TO), in the order a user might ask them. */
    static const double kPositions[] = {0.75, 0.1, 1.0, 0.5, 0.0, 0.25};
    const size_t kCount = sizeof kPositions / sizeof kPositions[0];
    uint32_t *from = malloc(sizeof(uint32_t) * kWidth * kHeight), *to = malloc(sizeof(uint32_t) * kWidth * kHeight),
             *out = malloc(sizeof(uint32_t) * kWidth * kHeight);
    zefx_picture fromPicture = {kWidth, kHeight, kWidth * 4, from}, toPicture = {kWidth, kHeight, kWidth * 4, to},
                 frame = {kWidth, kHeight, kWidth * 4, out};
    zefx_options options;
    zefx_transition *transition = NULL;
    int32_t result = EFX_SUCCESS;
    int status = 1, i;
    size_t n;
    if (argc != 2) {
        fprintf(stderr, "usage: frames_at OUT_DIR\n");
        goto done;
    }
    if (from == NULL || to == NULL || out == NULL) goto done;
    for (i = 0; i < kWidth * kHeight; i++) {
        int x = i % kWidth, y = i / kWidth;
        from[i] = 0xFF000000u | (uint32_t)(y * 255 / (kHeight - 1)) << 8 | 0x40; /* opaque: alpha 0xFF */
        to[i] = 0xFF000000u | (uint32_t)(x * 255 / (kWidth - 1)) << 16 | 0x2020;
    }

    zefx_options_init(&options);
    options.effect = 15001;
    options.step = 4;
    transition = zefx_transition_new(&fromPicture, &toPicture, &options, &result);
    if (transition == NULL) {
        fprintf(stderr, "frames_at: %s\n", zefx_result_message(result));
        goto done;
    }
    for (n = 0; n < kCount; n++) {
        char path[4096];
        /* Frame round(t * (count - 1)): going back restarts the walk, so a host that moves
         * back and forth should keep the frames it will show again. */
        result = zefx_transition_frame_at(transition, kPositions[n], &frame);
        if (result != EFX_SUCCESS) {
            fprintf(stderr, "frames_at: at %.3f: %s\n", kPositions[n], zefx_result_message(result));
            goto done;
        }
        snprintf(path, sizeof path, "%s/at-%.3f.ppm", argv[1], kPositions[n]);
        if (!WritePpm(path, &frame)) goto done;
    }
    /* Positions outside [0, 1] are refused with a result code, never clamped silently. */
    result = zefx_transition_frame_at(transition, 1.5, &frame);
    printf("wrote %d frames of %d; at 1.5: %s\n", (int)kCount, (int)zefx_transition_frame_count(transition),
           zefx_result_message(result));
    status = result == ZEFX_ERR_FRAME_RANGE ? 0 : 1;

done:
    zefx_transition_free(transition);
    free(out);
    free(to);
    free(from);
    return status;
}
