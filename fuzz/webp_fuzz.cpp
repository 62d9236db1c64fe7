// WebP pictures as the zefx command reads them. The input is the file itself.
#include "fuzz_world.h"
#include "harnesses.h"

#include "tools/cli/decode.h"
#include "tools/cli/error.h"

namespace zefx::fuzz {

std::string RunWebpFuzz(const uint8_t *data, size_t size) {
    Faults faults;
    constexpr int64_t kMaxPixels = 256 * 256;
    try {
        const zefx::cli::Picture picture = zefx::cli::DecodeWebp({data, size}, kMaxPixels);
        faults.check(picture.width > 0 && picture.height > 0 &&
                         int64_t{picture.width} * picture.height <= kMaxPixels &&
                         picture.pixels.size() == static_cast<size_t>(picture.width) * picture.height,
                     "DecodeWebp returned a picture of the wrong size");
        bool opaque = true;
        for (uint32_t p : picture.pixels) opaque = opaque && (p >> 24) == 0xFF;
        faults.check(picture.hasAlpha || opaque, "DecodeWebp left an opaque picture with pixels not marked opaque");
    } catch (const zefx::cli::Error &) {
        // A clear refusal is the right answer to a bad file.
    }
    return faults.first();
}

}  // namespace zefx::fuzz

ZEFX_FUZZ_ENTRY(zefx::fuzz::RunWebpFuzz)
