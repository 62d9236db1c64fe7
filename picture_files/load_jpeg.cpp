// JPEG files through libjpeg: grey, colour and CMYK pictures, baseline or progressive, with
// the orientation of their EXIF block. A file libjpeg has to patch up (data that ends early,
// damaged entropy-coded data) is refused, not shown half grey.
#include "picture_files/loaders.h"

#include <csetjmp>
#include <jpeglib.h>
#include <jerror.h>

namespace zefx::image {
namespace {

struct ErrorManager {
    jpeg_error_mgr pub;
    std::jmp_buf jump;
    bool endOfFile;  // the data ran out: the reader padded the picture
    bool damaged;    // the reader warned about the picture's data
    char message[JMSG_LENGTH_MAX];  // libjpeg's words for the first fault
};

ErrorManager &Errors(j_common_ptr info) { return *reinterpret_cast<ErrorManager *>(info->err); }

void KeepMessage(j_common_ptr info) {
    ErrorManager &errors = Errors(info);
    if (errors.message[0] == '\0') errors.pub.format_message(info, errors.message);
}

[[noreturn]] void OnError(j_common_ptr info) {
    KeepMessage(info);
    std::longjmp(Errors(info).jump, 1);
}

// Warnings about what a file says of itself rather than about its pixels.
bool AboutMetadataOnly(int code) { return code == JWRN_JFIF_MAJOR || code == JWRN_ADOBE_XFORM || code == JWRN_BOGUS_ICC; }

// Warnings (level -1) are noted, not printed: every one about the pixels makes the picture
// one libjpeg guessed at. Trace messages (level 0 and up) are dropped.
void OnMessage(j_common_ptr info, int level) {
    if (level >= 0 || AboutMetadataOnly(info->err->msg_code)) return;
    ErrorManager &errors = Errors(info);
    errors.damaged = true;
    if (info->err->msg_code == JWRN_JPEG_EOF) errors.endOfFile = true;
    KeepMessage(info);
}

int32_t Damage(const ErrorManager &errors, KernelPictureInfo &picture) {
    NoteDetail(picture, errors.message);
    return errors.endOfFile ? EFX_ERR_FILE_TRUNCATED : EFX_ERR_FILE_CORRUPT;
}

// The orientation of the first APP1 block holding EXIF data.
int32_t ExifOrientation(const jpeg_decompress_struct &info) {
    static const unsigned char kExif[] = {'E', 'x', 'i', 'f', 0, 0};
    for (jpeg_saved_marker_ptr m = info.marker_list; m != nullptr; m = m->next)
        if (m->marker == JPEG_APP0 + 1 && m->data_length > sizeof kExif && std::memcmp(m->data, kExif, sizeof kExif) == 0)
            return Z_KrnExifOrientation(m->data, m->data_length);
    return 1;
}

// CMYK as JPEG writers store it (Adobe's, inverted): each ink value is how much of the
// channel remains.
uint32_t FromCmyk(const JSAMPLE *p, bool inverted) {
    uint32_t c = p[0], m = p[1], y = p[2], k = p[3];
    if (!inverted) c = 255 - c, m = 255 - m, y = 255 - y, k = 255 - k;
    return OverBlack((c * k + 127) / 255, (m * k + 127) / 255, (y * k + 127) / 255, 255);
}

// Only plain locals live across setjmp, so the jump skips no destructor; the row buffer
// and the saved markers belong to the decompressor's own memory pool and go with it.
int32_t Decode(FILE *file, KernelBitmap *pBitmap, const LoadRequest &request, KernelPictureInfo &picture) {
    jpeg_decompress_struct info;
    ErrorManager errors;
    info.err = jpeg_std_error(&errors.pub);
    errors.pub.error_exit = OnError;
    errors.pub.emit_message = OnMessage;
    errors.endOfFile = false;
    errors.damaged = false;
    errors.message[0] = '\0';
    if (setjmp(errors.jump)) {
        jpeg_destroy_decompress(&info);
        return Damage(errors, picture);
    }
    jpeg_create_decompress(&info);
    jpeg_stdio_src(&info, file);
    jpeg_save_markers(&info, JPEG_APP0 + 1, 0xFFFF);
    jpeg_read_header(&info, TRUE);
    picture.nOrientation = ExifOrientation(info);
    bool cmyk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
    bool inverted = cmyk && info.saw_Adobe_marker;
    int32_t allocated = AllocatePicture(pBitmap, info.image_width, info.image_height, request.maxPixels, picture);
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
    const uint32_t opaque = request.keepAlpha ? 0xFF000000u : 0;
    JSAMPARRAY buffer = (*info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&info), JPOOL_IMAGE,
                                                  info.output_width * static_cast<JDIMENSION>(channels), 1);
    while (info.output_scanline < info.output_height && !errors.damaged) {
        int32_t y = static_cast<int32_t>(info.output_scanline);
        if (jpeg_read_scanlines(&info, buffer, 1) != 1) break;
        uint32_t *row = Z_KrnBitmapRow(pBitmap, y);
        const JSAMPLE *p = buffer[0];
        for (int32_t x = 0; x < pBitmap->nWidth; x++, p += channels)
            row[x] = opaque | (cmyk ? FromCmyk(p, inverted) : OverBlack(p[0], p[1], p[2], 255));
    }
    bool complete = info.output_scanline == info.output_height && !errors.damaged;
    if (complete) jpeg_finish_decompress(&info);  // reads to the end marker, which may warn too
    complete = complete && !errors.damaged;
    jpeg_destroy_decompress(&info);
    return complete ? EFX_SUCCESS : Damage(errors, picture);
}

}  // namespace

int32_t LoadJpeg(FILE *file, KernelBitmap *pBitmap, const LoadRequest &request, KernelPictureInfo &info) {
    return Decode(file, pBitmap, request, info);
}

}  // namespace zefx::image
