// The surface attributes a 3D text call changes, and the check of the handles it is given.
#pragma once

#include <zefx/platform.h>

namespace zefx::text {

inline bool IsSurface(HDC hdc) {
    if (hdc == nullptr) return false;
    const DWORD type = GetObjectType(hdc);
    return type == OBJ_DC || type == OBJ_MEMDC;
}

inline bool IsFont(HFONT font) { return font != nullptr && GetObjectType(font) == OBJ_FONT; }

// Keeps the surface's font, text colour, background mode and text alignment, and puts
// them back when it goes out of scope, on every path.
class SavedTextState {
public:
    explicit SavedTextState(HDC hdc)
        : hdc_(hdc), font_(GetCurrentObject(hdc, OBJ_FONT)), colour_(GetTextColor(hdc)), mode_(GetBkMode(hdc)),
          align_(GetTextAlign(hdc)) {}
    ~SavedTextState() {
        SelectObject(hdc_, font_);
        SetTextColor(hdc_, colour_);
        SetBkMode(hdc_, mode_);
        SetTextAlign(hdc_, align_);
    }
    SavedTextState(const SavedTextState &) = delete;
    SavedTextState &operator=(const SavedTextState &) = delete;

private:
    HDC hdc_;
    HGDIOBJ font_;
    COLORREF colour_;
    int mode_;
    UINT align_;
};

// A font this call made, deleted when it goes out of scope (after it has been selected out).
class OwnedFont {
public:
    explicit OwnedFont(HFONT font) : font_(font) {}
    ~OwnedFont() {
        if (font_ != nullptr) DeleteObject(font_);
    }
    OwnedFont(const OwnedFont &) = delete;
    OwnedFont &operator=(const OwnedFont &) = delete;
    HFONT get() const { return font_; }

private:
    HFONT font_;
};

}  // namespace zefx::text
