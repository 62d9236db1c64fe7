// Every result code of the effect entry and of the picture-level API in words.
#include <zefx/transition.h>

// Turns a result code into a fixed English text for the caller to show. Every branch returns a
// string literal, so the pointer is never null, needs no freeing and does not change between
// calls. A value without a case of its own gets the default text, so a new code needs a case here.
extern "C" ZEFX_EXPORT const char *zefx_result_message(int32_t result) {
    switch (result) {
    case EFX_SUCCESS:
        return "success";
    // Also covers a run ended because a report's frame could not be copied, since kFrameNotKept
    // has this value.
    case EFX_ERR_RESOURCE:
        return "memory, a drawing object or a thread could not be had";
    case EFX_ERR_NO_BITMAP:
        return "a surface has no bitmap to draw on";
    case EFX_ERR_PARAMETER:
        return "the effect refused its arguments (a step below 1, a negative bar width, passes outside 0 to 64, "
               "a pass beyond the passes, ...)";
    case EFX_ERR_NOT_BUILT:
        return "this build of the library leaves the feature out (text, or reading and writing picture files)";
    case ZEFX_ERR_SIZE:
        return "a picture has a side below 1 or more pixels than a surface holds, or FROM and TO differ in size, "
               "or the output is not the transition's size";
    case ZEFX_ERR_FRAME_RANGE:
        return "the frame index or position lies outside the transition";
    case ZEFX_ERR_NULL:
        return "a required pointer is null";
    case ZEFX_ERR_UNKNOWN_EFFECT:
        return "no effect has this code";
    case ZEFX_ERR_PICTURE:
        return "a picture has no pixels, or its stride is below 4 bytes a pixel of its width or not a multiple of 4";
    default:
        return "an unknown result code";
    }
}
