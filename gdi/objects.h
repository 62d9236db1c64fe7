// The drawing layer's objects: what a handle refers to. Every object lives in the handle
// table (handles.h); surfaces hold counted references to the objects selected into them, so
// an object deleted while selected lives on until it is selected out.
#pragma once

#include <zefx/gdi.h>

#include "gdi/spinlock.h"

#include <pixman.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace zefx::gdi {

struct Object {
    explicit Object(DWORD objType) : type(objType) {}
    virtual ~Object() = default;
    Object(const Object &) = delete;
    Object &operator=(const Object &) = delete;

    const DWORD type;                     // OBJ_*
    HGDIOBJ handle = nullptr;             // set by the handle table
    bool stock = false;                   // stock objects are never deleted
    std::atomic<int> selections{0};       // surface slots (current and saved) holding it
    std::atomic<bool> deletePending{false};  // DeleteObject came while it was selected
    SpinLock lock;                        // guards mutable state (regions, surfaces)
};

// Pixel storage. Colour bitmaps hold 32-bit words 0x00RRGGBB; one-bit bitmaps pack rows
// leftmost pixel in the top bit, rows padded to 16 bits, 1 = white, 0 = black.
struct Bitmap : Object {
    Bitmap() : Object(OBJ_BITMAP) {}
    int32_t width = 0;
    int32_t height = 0;
    uint16_t bitsPixel = 32;        // 1 or 32
    int32_t widthBytes = 0;         // bytes per stored row
    uint8_t *origin = nullptr;      // first byte of the top row
    ptrdiff_t pitch = 0;            // bytes from one row to the next one below (negative bottom-up)
    uint8_t *bits = nullptr;        // lowest address of the pixels (what GetObject reports for DIBs)
    bool dibSection = false;
    std::unique_ptr<uint8_t[], void (*)(uint8_t *)> storage{nullptr, nullptr};
    std::atomic<const Object *> ownerDc{nullptr};  // the one surface it may be selected into

    bool mono() const { return bitsPixel == 1; }
    uint8_t *row(int32_t y) const { return origin + static_cast<ptrdiff_t>(y) * pitch; }
    uint32_t *row32(int32_t y) const { return reinterpret_cast<uint32_t *>(row(y)); }
};

struct Brush : Object {
    Brush() : Object(OBJ_BRUSH) {}
    UINT style = BS_SOLID;      // BS_SOLID, BS_NULL, BS_HATCHED, BS_PATTERN
    COLORREF color = 0;         // solid and hatch colour
    int hatch = 0;              // HS_* for BS_HATCHED
    // BS_PATTERN: the brush's own copy of the bitmap's pixels, row-major, top row first.
    int32_t patWidth = 0;
    int32_t patHeight = 0;
    bool patMono = false;                // mono: values 0 (black bit) or 1 (white bit)
    std::vector<uint32_t> patPixels;     // colour: 0x00RRGGBB
    HBITMAP patBitmap = nullptr;         // the handle given at creation (reported by GetObject)
};

struct Pen : Object {
    Pen() : Object(OBJ_PEN) {}
    UINT style = 0;  // PS_SOLID
    int32_t width = 0;
    COLORREF color = 0;
};

class FontFace;  // font_face.h: the installed face a logical font maps to, with its glyph cache

struct Font : Object {
    Font() : Object(OBJ_FONT) {}
    LOGFONTA lf{};  // as created: GetObjectA reports it unchanged
    // The face is found on first use, once, whichever thread gets there first.
    mutable std::once_flag faceOnce;
    mutable std::shared_ptr<const FontFace> face;
};

struct Palette : Object {
    Palette() : Object(OBJ_PAL) {}
    std::vector<uint32_t> entries;  // 0x00RRGGBB
};

// RAII pixman region with value semantics.
class Rgn {
public:
    Rgn() { pixman_region32_init(&r_); }
    explicit Rgn(const RECT &rc);
    Rgn(const Rgn &o) {
        pixman_region32_init(&r_);
        pixman_region32_copy(&r_, const_cast<pixman_region32_t *>(&o.r_));
    }
    Rgn &operator=(const Rgn &o) {
        if (this != &o) pixman_region32_copy(&r_, const_cast<pixman_region32_t *>(&o.r_));
        return *this;
    }
    ~Rgn() { pixman_region32_fini(&r_); }
    pixman_region32_t *get() { return &r_; }
    const pixman_region32_t *get() const { return &r_; }
    pixman_region32_t *mut() const { return const_cast<pixman_region32_t *>(&r_); }
    // Becomes the rectangle (empty when it is empty or inverted), without a temporary.
    void reset(const RECT &rc);
    // NULLREGION, SIMPLEREGION or COMPLEXREGION
    int kind() const;
    RECT extents() const;

private:
    pixman_region32_t r_;
};

struct Region : Object {
    Region() : Object(OBJ_REGION) {}
    Rgn rgn;
};

// A counted reference to a selected object: while any exists the object's `selections`
// is non-zero, and when the last one goes the object is freed if DeleteObject was pending.
template <class T>
class SelRef {
public:
    SelRef() = default;
    explicit SelRef(std::shared_ptr<T> p) : p_(std::move(p)) { acquire(); }
    SelRef(const SelRef &o) : p_(o.p_) { acquire(); }
    SelRef &operator=(const SelRef &o) {
        if (this != &o) {
            SelRef tmp(o);
            swap(tmp);
        }
        return *this;
    }
    SelRef(SelRef &&o) noexcept : p_(std::move(o.p_)) {}
    SelRef &operator=(SelRef &&o) noexcept {
        if (this != &o) {
            release();
            p_ = std::move(o.p_);
        }
        return *this;
    }
    ~SelRef() { release(); }
    void swap(SelRef &o) noexcept { p_.swap(o.p_); }
    T *get() const { return p_.get(); }
    T *operator->() const { return p_.get(); }
    explicit operator bool() const { return static_cast<bool>(p_); }
    HGDIOBJ handle() const { return p_ ? p_->handle : nullptr; }
    const std::shared_ptr<T> &shared() const { return p_; }

private:
    void acquire() {
        if (p_) p_->selections.fetch_add(1, std::memory_order_relaxed);
    }
    void release();
    std::shared_ptr<T> p_;
};

void ReleaseSelection(Object *obj);  // handles.cpp: drops a selection, frees a pending delete

template <class T>
void SelRef<T>::release() {
    if (p_) {
        ReleaseSelection(p_.get());
        p_.reset();
    }
}

// Every attribute and selected object of a surface: what SaveDC saves.
struct DcState {
    COLORREF textColor = RGB(0, 0, 0);
    COLORREF bkColor = RGB(255, 255, 255);
    int bkMode = OPAQUE;
    int stretchMode = BLACKONWHITE;
    int polyFillMode = ALTERNATE;
    int rop2 = R2_COPYPEN;
    UINT textAlign = TA_LEFT | TA_TOP | TA_NOUPDATECP;
    POINT brushOrg{0, 0};
    POINT currentPos{0, 0};
    SelRef<Bitmap> bitmap;
    SelRef<Brush> brush;
    SelRef<Pen> pen;
    SelRef<Font> font;
    SelRef<Palette> palette;
    std::optional<Rgn> clip;  // device coordinates; none = the whole surface
};

struct Dc : Object {
    explicit Dc(bool memory) : Object(memory ? OBJ_MEMDC : OBJ_DC), isMemory(memory) {}
    const bool isMemory;
    DcState st;
    std::vector<DcState> saved;

    // The pixels drawn on, or null (a display reference surface draws nowhere).
    Bitmap *surface() const { return isMemory ? st.bitmap.get() : nullptr; }
};

}  // namespace zefx::gdi
