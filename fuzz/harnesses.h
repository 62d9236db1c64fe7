// The bytes-to-calls harness of every fuzz target. Each returns the first fault the input
// showed (a crash, a hang or a sanitizer report shows by itself), or an empty string.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace zefx::fuzz {

std::string RunEffectFuzz(const uint8_t *data, size_t size);
std::string RunFillsFuzz(const uint8_t *data, size_t size);
std::string RunText3dFuzz(const uint8_t *data, size_t size);
std::string RunShapesFuzz(const uint8_t *data, size_t size);
std::string RunPaintFuzz(const uint8_t *data, size_t size);
std::string RunGdiFuzz(const uint8_t *data, size_t size);
std::string RunImageFuzz(const uint8_t *data, size_t size);
std::string RunWebpFuzz(const uint8_t *data, size_t size);

// Makes the one-time allocations of the libraries underneath (fontconfig's configuration,
// FreeType's faces) before the first input, so that they are not taken for its leaks.
void WarmUp();


}  // namespace zefx::fuzz

// The libFuzzer entry of one target, compiled only into the fuzzer programs.
#if defined(ZEFX_FUZZ_TARGET)
#include <cstdio>
#include <cstdlib>
#define ZEFX_FUZZ_ENTRY(harness)                                                     \
    extern "C" int LLVMFuzzerInitialize(int *, char ***) {                           \
        zefx::fuzz::WarmUp();                                                        \
        return 0;                                                                    \
    }                                                                                \
    extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {        \
        const std::string fault = harness(data, size);                               \
        if (!fault.empty()) {                                                        \
            std::fprintf(stderr, "zefx fuzz fault: %s\n", fault.c_str());            \
            std::abort();                                                            \
        }                                                                            \
        return 0;                                                                    \
    }
#else
#define ZEFX_FUZZ_ENTRY(harness)
#endif
