// Small picture files made in memory for the reader tests: PNGs chunk by chunk (any colour
// type, tRNS and eXIf chunks), JPEGs with an APP1 EXIF block, and the EXIF blocks
// themselves, made by libexif.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zefx::test {

using Bytes = std::vector<uint8_t>;

// An EXIF block ("Exif\0\0" and the TIFF structure) whose first directory holds only the
// orientation, in Intel or Motorola byte order.
Bytes ExifWithOrientation(int orientation, bool bigEndian = false);
// The TIFF structure alone, as PNG's eXIf and WebP's EXIF chunks hold it.
Bytes TiffPart(const Bytes &exif);

struct PngChunk {
    std::string type;
    Bytes data;
};
// An 8-bit PNG of the given colour type (0 grey, 2 RGB, 3 palette, 4 grey + alpha, 6 RGBA)
// from its unfiltered rows of samples, with extra chunks before and after the pixel data.
Bytes Png(uint32_t width, uint32_t height, int colourType, const Bytes &samples, const std::vector<PngChunk> &before = {},
          const std::vector<PngChunk> &after = {});
// A grey PNG whose header claims width x height and whose pixel data is one empty chunk.
Bytes PngClaiming(uint32_t width, uint32_t height);

// A JPEG at full quality without colour subsampling from 0xRRGGBB pixels, with the EXIF
// block (when not empty) as its APP1 marker.
Bytes Jpeg(int width, int height, const std::vector<uint32_t> &rgb, const Bytes &exif = {});

}  // namespace zefx::test
