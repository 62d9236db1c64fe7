#include "tools/cli/decode.h"

#include "tools/cli/error.h"

#include <zefx/image.h>

#include <webp/decode.h>
#include <webp/demux.h>

namespace zefx::cli {

namespace {

std::string Refusal(VP8StatusCode status) {
    switch (status) {
    case VP8_STATUS_NOT_ENOUGH_DATA: return "corrupt WebP: the file ends before its picture does";
    case VP8_STATUS_UNSUPPORTED_FEATURE: return "unsupported WebP: a variant of the format that is not read";
    case VP8_STATUS_OUT_OF_MEMORY: return "out of memory";
    default: return "corrupt WebP: the data is damaged";
    }
}

// The orientation of the file's EXIF chunk, 1 without one.
int32_t ExifOrientation(std::span<const uint8_t> data) {
    WebPData whole = {data.data(), data.size()};
    WebPDemuxer *demuxer = WebPDemux(&whole);
    if (demuxer == nullptr) return 1;
    int32_t orientation = 1;
    WebPChunkIterator chunk;
    if ((WebPDemuxGetI(demuxer, WEBP_FF_FORMAT_FLAGS) & EXIF_FLAG) != 0 && WebPDemuxGetChunk(demuxer, "EXIF", 1, &chunk)) {
        orientation = Z_KrnExifOrientation(chunk.chunk.bytes, chunk.chunk.size);
        WebPDemuxReleaseChunkIterator(&chunk);
    }
    WebPDemuxDelete(demuxer);
    return orientation;
}

}  // namespace

Picture DecodeWebp(std::span<const uint8_t> data, int64_t maxPixels) {
    WebPDecoderConfig config;
    if (!WebPInitDecoderConfig(&config)) throw Error("the WebP decoder does not match its header");
    VP8StatusCode status = WebPGetFeatures(data.data(), data.size(), &config.input);
    if (status != VP8_STATUS_OK) throw Error(Refusal(status));
    if (config.input.has_animation) throw Error("an animated WebP cannot be a picture to reveal");
    CheckPictureSize(config.input.width, config.input.height, maxPixels);
    KernelBitmap bitmap;
    if (Z_KrnAllocateBitmap(&bitmap, config.input.width, config.input.height, KRN_ALLOC_MEMORY) != EFX_SUCCESS)
        throw Error("out of memory");
    // BGRA bytes are the little-endian 0xAARRGGBB words of a bitmap, decoded in place.
    config.output.colorspace = MODE_BGRA;
    config.output.is_external_memory = 1;
    config.output.u.RGBA.rgba = static_cast<uint8_t *>(bitmap.pBits);
    config.output.u.RGBA.stride = bitmap.nBytesPerLine;
    config.output.u.RGBA.size = bitmap.uBytes;
    status = WebPDecode(data.data(), data.size(), &config);
    WebPFreeDecBuffer(&config.output);
    int32_t turned = status == VP8_STATUS_OK ? Z_KrnOrientBitmap(&bitmap, ExifOrientation(data)) : EFX_SUCCESS;
    if (status != VP8_STATUS_OK || turned != EFX_SUCCESS) {
        Z_KrnFreeBitmap(&bitmap);
        throw Error(status != VP8_STATUS_OK ? Refusal(status) : "out of memory");
    }
    return TakeBitmap(bitmap, config.input.has_alpha != 0);
}

}  // namespace zefx::cli
