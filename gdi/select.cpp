// Objects seen from outside: their types, selecting them into surfaces, deleting them and
// describing them.
#include "gdi/bitmap.h"
#include "gdi/brush.h"
#include "gdi/dclock.h"
#include "gdi/font.h"
#include "gdi/handles.h"
#include "gdi/engine/pen.h"
#include "gdi/stock.h"

#include <cstring>

using namespace zefx::gdi;

namespace {

// Puts `obj` in `slot` and returns the handle it replaced.
template <class T>
HGDIOBJ Replace(SelRef<T> &slot, std::shared_ptr<T> obj) {
    HGDIOBJ old = slot.handle();
    slot = SelRef<T>(std::move(obj));
    return old;
}

HGDIOBJ SelectBitmap(Dc &dc, std::shared_ptr<Bitmap> bmp) {
    if (!dc.isMemory) return nullptr;
    if (bmp.get() == dc.st.bitmap.get()) return bmp->handle;
    if (!bmp->stock) {
        // A bitmap is drawn on through one surface at a time.
        const Object *expected = nullptr;
        if (!bmp->ownerDc.compare_exchange_strong(expected, &dc) && expected != &dc) return nullptr;
    }
    return Replace(dc.st.bitmap, std::move(bmp));
}

int BitmapGetObject(const Bitmap &b, int size, void *out) {
    if (!out) return sizeof(BITMAP);
    if (size < static_cast<int>(sizeof(BITMAP))) return 0;
    BITMAP bm{};
    bm.bmType = 0;
    bm.bmWidth = b.width;
    bm.bmHeight = b.height;
    bm.bmWidthBytes = b.widthBytes;
    bm.bmPlanes = 1;
    bm.bmBitsPixel = b.bitsPixel;
    bm.bmBits = b.dibSection ? b.bits : nullptr;
    std::memcpy(out, &bm, sizeof bm);
    return sizeof(BITMAP);
}

}  // namespace

extern "C" {

HGDIOBJ WINAPI GetStockObject(int i) {
    auto obj = StockObject(i);
    return obj ? obj->handle : nullptr;
}

DWORD WINAPI GetObjectType(HGDIOBJ h) {
    auto obj = HandleTable::instance().lookup(h);
    if (!obj) {
        SetError(ERROR_INVALID_HANDLE);
        return 0;
    }
    return obj->type;
}

HGDIOBJ WINAPI SelectObject(HDC hdc, HGDIOBJ h) {
    auto dc = Lookup<Dc>(hdc);
    auto obj = HandleTable::instance().lookup(h);
    if (!dc || !obj) {
        SetError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    if (obj->type == OBJ_REGION) {
        // A region becomes (a copy of) the clip region; the result is its type.
        int kind = SelectClipRgn(hdc, static_cast<HRGN>(h));
        return kind == ERROR ? HGDI_ERROR : reinterpret_cast<HGDIOBJ>(static_cast<intptr_t>(kind));
    }
    DcLock lock(*dc);
    switch (obj->type) {
    case OBJ_BITMAP: return SelectBitmap(*dc, std::static_pointer_cast<Bitmap>(obj));
    case OBJ_BRUSH: return Replace(dc->st.brush, std::static_pointer_cast<Brush>(obj));
    case OBJ_PEN: return Replace(dc->st.pen, std::static_pointer_cast<Pen>(obj));
    case OBJ_FONT: return Replace(dc->st.font, std::static_pointer_cast<Font>(obj));
    default: return nullptr;  // palettes go through SelectPalette; surfaces cannot be selected
    }
}

HGDIOBJ WINAPI GetCurrentObject(HDC hdc, UINT type) {
    auto dc = Lookup<Dc>(hdc);
    if (!dc) return nullptr;
    DcLock lock(*dc);
    switch (type) {
    case OBJ_BITMAP: return dc->st.bitmap.handle();
    case OBJ_BRUSH: return dc->st.brush.handle();
    case OBJ_PEN: return dc->st.pen.handle();
    case OBJ_FONT: return dc->st.font.handle();
    case OBJ_PAL: return dc->st.palette.handle();
    default: return nullptr;
    }
}

BOOL WINAPI DeleteObject(HGDIOBJ ho) {
    auto obj = HandleTable::instance().lookup(ho);
    if (!obj) {
        SetError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    if (obj->stock) return TRUE;  // stock objects stay
    if (obj->type == OBJ_DC || obj->type == OBJ_MEMDC) return DeleteDC(static_cast<HDC>(ho));
    if (obj->selections.load() > 0) {
        // Still selected: the object lives on until the last surface lets go of it.
        obj->deletePending.store(true);
        if (obj->selections.load() > 0) return TRUE;
    }
    HandleTable::instance().remove(ho);
    return TRUE;
}

int WINAPI GetObjectA(HANDLE h, int c, LPVOID pv) {
    auto obj = HandleTable::instance().lookup(h);
    if (!obj || c < 0) return 0;
    switch (obj->type) {
    case OBJ_BITMAP: return BitmapGetObject(static_cast<const Bitmap &>(*obj), c, pv);
    case OBJ_BRUSH: return BrushGetObject(static_cast<const Brush &>(*obj), c, pv);
    case OBJ_PEN: return PenGetObject(static_cast<const Pen &>(*obj), c, pv);
    case OBJ_FONT: return FontGetObject(static_cast<const Font &>(*obj), c, pv);
    case OBJ_PAL: {
        // A palette reports its number of entries.
        if (!pv) return sizeof(WORD);
        if (c < static_cast<int>(sizeof(WORD))) return 0;
        WORD n = static_cast<WORD>(static_cast<const Palette &>(*obj).entries.size());
        std::memcpy(pv, &n, sizeof n);
        return sizeof(WORD);
    }
    default: return 0;
    }
}

}  // extern "C"
