// Picture files in a build without libpng and libjpeg (the WebAssembly one, where the
// browser decodes pictures): every call fails with EFX_ERR_NOT_BUILT and leaves the record
// empty, as the readers do on any failure.
#include <zefx/image.h>

#include <cstring>

extern "C" {

int32_t Z_KrnLoadBitmap(const char *, KernelBitmap *pBitmap) {
    if (pBitmap == nullptr) return EFX_ERR_PARAMETER;
    std::memset(pBitmap, 0, sizeof *pBitmap);
    return EFX_ERR_NOT_BUILT;
}

int32_t Z_KrnLoadBitmapFromMemory(const void *, size_t, uint32_t, KernelBitmap *pBitmap) {
    if (pBitmap == nullptr) return EFX_ERR_PARAMETER;
    std::memset(pBitmap, 0, sizeof *pBitmap);
    return EFX_ERR_NOT_BUILT;
}

int32_t Z_KrnSaveBitmapPng(const char *, const KernelBitmap *) { return EFX_ERR_NOT_BUILT; }

}  // extern "C"
