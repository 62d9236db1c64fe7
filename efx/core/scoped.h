// Owners for the drawing objects a call makes for itself and for the surface state it
// changes: each releases or puts back what it holds when it goes out of scope, so every
// return path, early or late, leaves the caller's surfaces and the object count as they
// were. Written against the platform's drawing API alone, so it builds in the Windows DLL.
#pragma once

#include <zefx/platform.h>

#include <cstdint>
#include <type_traits>
#include <utility>

namespace zefx {

// How an owner lets go of what it holds: a surface made with CreateCompatibleDC or CreateDC
// goes with DeleteDC, every other object with DeleteObject.
inline void DeleteHandle(HDC dc) { DeleteDC(dc); }
template <typename Handle>
void DeleteHandle(Handle h) {
    DeleteObject(h);
}

// A pen, brush, bitmap, region, font, palette or surface, deleted when the owner goes out of
// scope. An object must no longer be selected into any surface by then, and a surface must
// have had what was selected into it selected back: declare the owner before the Selected
// guard that selects it, so the guard goes first.
template <typename Handle>
class Owned {
public:
    Owned() = default;
    explicit Owned(Handle h) : h_(h) {}
    Owned(Owned &&other) noexcept : h_(other.Release()) {}
    Owned &operator=(Owned &&other) noexcept {
        if (this != &other) Reset(other.Release());
        return *this;
    }
    Owned(const Owned &) = delete;
    Owned &operator=(const Owned &) = delete;
    ~Owned() { Reset(); }

    // Deletes what was held and takes h.
    void Reset(Handle h = nullptr) {
        if (h_ != nullptr) DeleteHandle(h_);
        h_ = h;
    }
    // Hands the object to the caller, who deletes it from now on.
    Handle Release() { return std::exchange(h_, nullptr); }
    Handle get() const { return h_; }
    explicit operator bool() const { return h_ != nullptr; }

private:
    Handle h_ = nullptr;
};

using OwnedObject = Owned<HGDIOBJ>;
using OwnedBrush = Owned<HBRUSH>;
using OwnedPen = Owned<HPEN>;
using OwnedBitmap = Owned<HBITMAP>;
using OwnedRegion = Owned<HRGN>;
using OwnedFont = Owned<HFONT>;
using OwnedPalette = Owned<HPALETTE>;
using OwnedDC = Owned<HDC>;

// Selects an object into a surface and the one it replaced back when it goes out of scope.
// A selection that failed (no object replaced) is not undone.
class Selected {
public:
    Selected() = default;
    Selected(HDC dc, HGDIOBJ h) { Select(dc, h); }
    Selected(const Selected &) = delete;
    Selected &operator=(const Selected &) = delete;
    ~Selected() { Undo(); }

    // Puts back what an earlier selection replaced, then selects h into dc.
    void Select(HDC dc, HGDIOBJ h) {
        Undo();
        dc_ = dc;
        old_ = SelectObject(dc, h);
    }
    // Selects h in place of the object selected now, on the same surface; the object the
    // first selection replaced is still the one put back.
    void Switch(HGDIOBJ h) {
        if (old_ != nullptr) SelectObject(dc_, h);
    }
    // Puts back the object the selection replaced, now rather than at the end of the scope.
    void Undo() {
        if (old_ != nullptr) SelectObject(dc_, old_);
        old_ = nullptr;
    }
    bool ok() const { return old_ != nullptr; }

private:
    HDC dc_ = nullptr;
    HGDIOBJ old_ = nullptr;
};

// Selects a palette into a surface, and the one it replaced back (with the same
// background flag) when it goes out of scope.
class SelectedPalette {
public:
    SelectedPalette() = default;
    SelectedPalette(HDC dc, HPALETTE palette, BOOL background) { Select(dc, palette, background); }
    SelectedPalette(const SelectedPalette &) = delete;
    SelectedPalette &operator=(const SelectedPalette &) = delete;
    ~SelectedPalette() { Undo(); }

    void Select(HDC dc, HPALETTE palette, BOOL background) {
        Undo();
        dc_ = dc;
        background_ = background;
        old_ = SelectPalette(dc, palette, background);
    }
    void Undo() {
        if (old_ != nullptr) SelectPalette(dc_, old_, background_);
        old_ = nullptr;
    }
    // The palette the selection replaced; null when it failed.
    HPALETTE previous() const { return old_; }

private:
    HDC dc_ = nullptr;
    HPALETTE old_ = nullptr;
    BOOL background_ = FALSE;
};

// Sets one attribute of a surface through its setter (SetBkMode, SetBkColor, SetTextColor,
// SetTextAlign, SetPolyFillMode, SetROP2, SetStretchBltMode...), which answers the value it
// replaced, and sets that value back when it goes out of scope:
//   KeptAttribute mode(hdc, SetBkMode, TRANSPARENT);
template <typename Value>
class KeptAttribute {
public:
    using Setter = Value(WINAPI *)(HDC, Value);
    KeptAttribute(HDC dc, Setter set, std::type_identity_t<Value> value) : dc_(dc), set_(set), old_(set(dc, value)) {}
    KeptAttribute(const KeptAttribute &) = delete;
    KeptAttribute &operator=(const KeptAttribute &) = delete;
    ~KeptAttribute() { set_(dc_, old_); }

private:
    HDC dc_;
    Setter set_;
    Value old_;
};

// Keeps the surface's font, text colour, background mode and text alignment as they are
// now, and puts them back when it goes out of scope, however the text drawing changed them.
class SavedTextState {
public:
    explicit SavedTextState(HDC dc)
        : dc_(dc), font_(GetCurrentObject(dc, OBJ_FONT)), colour_(GetTextColor(dc)), mode_(GetBkMode(dc)),
          align_(GetTextAlign(dc)) {}
    SavedTextState(const SavedTextState &) = delete;
    SavedTextState &operator=(const SavedTextState &) = delete;
    ~SavedTextState() {
        SelectObject(dc_, font_);
        SetTextColor(dc_, colour_);
        SetBkMode(dc_, mode_);
        SetTextAlign(dc_, align_);
    }

private:
    HDC dc_;
    HGDIOBJ font_;
    COLORREF colour_;
    int mode_;
    UINT align_;
};

// Saves the whole state of a surface (attributes, selections, clip) and restores it when it
// goes out of scope. A save that failed restores nothing: check ok() before changing what
// could then not be put back.
class SavedState {
public:
    explicit SavedState(HDC dc) : dc_(dc), saved_(SaveDC(dc)) {}
    SavedState(const SavedState &) = delete;
    SavedState &operator=(const SavedState &) = delete;
    ~SavedState() {
        if (saved_ != 0) RestoreDC(dc_, saved_);
    }
    bool ok() const { return saved_ != 0; }

private:
    HDC dc_;
    int saved_;
};

// A memory surface with a bitmap of its own selected into it, all released when it goes
// out of scope: the bitmap is selected out, then deleted, then the surface.
class ScratchSurface {
public:
    enum class Depth {
        kLike,  // the format of the bitmap selected into the surface it is made like
        kMono,  // one bit a pixel
        kTrue,  // a 32-bit top-down DIB section whose pixels bits() gives
    };
    ScratchSurface() = default;
    ScratchSurface(const ScratchSurface &) = delete;
    ScratchSurface &operator=(const ScratchSurface &) = delete;
    ~ScratchSurface() { Release(); }

    // A width x height surface compatible with `like`. False, with nothing made, when the
    // size is not positive or does not fit 32 bits, or an object cannot be made.
    bool Make(HDC like, int64_t width, int64_t height, Depth depth) {
        Release();
        if (width <= 0 || height <= 0 || width > INT32_MAX || height > INT32_MAX) return false;
        const auto w = static_cast<int>(width), h = static_cast<int>(height);
        dc_.Reset(CreateCompatibleDC(like));
        if (!dc_) return false;
        bitmap_.Reset(MakeBitmap(like, w, h, depth));
        if (!bitmap_) {
            Release();
            return false;
        }
        selection_.Select(dc_.get(), bitmap_.get());
        return true;
    }
    void Release() {
        selection_.Undo();
        bitmap_.Reset();
        dc_.Reset();
        bits_ = nullptr;
    }
    HDC dc() const { return dc_.get(); }
    // The pixels of a kTrue surface, row by row from the top; call GdiFlush before
    // writing them after drawing on the surface.
    uint32_t *bits() const { return static_cast<uint32_t *>(bits_); }

private:
    HBITMAP MakeBitmap(HDC like, int w, int h, Depth depth) {
        if (depth == Depth::kMono) return CreateBitmap(w, h, 1, 1, nullptr);
        if (depth == Depth::kLike) return CreateCompatibleBitmap(like, w, h);
        BITMAPINFO bi{};
        bi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        bi.bmiHeader.biWidth = w;
        bi.bmiHeader.biHeight = -h;  // top-down
        bi.bmiHeader.biPlanes = 1;
        bi.bmiHeader.biBitCount = 32;
        bi.bmiHeader.biCompression = BI_RGB;
        HBITMAP dib = CreateDIBSection(like, &bi, DIB_RGB_COLORS, &bits_, nullptr, 0);
        if (dib != nullptr && bits_ == nullptr) {
            DeleteObject(dib);
            return nullptr;
        }
        return dib;
    }

    // Destroyed in reverse order: the selection is undone before the bitmap goes, and the
    // bitmap before the surface.
    OwnedDC dc_;
    OwnedBitmap bitmap_;
    Selected selection_;
    void *bits_ = nullptr;
};

}  // namespace zefx
