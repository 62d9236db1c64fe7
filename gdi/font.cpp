// Logical fonts: making them, describing them and the metrics of the face they map to.
#include "gdi/font.h"

#include "gdi/dclock.h"
#include "gdi/handles.h"
#include "gdi/stock.h"

#include <algorithm>
#include <cstring>

namespace zefx::gdi {

int FontGetObject(const Font &font, int size, void *out) {
    constexpr int kSize = static_cast<int>(sizeof(LOGFONTA));
    if (!out) return kSize;
    if (size <= 0) return 0;
    // A short buffer gets the first bytes of the record, as on the platform.
    int n = std::min(size, kSize);
    std::memcpy(out, &font.lf, static_cast<size_t>(n));
    return n;
}

const FontFace *FaceOf(const Font &font) {
    std::call_once(font.faceOnce, [&font] { font.face = FontFace::Find(font.lf); });
    return font.face.get();
}

std::shared_ptr<const Font> SelectedFont(Dc &dc) {
    {
        DcLock lock(dc);
        if (dc.st.font) return dc.st.font.shared();
    }
    return Stock<Font>(SYSTEM_FONT);
}

TEXTMETRICA FontMetrics(const Font &font, const FontFace &face) {
    TEXTMETRICA tm = face.metrics();
    tm.tmItalic = font.lf.lfItalic ? 255 : 0;
    tm.tmUnderlined = font.lf.lfUnderline ? 255 : 0;
    tm.tmStruckOut = font.lf.lfStrikeOut ? 255 : 0;
    return tm;
}

}  // namespace zefx::gdi

using namespace zefx::gdi;

extern "C" {

HFONT WINAPI CreateFontIndirectA(const LOGFONTA *lplf) {
    if (!lplf) {
        SetError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    auto font = std::make_shared<Font>();
    font->lf = *lplf;
    // The face name is kept NUL-terminated whatever the caller left in the last byte.
    font->lf.lfFaceName[LF_FACESIZE - 1] = '\0';
    return Register<HFONT>(std::move(font));
}

HFONT WINAPI CreateFontA(int cHeight, int cWidth, int cEscapement, int cOrientation, int cWeight, DWORD bItalic,
                         DWORD bUnderline, DWORD bStrikeOut, DWORD iCharSet, DWORD iOutPrecision, DWORD iClipPrecision,
                         DWORD iQuality, DWORD iPitchAndFamily, LPCSTR pszFaceName) {
    LOGFONTA lf{};
    lf.lfHeight = cHeight;
    lf.lfWidth = cWidth;
    lf.lfEscapement = cEscapement;
    lf.lfOrientation = cOrientation;
    lf.lfWeight = cWeight;
    lf.lfItalic = static_cast<BYTE>(bItalic);
    lf.lfUnderline = static_cast<BYTE>(bUnderline);
    lf.lfStrikeOut = static_cast<BYTE>(bStrikeOut);
    lf.lfCharSet = static_cast<BYTE>(iCharSet);
    lf.lfOutPrecision = static_cast<BYTE>(iOutPrecision);
    lf.lfClipPrecision = static_cast<BYTE>(iClipPrecision);
    lf.lfQuality = static_cast<BYTE>(iQuality);
    lf.lfPitchAndFamily = static_cast<BYTE>(iPitchAndFamily);
    if (pszFaceName) std::strncpy(lf.lfFaceName, pszFaceName, LF_FACESIZE - 1);
    return CreateFontIndirectA(&lf);
}

BOOL WINAPI GetTextMetricsA(HDC hdc, LPTEXTMETRICA lptm) {
    auto dc = LookupOrFail<Dc>(hdc);
    if (!dc) return FALSE;
    if (!lptm) {
        SetError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    auto font = SelectedFont(*dc);
    const FontFace *face = FaceOf(*font);
    if (!face) return FALSE;
    *lptm = FontMetrics(*font, *face);
    return TRUE;
}

int WINAPI GetTextFaceA(HDC hdc, int c, LPSTR lpName) {
    auto dc = LookupOrFail<Dc>(hdc);
    if (!dc) return 0;
    auto font = SelectedFont(*dc);
    // Stock fonts keep the platform's names; other fonts report the face they really use.
    std::string name;
    if (font->stock) {
        name.assign(font->lf.lfFaceName, strnlen(font->lf.lfFaceName, LF_FACESIZE));
    } else if (const FontFace *face = FaceOf(*font)) {
        name = face->family();
    }
    if (!lpName) return static_cast<int>(name.size()) + 1;
    if (c <= 0) {
        SetError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    size_t n = std::min(name.size(), static_cast<size_t>(c) - 1);
    std::memcpy(lpName, name.data(), n);
    lpName[n] = '\0';
    return static_cast<int>(n);
}

}  // extern "C"
