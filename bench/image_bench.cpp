// Reading a phone photograph: decoding a 4000 x 3000 JPEG upright and as stored, and the
// turning on its own, to show what honouring the EXIF orientation costs beside the decode.
// Times are CPU time.
#include "picture_fixtures.h"

#include <zefx/image.h>
#include <zefx/kernel.h>

#include <benchmark/benchmark.h>

#include <jpeglib.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

constexpr int kW = 4000, kH = 3000;

// A photograph-like picture at quality 90 with the usual colour subsampling.
std::vector<unsigned char> Photo(int orientation) {
    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char *buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = kW;
    info.image_height = kH;
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 90, TRUE);
    jpeg_start_compress(&info, TRUE);
    const zefx::test::Bytes exif = zefx::test::ExifWithOrientation(orientation);
    jpeg_write_marker(&info, JPEG_APP0 + 1, exif.data(), static_cast<unsigned int>(exif.size()));
    std::vector<unsigned char> row(kW * 3);
    while (info.next_scanline < info.image_height) {
        const unsigned y = info.next_scanline;
        for (int x = 0; x < kW; x++) {
            row[3 * x] = static_cast<unsigned char>((x / 16 + y / 9) * 3);
            row[3 * x + 1] = static_cast<unsigned char>(x * y >> 10);
            row[3 * x + 2] = static_cast<unsigned char>((x ^ y) >> 3);
        }
        JSAMPROW r = row.data();
        jpeg_write_scanlines(&info, &r, 1);
    }
    jpeg_finish_compress(&info);
    std::vector<unsigned char> out(buffer, buffer + size);
    jpeg_destroy_compress(&info);
    std::free(buffer);
    return out;
}

void DecodePhoto(benchmark::State &state, int orientation, uint32_t flags) {
    const std::vector<unsigned char> file = Photo(orientation);
    for (auto _ : state) {
        KernelBitmap b;
        if (Z_KrnLoadPictureFromMemory(file.data(), file.size(), 0, flags, &b, nullptr) != EFX_SUCCESS)
            state.SkipWithError("the photograph was refused");
        Z_KrnFreeBitmap(&b);
    }
    state.SetItemsProcessed(state.iterations() * int64_t{kW} * kH);
}

void Turn(benchmark::State &state, int orientation) {
    KernelBitmap b;
    if (Z_KrnAllocateBitmap(&b, kW, kH, KRN_ALLOC_MEMORY) != EFX_SUCCESS) return state.SkipWithError("no memory");
    for (auto _ : state) {
        // Each turn gives a fresh bitmap; orientation 3 twice, or a quarter turn four times, is back where it began.
        if (Z_KrnOrientBitmap(&b, orientation) != EFX_SUCCESS) state.SkipWithError("the turn was refused");
        benchmark::DoNotOptimize(b.pBits);
    }
    Z_KrnFreeBitmap(&b);
    state.SetItemsProcessed(state.iterations() * int64_t{kW} * kH);
}

}  // namespace

BENCHMARK_CAPTURE(DecodePhoto, as_stored, 6, KRN_LOAD_AS_STORED)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DecodePhoto, upright_orientation_1, 1, 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DecodePhoto, upright_orientation_6, 6, 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Turn, mirror_2, 2)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Turn, half_turn_3, 3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Turn, quarter_turn_6, 6)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Turn, quarter_turn_8, 8)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
