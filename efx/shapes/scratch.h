// Scratch objects of the shape composition, each released (and its surface put back) when
// it goes out of scope, so that every return path leaves nothing behind.
#pragma once

#include "shapes/geometry.h"

#include <zefx/platform.h>

#include <cstdint>

namespace zefx::shapes {

// A memory surface with a bitmap of its own selected.
class ScratchSurface {
public:
    enum class Depth { kLike, kMono };
    ScratchSurface() = default;
    ScratchSurface(const ScratchSurface &) = delete;
    ScratchSurface &operator=(const ScratchSurface &) = delete;
    ~ScratchSurface() { Release(); }

    // A width x height surface compatible with `like`, its bitmap in the format of the
    // bitmap selected into `like` or one bit a pixel. False, with nothing made, when the
    // size is not positive or does not fit 32 bits, or an object cannot be made.
    bool Make(HDC like, int64_t width, int64_t height, Depth depth);
    void Release();
    HDC dc() const { return dc_; }

private:
    HDC dc_ = nullptr;
    HBITMAP bitmap_ = nullptr;
    HGDIOBJ old_ = nullptr;
};

// A pen, brush or other object deleted when it goes out of scope; it must not be
// selected anywhere by then.
class OwnedObject {
public:
    OwnedObject() = default;
    explicit OwnedObject(HGDIOBJ h) : h_(h) {}
    OwnedObject(const OwnedObject &) = delete;
    OwnedObject &operator=(const OwnedObject &) = delete;
    ~OwnedObject() {
        if (h_ != nullptr) DeleteObject(h_);
    }
    void Reset(HGDIOBJ h) {
        if (h_ != nullptr) DeleteObject(h_);
        h_ = h;
    }
    HGDIOBJ get() const { return h_; }
    explicit operator bool() const { return h_ != nullptr; }

private:
    HGDIOBJ h_ = nullptr;
};

}  // namespace zefx::shapes
