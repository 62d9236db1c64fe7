// Surfaces: making and deleting them, saving and restoring their state, their attributes
// and their capabilities.
#include "gdi/bitmap.h"
#include "gdi/dclock.h"
#include "gdi/handles.h"
#include "gdi/engine/raster/raster.h"
#include "gdi/stock.h"

#include <cstring>
#include <strings.h>

using namespace zefx::gdi;

namespace {

// A display surface stands for a 1920x1080 32-bit screen.
constexpr int kDisplayWidth = 1920;
constexpr int kDisplayHeight = 1080;

HDC MakeDc(bool memory) {
    auto dc = std::make_shared<Dc>(memory);
    if (memory) dc->st.bitmap = SelRef<Bitmap>(DefaultBitmap());
    dc->st.brush = SelRef<Brush>(Stock<Brush>(WHITE_BRUSH));
    dc->st.pen = SelRef<Pen>(Stock<Pen>(BLACK_PEN));
    dc->st.font = SelRef<Font>(Stock<Font>(SYSTEM_FONT));
    dc->st.palette = SelRef<Palette>(Stock<Palette>(DEFAULT_PALETTE));
    return Register<HDC>(std::move(dc));
}

// Runs `change` on a valid surface under its lock; `bad` is the result for a bad handle.
template <class R, class F>
R WithDc(HDC hdc, R bad, F &&change) {
    auto dc = LookupOrFail<Dc>(hdc);
    if (!dc) return bad;
    DcLock lock(*dc);
    return change(*dc);
}

template <class T>
T Exchange(T &slot, T value) {
    T old = slot;
    slot = value;
    return old;
}

}  // namespace

extern "C" {

HDC WINAPI CreateCompatibleDC(HDC hdc) {
    if (hdc && !Lookup<Dc>(hdc)) {
        SetError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    return MakeDc(true);
}

HDC WINAPI CreateDCA(LPCSTR pwszDriver, LPCSTR pwszDevice, LPCSTR pszPort, const void *pdm) {
    (void)pwszDevice;
    (void)pszPort;
    (void)pdm;
    if (!pwszDriver || strcasecmp(pwszDriver, "DISPLAY") != 0) {
        SetError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    return MakeDc(false);
}

BOOL WINAPI DeleteDC(HDC hdc) {
    auto dc = Lookup<Dc>(hdc);
    if (!dc) return FALSE;
    DcState state;
    std::vector<DcState> saved;
    {
        // Selected objects are let go at once, so a bitmap can move to another surface.
        DcLock lock(*dc);
        std::swap(state, dc->st);
        std::swap(saved, dc->saved);
    }
    BOOL removed = HandleTable::instance().remove(hdc) ? TRUE : FALSE;
    // A call that found the surface before its handle went may hold its lock without a
    // reference (a pinned transfer): wait for it before the last reference goes.
    DcLock wait(*dc);
    return removed;
}

int WINAPI SaveDC(HDC hdc) {
    return WithDc(hdc, 0, [](Dc &dc) {
        dc.saved.push_back(dc.st);
        return static_cast<int>(dc.saved.size());
    });
}

BOOL WINAPI RestoreDC(HDC hdc, int nSavedDC) {
    return WithDc(hdc, FALSE, [&](Dc &dc) -> BOOL {
        int64_t depth = static_cast<int64_t>(dc.saved.size());
        int64_t level = nSavedDC > 0 ? nSavedDC : depth + nSavedDC + 1;  // -1 is the last saved
        if (nSavedDC == 0 || level < 1 || level > depth) return FALSE;
        dc.st = dc.saved[static_cast<size_t>(level - 1)];
        dc.saved.resize(static_cast<size_t>(level - 1));
        return TRUE;
    });
}

int WINAPI GetDeviceCaps(HDC hdc, int index) {
    return WithDc(hdc, 0, [&](Dc &) {
        switch (index) {
        case DRIVERVERSION: return 0x4000;
        case TECHNOLOGY: return DT_RASDISPLAY;
        case HORZSIZE: return kDisplayWidth * 254 / 960;   // millimetres at 96 dots an inch
        case VERTSIZE: return kDisplayHeight * 254 / 960;
        case HORZRES: return kDisplayWidth;
        case VERTRES: return kDisplayHeight;
        case BITSPIXEL: return 32;  // the screen's depth, as the platform reports for memory surfaces too
        case PLANES: return 1;
        case NUMBRUSHES:
        case NUMPENS:
        case NUMCOLORS: return -1;
        case NUMFONTS: return 0;
        case RASTERCAPS: return RC_BITBLT | RC_BITMAP64 | RC_DI_BITMAP | RC_DIBTODEV | RC_STRETCHBLT | RC_STRETCHDIB;
        case LOGPIXELSX:
        case LOGPIXELSY: return 96;
        case SIZEPALETTE:
        case NUMRESERVED: return 0;
        case COLORRES: return 24;
        default: return 0;
        }
    });
}

COLORREF WINAPI SetTextColor(HDC hdc, COLORREF color) {
    return WithDc(hdc, CLR_INVALID, [&](Dc &dc) { return Exchange(dc.st.textColor, color); });
}
COLORREF WINAPI GetTextColor(HDC hdc) {
    return WithDc(hdc, CLR_INVALID, [](Dc &dc) { return dc.st.textColor; });
}
COLORREF WINAPI SetBkColor(HDC hdc, COLORREF color) {
    return WithDc(hdc, CLR_INVALID, [&](Dc &dc) { return Exchange(dc.st.bkColor, color); });
}
COLORREF WINAPI GetBkColor(HDC hdc) {
    return WithDc(hdc, CLR_INVALID, [](Dc &dc) { return dc.st.bkColor; });
}

int WINAPI SetBkMode(HDC hdc, int mode) {
    if (mode != TRANSPARENT && mode != OPAQUE) {
        SetError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    return WithDc(hdc, 0, [&](Dc &dc) { return Exchange(dc.st.bkMode, mode); });
}
int WINAPI GetBkMode(HDC hdc) {
    return WithDc(hdc, 0, [](Dc &dc) { return dc.st.bkMode; });
}

int WINAPI SetStretchBltMode(HDC hdc, int mode) {
    if (mode < BLACKONWHITE || mode > HALFTONE) {
        SetError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    return WithDc(hdc, 0, [&](Dc &dc) { return Exchange(dc.st.stretchMode, mode); });
}
int WINAPI GetStretchBltMode(HDC hdc) {
    return WithDc(hdc, 0, [](Dc &dc) { return dc.st.stretchMode; });
}

int WINAPI SetPolyFillMode(HDC hdc, int mode) {
    if (mode != ALTERNATE && mode != WINDING) {
        SetError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    return WithDc(hdc, 0, [&](Dc &dc) { return Exchange(dc.st.polyFillMode, mode); });
}
int WINAPI GetPolyFillMode(HDC hdc) {
    return WithDc(hdc, 0, [](Dc &dc) { return dc.st.polyFillMode; });
}

UINT WINAPI SetTextAlign(HDC hdc, UINT align) {
    return WithDc(hdc, static_cast<UINT>(GDI_ERROR), [&](Dc &dc) { return Exchange(dc.st.textAlign, align); });
}
UINT WINAPI GetTextAlign(HDC hdc) {
    return WithDc(hdc, static_cast<UINT>(GDI_ERROR), [](Dc &dc) { return dc.st.textAlign; });
}

int WINAPI SetROP2(HDC hdc, int rop2) {
    if (rop2 < R2_BLACK || rop2 > R2_WHITE) {
        SetError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    return WithDc(hdc, 0, [&](Dc &dc) { return Exchange(dc.st.rop2, rop2); });
}
int WINAPI GetROP2(HDC hdc) {
    return WithDc(hdc, 0, [](Dc &dc) { return dc.st.rop2; });
}

BOOL WINAPI SetBrushOrgEx(HDC hdc, int x, int y, LPPOINT lppt) {
    return WithDc(hdc, FALSE, [&](Dc &dc) {
        POINT old = Exchange(dc.st.brushOrg, POINT{x, y});
        if (lppt) *lppt = old;
        return TRUE;
    });
}
BOOL WINAPI GetBrushOrgEx(HDC hdc, LPPOINT lppt) {
    if (!lppt) return FALSE;
    return WithDc(hdc, FALSE, [&](Dc &dc) {
        *lppt = dc.st.brushOrg;
        return TRUE;
    });
}

}  // extern "C"
