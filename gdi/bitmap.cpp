// Bitmaps: creation, pixels and device-independent transfers.
#include "gdi/bitmap.h"

#include "gdi/dclock.h"
#include "gdi/handles.h"
#include "gdi/engine/raster/raster.h"

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <new>

#include <sys/mman.h>

namespace zefx::gdi {

namespace {

void FreePixels(uint8_t *p) { std::free(p); }

// Zeroed pixel memory: `storage` to free, `bits` where the pixels start.
struct PixelMemory {
    uint8_t *storage;
    uint8_t *bits;
};

// Large bitmaps sit on huge pages where the system offers them: the effects walk columns
// and blocks across whole frames, and with small pages every row of such a walk is a
// page-table miss. Huge pages alone would start every large bitmap at the same place in
// the caches' sets, so the source's and the destination's lines of a column copy would
// share sets, and an 8-pixel strip down half a 1920 x 1080 frame overflows them. So each
// large bitmap starts one cache line further into its first page than the one made before
// it, over kColours lines: the quarter wipe 2070 at step 8 between two 1920 x 1080 frames
// took 0.87 ms with both starting alike and 0.55 ms with them one line apart.
constexpr size_t kCacheLine = 64;
constexpr uint32_t kColours = 8;
std::atomic<uint32_t> nextColour{0};

PixelMemory AllocatePixels(size_t bytes) {
    constexpr size_t kHugePage = size_t{2} << 20;
    if (bytes < kHugePage) {
        auto *p = static_cast<uint8_t *>(std::calloc(bytes, 1));
        return {p, p};
    }
    const size_t offset = nextColour.fetch_add(1, std::memory_order_relaxed) % kColours * kCacheLine;
    size_t rounded = (bytes + offset + kHugePage - 1) / kHugePage * kHugePage;
    void *p = nullptr;
    if (posix_memalign(&p, kHugePage, rounded) != 0) return {nullptr, nullptr};
#ifdef MADV_HUGEPAGE
    madvise(p, rounded, MADV_HUGEPAGE);
#endif
    auto *bits = static_cast<uint8_t *>(p) + offset;
    std::memset(bits, 0, bytes);
    return {static_cast<uint8_t *>(p), bits};
}

}  // namespace

std::shared_ptr<Bitmap> MakeBitmap(int64_t width, int64_t height, int bitsPixel, bool dib, bool topDown) {
    if (width <= 0 || height <= 0 || width > INT32_MAX || height > INT32_MAX) return nullptr;
    uint64_t rowBytes = dib ? static_cast<uint64_t>(width) * 4 : DeviceRowBytes(width, bitsPixel);
    if (rowBytes > kMaxBitmapBytes || rowBytes * static_cast<uint64_t>(height) > kMaxBitmapBytes) return nullptr;
    auto b = std::make_shared<Bitmap>();
    size_t bytes = static_cast<size_t>(rowBytes * static_cast<uint64_t>(height));
    const PixelMemory memory = AllocatePixels(bytes);
    b->storage = {memory.storage, FreePixels};
    if (!b->storage) return nullptr;
    b->width = static_cast<int32_t>(width);
    b->height = static_cast<int32_t>(height);
    b->bitsPixel = static_cast<uint16_t>(bitsPixel);
    b->widthBytes = static_cast<int32_t>(rowBytes);
    b->bits = memory.bits;
    b->dibSection = dib;
    ptrdiff_t pitch = static_cast<ptrdiff_t>(rowBytes);
    if (topDown) {
        b->origin = b->bits;
        b->pitch = pitch;
    } else {
        b->origin = b->bits + (static_cast<ptrdiff_t>(height) - 1) * pitch;
        b->pitch = -pitch;
    }
    return b;
}

std::shared_ptr<Bitmap> DefaultBitmap() {
    static std::shared_ptr<Bitmap> bmp = [] {
        auto b = MakeBitmap(1, 1, 1, false, true);
        HandleTable::instance().addStock(b);
        return b;
    }();
    return bmp;
}

namespace {

HBITMAP Enter(std::shared_ptr<Bitmap> b) {
    if (!b) {
        SetError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    return Register<HBITMAP>(std::move(b));
}

// A pixel of a surface's bitmap, if the surface may draw or read there.
bool PixelReachable(const Dc &dc, int x, int y) {
    const Bitmap *b = dc.st.bitmap.get();
    if (!dc.isMemory || !b || x < 0 || y < 0 || x >= b->width || y >= b->height) return false;
    return !dc.st.clip || pixman_region32_contains_point(dc.st.clip->mut(), x, y, nullptr);
}

}  // namespace

}  // namespace zefx::gdi

using namespace zefx::gdi;

extern "C" {

HBITMAP WINAPI CreateBitmap(int nWidth, int nHeight, UINT nPlanes, UINT nBitCount, const void *lpBits) {
    if (nPlanes != 1 || (nBitCount != 1 && nBitCount != 32)) {
        SetError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    int64_t w = std::abs(int64_t{nWidth}), h = std::abs(int64_t{nHeight});
    if (w == 0 || h == 0) return static_cast<HBITMAP>(DefaultBitmap()->handle);
    auto b = MakeBitmap(w, h, static_cast<int>(nBitCount), false, true);
    if (b && lpBits) std::memcpy(b->bits, lpBits, static_cast<size_t>(b->widthBytes) * static_cast<size_t>(b->height));
    return Enter(std::move(b));
}

HBITMAP WINAPI CreateCompatibleBitmap(HDC hdc, int cx, int cy) {
    auto dc = LookupOrFail<Dc>(hdc);
    if (!dc) return nullptr;
    int depth;
    {
        DcLock lock(*dc);
        depth = DcDepth(*dc);
    }
    int64_t w = std::abs(int64_t{cx}), h = std::abs(int64_t{cy});
    if (w == 0 || h == 0) return static_cast<HBITMAP>(DefaultBitmap()->handle);
    return Enter(MakeBitmap(w, h, depth, false, true));
}

HBITMAP WINAPI CreateDIBSection(HDC hdc, const BITMAPINFO *pbmi, UINT usage, void **ppvBits, HANDLE hSection,
                                DWORD offset) {
    (void)hdc;
    (void)offset;
    if (ppvBits) *ppvBits = nullptr;
    if (!pbmi || usage != DIB_RGB_COLORS || hSection) {
        SetError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    const BITMAPINFOHEADER &h = pbmi->bmiHeader;
    if (h.biSize < sizeof(BITMAPINFOHEADER) || h.biPlanes != 1 || h.biBitCount != 32 || h.biCompression != BI_RGB ||
        h.biWidth <= 0 || h.biHeight == 0) {
        SetError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    bool topDown = h.biHeight < 0;
    auto b = MakeBitmap(h.biWidth, std::abs(int64_t{h.biHeight}), 32, true, topDown);
    uint8_t *bits = b ? b->bits : nullptr;
    HBITMAP handle = Enter(std::move(b));
    if (handle && ppvBits) *ppvBits = bits;
    return handle;
}

COLORREF WINAPI GetPixel(HDC hdc, int x, int y) {
    auto dc = Lookup<Dc>(hdc);
    if (!dc) return CLR_INVALID;
    DcLock lock(*dc);
    if (!PixelReachable(*dc, x, y)) return CLR_INVALID;
    uint32_t word;
    LoadRow(*dc->st.bitmap.get(), y, x, 1, &word);
    return RgbToColor(PixelToRgb(word, dc->st.bitmap->mono()));
}

COLORREF WINAPI SetPixel(HDC hdc, int x, int y, COLORREF color) {
    auto dc = Lookup<Dc>(hdc);
    if (!dc) return CLR_INVALID;
    DcLock lock(*dc);
    Bitmap *b = dc->st.bitmap.get();
    if (!PixelReachable(*dc, x, y) || b->stock) return CLR_INVALID;
    uint32_t word = DcPixel(*dc, color);
    StoreRow(*b, y, x, 1, &word, nullptr);
    return RgbToColor(PixelToRgb(word, b->mono()));
}

BOOL WINAPI SetPixelV(HDC hdc, int x, int y, COLORREF color) { return SetPixel(hdc, x, y, color) != CLR_INVALID; }

int WINAPI GetDIBits(HDC hdc, HBITMAP hbm, UINT start, UINT cLines, LPVOID lpvBits, LPBITMAPINFO lpbmi, UINT usage) {
    auto dc = Lookup<Dc>(hdc);
    auto bmp = Lookup<Bitmap>(hbm);
    if (!dc || !bmp || !lpbmi || usage != DIB_RGB_COLORS) return 0;
    BITMAPINFOHEADER &h = lpbmi->bmiHeader;
    if (h.biSize < sizeof(BITMAPINFOHEADER)) return 0;
    if (!lpvBits) {
        // A query: describe the bitmap as a 32-bit bottom-up DIB.
        h.biWidth = bmp->width;
        h.biHeight = bmp->height;
        h.biPlanes = 1;
        h.biBitCount = 32;
        h.biCompression = BI_RGB;
        h.biSizeImage = static_cast<DWORD>(static_cast<uint64_t>(bmp->width) * 4 * static_cast<uint64_t>(bmp->height));
        return bmp->height;
    }
    if (h.biBitCount != 32 || h.biCompression != BI_RGB || h.biWidth <= 0 || h.biHeight == 0) return 0;
    bool topDown = h.biHeight < 0;
    int64_t dibHeight = std::min<int64_t>(std::abs(int64_t{h.biHeight}), bmp->height);
    int64_t width = std::min<int64_t>(h.biWidth, bmp->width);
    int64_t first = start, count = std::min<int64_t>(cLines, std::max<int64_t>(0, dibHeight - first));
    auto *out = static_cast<uint8_t *>(lpvBits);
    for (int64_t i = 0; i < count; i++) {
        int64_t line = first + i;                           // DIB scan line, counted from its first row
        int64_t y = topDown ? line : dibHeight - 1 - line;  // bitmap row
        auto *dst = reinterpret_cast<uint32_t *>(out + i * int64_t{h.biWidth} * 4);
        LoadRow(*bmp, static_cast<int32_t>(y), 0, static_cast<int32_t>(width), dst);
        const bool mono = bmp->mono();
        for (int64_t x = 0; x < width; x++) dst[x] = PixelToRgb(dst[x], mono);
    }
    return static_cast<int>(count);
}

int WINAPI SetDIBits(HDC hdc, HBITMAP hbm, UINT start, UINT cLines, const void *lpBits, const BITMAPINFO *lpbmi,
                     UINT ColorUse) {
    (void)hdc;  // the surface only matters for palette colours
    auto bmp = Lookup<Bitmap>(hbm);
    if (!bmp || !lpBits || !lpbmi || ColorUse != DIB_RGB_COLORS || bmp->stock) return 0;
    const BITMAPINFOHEADER &h = lpbmi->bmiHeader;
    if (h.biSize < sizeof(BITMAPINFOHEADER) || h.biBitCount != 32 || h.biCompression != BI_RGB || h.biWidth <= 0 ||
        h.biHeight == 0)
        return 0;
    bool topDown = h.biHeight < 0;
    int64_t dibHeight = std::min<int64_t>(std::abs(int64_t{h.biHeight}), bmp->height);
    int64_t width = std::min<int64_t>(h.biWidth, bmp->width);
    int64_t first = start, count = std::min<int64_t>(cLines, std::max<int64_t>(0, dibHeight - first));
    auto *in = static_cast<const uint8_t *>(lpBits);
    std::vector<uint32_t> row(static_cast<size_t>(width));
    for (int64_t i = 0; i < count; i++) {
        int64_t line = first + i;
        int64_t y = topDown ? line : dibHeight - 1 - line;
        std::memcpy(row.data(), in + i * int64_t{h.biWidth} * 4, static_cast<size_t>(width) * 4);
        if (bmp->mono())
            for (uint32_t &v : row) v = RgbToPixel(v, true);
        StoreRow(*bmp, static_cast<int32_t>(y), 0, static_cast<int32_t>(width), row.data(), nullptr);
    }
    return static_cast<int>(count);
}

}  // extern "C"
