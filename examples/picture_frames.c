/* Two picture files to numbered PNG frames, with only the picture-level API
 * (zefx/transition.h) and libpng:
 *
 *   picture_frames FROM.png TO.png EFFECT OUT_DIR     writes OUT_DIR/frame-0000.png, ...
 *
 * The pictures must have one size. Every object is released on every path. */
#include <zefx/transition.h>

#include <png.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

/* Reads a PNG as 32-bit pixels 0xAARRGGBB: libpng's BGRA byte order is that word on a
 * little-endian machine. The caller frees picture->pixels. */
static int ReadPng(const char *path, zefx_picture *picture) {
    png_image image;
    memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path)) {
        fprintf(stderr, "picture_frames: %s: %s\n", path, image.message);
        return 0;
    }
    image.format = PNG_FORMAT_BGRA;
    picture->width = (int32_t)image.width;
    picture->height = (int32_t)image.height;
    picture->stride = (int32_t)PNG_IMAGE_ROW_STRIDE(image); /* in components: bytes, at 8 bits */
    picture->pixels = malloc(PNG_IMAGE_SIZE(image));
    if (picture->pixels == NULL || !png_image_finish_read(&image, NULL, picture->pixels, 0, NULL)) {
        fprintf(stderr, "picture_frames: %s: %s\n", path, picture->pixels ? image.message : "out of memory");
        png_image_free(&image);
        free(picture->pixels);
        picture->pixels = NULL;
        return 0;
    }
    return 1;
}

static int WritePng(const char *path, const zefx_picture *picture) {
    png_image image;
    memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = (png_uint_32)picture->width;
    image.height = (png_uint_32)picture->height;
    image.format = PNG_FORMAT_BGRA;
    if (!png_image_write_to_file(&image, path, 0, picture->pixels, picture->stride, NULL)) {
        fprintf(stderr, "picture_frames: %s: %s\n", path, image.message);
        return 0;
    }
    return 1;
}

int main(int argc, char **argv) {
    zefx_picture from = {0}, to = {0}, frame = {0};
    zefx_options options;
    zefx_transition *transition = NULL;
    int32_t result = EFX_SUCCESS, k;
    int status = 1;
    if (argc != 5) {
        fprintf(stderr, "usage: picture_frames FROM.png TO.png EFFECT OUT_DIR\n");
        return 2;
    }
    if (!ReadPng(argv[1], &from) || !ReadPng(argv[2], &to)) goto done;

    zefx_options_init(&options); /* effect 2000, step 8, one pass, SRCCOPY */
    options.effect = atoi(argv[3]);
    transition = zefx_transition_new(&from, &to, &options, &result);
    if (transition == NULL) {
        fprintf(stderr, "picture_frames: %s\n", zefx_result_message(result));
        goto done;
    }
    /* The pictures were copied: they could be freed here already. */
    frame = from;
    frame.pixels = malloc((size_t)frame.stride * (size_t)frame.height);
    if (frame.pixels == NULL) goto done;

    /* In order, each frame continues the same walk of the transition, and the frame past the
     * end is refused: the count is never needed (frames 0 and 1 always exist). */
    for (k = 0;; k++) {
        char path[4096];
        result = zefx_transition_frame(transition, k, &frame);
        if (result == ZEFX_ERR_FRAME_RANGE && k >= 2) break;
        if (result != EFX_SUCCESS) {
            fprintf(stderr, "picture_frames: frame %d: %s\n", (int)k, zefx_result_message(result));
            goto done;
        }
        snprintf(path, sizeof path, "%s/frame-%04d.png", argv[4], (int)k);
        if (!WritePng(path, &frame)) goto done;
    }
    printf("wrote %d frames of %dx%d to %s\n", (int)k, (int)from.width, (int)from.height, argv[4]);
    status = 0;

done:
    zefx_transition_free(transition);
    free(frame.pixels);
    free(to.pixels);
    free(from.pixels);
    return status;
}
