// The fuzzer's bytes read as a stream of arguments. Once the bytes run out every read gives
// zero, so any input, however short, is a complete sequence of calls.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

namespace zefx::fuzz {

class FuzzInput {
public:
    FuzzInput(const uint8_t *data, size_t size) : p_(data), n_(size) {}

    bool empty() const { return n_ == 0; }
    size_t remaining() const { return n_; }

    uint8_t u8() {
        if (n_ == 0) return 0;
        n_--;
        return *p_++;
    }
    uint16_t u16() { return static_cast<uint16_t>(u8() | (u8() << 8)); }
    uint32_t u32() { return u16() | (static_cast<uint32_t>(u16()) << 16); }
    int32_t i32() { return static_cast<int32_t>(u32()); }
    bool flag() { return (u8() & 1) != 0; }

    // A value in lo..hi (hi - lo below 2^32).
    int64_t range(int64_t lo, int64_t hi) {
        const uint64_t span = static_cast<uint64_t>(hi - lo) + 1;
        const uint64_t raw = span <= 0x100 ? u8() : span <= 0x10000 ? u16() : u32();
        return lo + static_cast<int64_t>(raw % span);
    }

    // A 32-bit value that is mostly small but often sits at or near the ends of the range,
    // where sums and products of coordinates overflow.
    int32_t coord(int32_t smallLo = -8, int32_t smallHi = 72) {
        switch (u8() % 8) {
        case 0: return i32();
        case 1: return INT32_MAX - static_cast<int32_t>(u8() % 4);
        case 2: return INT32_MIN + static_cast<int32_t>(u8() % 4);
        case 3: return (u8() & 1 ? 1 : -1) * (int32_t{1} << (u8() % 31));
        default: return static_cast<int32_t>(range(smallLo, smallHi));
        }
    }

    // Up to maxLen bytes; no terminating zero inside (the caller adds one).
    std::string bytes(size_t maxLen) {
        size_t len = static_cast<size_t>(range(0, static_cast<int64_t>(maxLen)));
        if (len > n_) len = n_;
        std::string s(reinterpret_cast<const char *>(p_), len);
        p_ += len;
        n_ -= len;
        return s;
    }

    void fill(void *out, size_t len) {
        const size_t have = len < n_ ? len : n_;
        std::memcpy(out, p_, have);
        std::memset(static_cast<uint8_t *>(out) + have, 0, len - have);
        p_ += have;
        n_ -= have;
    }

private:
    const uint8_t *p_;
    size_t n_;
};

}  // namespace zefx::fuzz
