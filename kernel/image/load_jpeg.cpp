// JPEG files through libjpeg: grey, colour and CMYK pictures, baseline or progressive.
#include "kernel/image/loaders.h"

#include <csetjmp>
#include <jpeglib.h>
#include <jerror.h>

namespace zefx::image {
namespace {

struct ErrorManager {
    jpeg_error_mgr pub;
    std::jmp_buf jump;
    bool endOfFile;  // the data ran out: the reader padded the picture
};

ErrorManager &Errors(j_common_ptr info) { return *reinterpret_cast<ErrorManager *>(info->err); }
[[noreturn]] void OnError(j_common_ptr info) { std::longjmp(Errors(info).jump, 1); }
// Warnings are counted by the library, not printed; the one for a file that ends early is
// told apart from damaged data.
void OnMessage(j_common_ptr info, int level) {
    if (level < 0 && info->err->msg_code == JWRN_JPEG_EOF) Errors(info).endOfFile = true;
}
int32_t Damage(const ErrorManager &errors) {
    return errors.endOfFile ? EFX_ERR_FILE_TRUNCATED : EFX_ERR_FILE_CORRUPT;
}

// CMYK as JPEG writers store it (Adobe's, inverted): each ink value is how much of the
// channel remains.
uint32_t FromCmyk(const JSAMPLE *p, bool inverted) {
    uint32_t c = p[0], m = p[1], y = p[2], k = p[3];
    if (!inverted) c = 255 - c, m = 255 - m, y = 255 - y, k = 255 - k;
    return OverBlack((c * k + 127) / 255, (m * k + 127) / 255, (y * k + 127) / 255, 255);
}

// Only plain locals live across setjmp, so the jump skips no destructor; the row buffer
// belongs to the decompressor's own memory pool and goes with it.
int32_t Decode(FILE *file, KernelBitmap *pBitmap, int64_t maxPixels) {
    jpeg_decompress_struct info;
    ErrorManager errors;
    info.err = jpeg_std_error(&errors.pub);
    errors.pub.error_exit = OnError;
    errors.pub.emit_message = OnMessage;
    errors.endOfFile = false;
    if (setjmp(errors.jump)) {
        jpeg_destroy_decompress(&info);
        return Damage(errors);
    }
    jpeg_create_decompress(&info);
    jpeg_stdio_src(&info, file);
    jpeg_read_header(&info, TRUE);
    bool cmyk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
    bool inverted = cmyk && info.saw_Adobe_marker;
    int32_t allocated = AllocatePicture(pBitmap, info.image_width, info.image_height, maxPixels);
    if (allocated != EFX_SUCCESS) {
        jpeg_destroy_decompress(&info);
        return allocated;
    }
    info.out_color_space = cmyk ? JCS_CMYK : JCS_RGB;
    jpeg_start_decompress(&info);
    if (static_cast<int64_t>(info.output_width) != pBitmap->nWidth ||
        static_cast<int64_t>(info.output_height) != pBitmap->nHeight) {
        jpeg_destroy_decompress(&info);
        return EFX_ERR_FILE_CORRUPT;
    }
    const int channels = info.output_components;
    JSAMPARRAY buffer = (*info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&info), JPOOL_IMAGE,
                                                  info.output_width * static_cast<JDIMENSION>(channels), 1);
    while (info.output_scanline < info.output_height) {
        int32_t y = static_cast<int32_t>(info.output_scanline);
        if (jpeg_read_scanlines(&info, buffer, 1) != 1) break;
        uint32_t *row = Z_KrnBitmapRow(pBitmap, y);
        const JSAMPLE *p = buffer[0];
        for (int32_t x = 0; x < pBitmap->nWidth; x++, p += channels)
            row[x] = cmyk ? FromCmyk(p, inverted) : OverBlack(p[0], p[1], p[2], 255);
    }
    // A file that ends early is padded by the reader with a warning; so is damaged data.
    bool complete = info.output_scanline == info.output_height && errors.pub.num_warnings == 0;
    if (complete) jpeg_finish_decompress(&info);
    complete = complete && errors.pub.num_warnings == 0;
    jpeg_destroy_decompress(&info);
    return complete ? EFX_SUCCESS : Damage(errors);
}

}  // namespace

int32_t LoadJpeg(FILE *file, KernelBitmap *pBitmap, int64_t maxPixels) { return Decode(file, pBitmap, maxPixels); }

}  // namespace zefx::image
