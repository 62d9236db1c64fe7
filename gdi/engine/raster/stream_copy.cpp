// The streaming copy: 16-byte stores that bypass the cache (SSE2, on every x86-64), four to
// a destination line.
#include "gdi/engine/raster/stream_copy.h"

#include <atomic>
#include <cstdio>
#include <cstring>
#include <string>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__unix__) || defined(__APPLE__)
#include <unistd.h>
#endif

namespace zefx::gdi {
namespace {

constexpr int64_t kUnknownCacheBytes = int64_t{32} << 20;

// The size of the highest cache level the kernel lists for the first processor ("32768K"),
// or 0. Preferred to sysconf: in a virtual machine the C library may report the host's whole
// cache across all its dies, several times what one core can use.
int64_t CacheBytesFromSysfs() {
    int bestLevel = 0;
    int64_t bestBytes = 0;
    for (int index = 0; index < 16; index++) {
        const std::string dir = "/sys/devices/system/cpu/cpu0/cache/index" + std::to_string(index) + "/";
        int level = 0;
        long long amount = 0;
        char unit = 0;
        FILE *f = std::fopen((dir + "level").c_str(), "r");
        if (!f) break;
        const bool haveLevel = std::fscanf(f, "%d", &level) == 1;
        std::fclose(f);
        f = std::fopen((dir + "size").c_str(), "r");
        if (!f) continue;
        const int got = std::fscanf(f, "%lld%c", &amount, &unit);
        std::fclose(f);
        if (!haveLevel || got < 1 || amount <= 0 || level <= bestLevel) continue;
        const int64_t scale = unit == 'K' ? 1024 : unit == 'M' ? 1024 * 1024 : unit == 'G' ? int64_t{1} << 30 : 1;
        bestLevel = level;
        bestBytes = amount * scale;
    }
    return bestBytes;
}

int64_t LastLevelCacheBytes() {
    if (const int64_t listed = CacheBytesFromSysfs(); listed > 0) return listed;
#if defined(_SC_LEVEL3_CACHE_SIZE)
    if (const long l3 = sysconf(_SC_LEVEL3_CACHE_SIZE); l3 > 0) return l3;
#endif
#if defined(_SC_LEVEL2_CACHE_SIZE)
    if (const long l2 = sysconf(_SC_LEVEL2_CACHE_SIZE); l2 > 0) return l2;
#endif
    return kUnknownCacheBytes;
}

std::atomic<int64_t> &Minimum() {
    static std::atomic<int64_t> bytes{LastLevelCacheBytes()};
    return bytes;
}

std::atomic<int64_t> streamed{0};

}  // namespace

int64_t StreamingCopyMinimumBytes() { return Minimum().load(std::memory_order_relaxed); }
void SetStreamingCopyMinimumBytes(int64_t bytes) { Minimum().store(bytes, std::memory_order_relaxed); }

int64_t StreamedCalls() { return streamed.load(std::memory_order_relaxed); }
void CountStreamedCall() { streamed.fetch_add(1, std::memory_order_relaxed); }

void StreamBytes(uint8_t *d, const uint8_t *s, size_t n) {
#if defined(__SSE2__)
    // Only whole destination lines are streamed: a line written partly around the cache and
    // partly through it, or streamed in part, costs several times a plain store (measured: a
    // 4K frame in 24-pixel boxes copied 20x slower). The partial lines at the ends go plainly.
    size_t head = (64 - (reinterpret_cast<uintptr_t>(d) & 63)) & 63;
    if (head >= n) return static_cast<void>(std::memcpy(d, s, n));
    std::memcpy(d, s, head);
    d += head, s += head, n -= head;
    size_t i = 0;
    for (; i + 64 <= n; i += 64) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i *>(s + i));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i *>(s + i + 16));
        const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i *>(s + i + 32));
        const __m128i e = _mm_loadu_si128(reinterpret_cast<const __m128i *>(s + i + 48));
        _mm_stream_si128(reinterpret_cast<__m128i *>(d + i), a);
        _mm_stream_si128(reinterpret_cast<__m128i *>(d + i + 16), b);
        _mm_stream_si128(reinterpret_cast<__m128i *>(d + i + 32), c);
        _mm_stream_si128(reinterpret_cast<__m128i *>(d + i + 48), e);
    }
    std::memcpy(d + i, s + i, n - i);
#else
    std::memcpy(d, s, n);
#endif
}

void StreamFence() {
#if defined(__SSE2__)
    _mm_sfence();
#endif
}

}  // namespace zefx::gdi
