// Z_EfxDraw3dShape: the shadow, the outer bevel, the shape with its fill and border, the
// background through the open parts of the fill and the inner bevel, composed in that
// order on an off-screen copy of the destination area that lands with one copy.
#include <zefx/shapes.h>

#include "core/maskcopy.h"
#include "core/scoped.h"
#include "effects/context.h"
#include "shapes/bevel_corners.h"
#include "shapes/layout.h"
#include "shapes/outline.h"
#include "shapes/palette.h"
#include "shapes/silhouette.h"
#include "shapes/tile.h"

namespace zefx::shapes {
namespace {

constexpr int kBorderPenStyles[EFX_BORDER_LAST + 1] = {PS_NULL,    PS_INSIDEFRAME, PS_DASH,
                                                      PS_DOT,     PS_DASHDOT,     PS_DASHDOTDOT};
constexpr DWORD kClearBrushCells = 0x000A0329;  // D and not P
constexpr DWORD kPaintBrushCells = 0x00FA0089;  // D or P
constexpr COLORREF kBlack = RGB(0, 0, 0), kWhite = RGB(255, 255, 255);

bool IsSurface(HDC hdc) {
    if (hdc == nullptr) return false;
    DWORD type = GetObjectType(hdc);
    return type == OBJ_DC || type == OBJ_MEMDC;
}

bool IsRegion(const void *p) {
    return p != nullptr && GetObjectType(static_cast<HGDIOBJ>(const_cast<void *>(p))) == OBJ_REGION;
}

struct Request {
    HDC hdc;
    uint32_t uShape;
    const RECT *pRect;
    COLORREF crBack;
    HDC hdcPicture;
    const RECT *pPictureRect;
    uint32_t uBackStyle;
    COLORREF crFill;
    uint32_t uFillStyle;
    COLORREF crBorder;
    uint32_t uBorderStyle;
    int32_t nBorderWidth;
    COLORREF crShadow;
    const void *pShapeSource;
};

// The drawing state of one figure, selected into a surface; the old state comes back in
// the reverse order when it goes out of scope.
struct FigureState {
    FigureState(HDC dc, int bkMode, COLORREF bk, HGDIOBJ brush, HGDIOBJ pen)
        : fill(dc, SetPolyFillMode, WINDING), mode(dc, SetBkMode, bkMode), colour(dc, SetBkColor, bk),
          brushSelected(dc, brush), penSelected(dc, pen) {}
    KeptAttribute<int> fill, mode;
    KeptAttribute<COLORREF> colour;
    Selected brushSelected, penSelected;
};

class Composer {
public:
    Composer(const Request &q, const ShapeLayout &l) : q_(q), l_(l) {}
    int32_t Run();

private:
    bool HasTexture() const { return q_.uBackStyle != EFX_BACK_OPAQUE; }
    int BackgroundMode() const { return q_.uBackStyle == EFX_BACK_OPAQUE ? OPAQUE : TRANSPARENT; }
    int32_t MakeWorkSurface();
    int32_t MakeTexture();
    int32_t MakePensAndBrushes();
    int32_t StampShape(const Box &size, const Box &shapeRect, const Stamp *stamps, size_t count);
    Box CornerRect(int64_t width) const;
    int32_t DrawRectangleShadow();
    int32_t DrawShadowAndOuterBevel();
    int32_t DrawShape();
    int32_t ShowTexture(const Box &rect);
    int32_t DrawInnerBevel();
    SilhouetteShape Silhouette() const {
        return {q_.uShape, q_.pShapeSource, q_.pRect, blackPen_.get(), q_.uBorderStyle, q_.nBorderWidth};
    }

    const Request &q_;
    const ShapeLayout &l_;
    ScratchSurface work_, texture_;
    SelectedPalette workPalette_;  // after work_: selected out before the surface goes
    OwnedPen borderPen_, blackPen_, whitePen_, nullPen_;
    OwnedBrush fillBrush_, maskBrush_;
};

int32_t Composer::MakeWorkSurface() {
    if (!work_.Make(q_.hdc, l_.whole.Width(), l_.whole.Height(), ScratchSurface::Depth::kLike)) {
        return EFX_ERR_RESOURCE;
    }
    // Colours are chosen through the destination's palette, as the copy back will show them.
    if (HPALETTE palette = GetCurrentPalette(q_.hdc)) workPalette_.Select(work_.dc(), palette, FALSE);
    BitBlt(work_.dc(), 0, 0, static_cast<int>(l_.whole.right), static_cast<int>(l_.whole.bottom), q_.hdc,
           q_.pRect->left, q_.pRect->top, SRCCOPY);
    return EFX_SUCCESS;
}

// What the open parts of the fill show, as a surface the size of the work surface.
int32_t Composer::MakeTexture() {
    if (!HasTexture()) return EFX_SUCCESS;
    if (!texture_.Make(work_.dc(), l_.whole.Width(), l_.whole.Height(), ScratchSurface::Depth::kLike)) {
        return EFX_ERR_RESOURCE;
    }
    HDC tex = texture_.dc();
    auto w = static_cast<int>(l_.whole.right), h = static_cast<int>(l_.whole.bottom);
    if (q_.uBackStyle != EFX_BACK_PICTURE) BitBlt(tex, 0, 0, w, h, work_.dc(), 0, 0, SRCCOPY);
    if (q_.uBackStyle == EFX_BACK_OLD) return EFX_SUCCESS;
    RECT tiles = l_.tiles.ToRect();
    if (q_.uBackStyle == EFX_BACK_PICTURE) return TilePicture(tex, &tiles, q_.hdcPicture, q_.pPictureRect, SRCCOPY);

    // Half the pixels, in the ordered pattern of the first of two passes.
    const OwnedBrush half(effects::CreatePassBrush(0, 1));
    if (!half) return EFX_ERR_RESOURCE;
    const Selected brush(tex, half.get());
    if (q_.uBackStyle != EFX_BACK_TINTED) return TilePicture(tex, &tiles, q_.hdcPicture, q_.pPictureRect, EFX_ROP_PASS);
    PatBlt(tex, 0, 0, w, h, kClearBrushCells);
    const KeptAttribute background(tex, SetBkColor, q_.crBack);
    PatBlt(tex, 0, 0, w, h, kPaintBrushCells);
    return EFX_SUCCESS;
}

int32_t Composer::MakePensAndBrushes() {
    int style = kBorderPenStyles[q_.uBorderStyle];
    int width = q_.nBorderWidth;
    borderPen_.Reset(CreatePen(style, width, q_.crBorder));
    nullPen_.Reset(CreatePen(PS_NULL, 0, kBlack));
    if (!borderPen_ || !nullPen_) return EFX_ERR_RESOURCE;
    // Silhouettes are drawn black with a pen like the border's; the texture mask white.
    if (l_.shadow || l_.outer > 0 || l_.inner > 0) {
        blackPen_.Reset(CreatePen(style, width, kBlack));
        if (!blackPen_) return EFX_ERR_RESOURCE;
    }
    if (HasTexture()) {
        whitePen_.Reset(CreatePen(style, width, kWhite));
        if (!whitePen_) return EFX_ERR_RESOURCE;
    }

    LOGBRUSH fill{BS_SOLID, q_.crFill, 0};
    if (q_.uFillStyle == EFX_FILL_OPEN) {
        fill = {HasTexture() || q_.uBackStyle == EFX_BACK_OPAQUE ? static_cast<UINT>(BS_HOLLOW) : BS_SOLID,
                GetNearestColor(work_.dc(), q_.crBack), 0};
    } else if (q_.uFillStyle >= EFX_FILL_HATCH_HORIZONTAL) {
        fill = {BS_HATCHED, q_.crFill, q_.uFillStyle - EFX_FILL_HATCH_HORIZONTAL};
    }
    fillBrush_.Reset(CreateBrushIndirect(&fill));
    if (!fillBrush_) return EFX_ERR_RESOURCE;
    if (HasTexture()) {
        // Black where the texture shows: the whole inside of an open fill, the gaps of a hatch.
        if (q_.uFillStyle == EFX_FILL_SOLID) {
            maskBrush_.Reset(CreateSolidBrush(kWhite));
        } else if (q_.uFillStyle == EFX_FILL_OPEN) {
            maskBrush_.Reset(CreateSolidBrush(kBlack));
        } else {
            maskBrush_.Reset(CreateHatchBrush(static_cast<int>(q_.uFillStyle - EFX_FILL_HATCH_HORIZONTAL), kWhite));
        }
        if (!maskBrush_) return EFX_ERR_RESOURCE;
    }
    return EFX_SUCCESS;
}

int32_t Composer::StampShape(const Box &size, const Box &shapeRect, const Stamp *stamps, size_t count) {
    return StampSilhouette(work_.dc(), l_.whole, size.Width(), size.Height(), shapeRect, Silhouette(), stamps, count);
}

// The rectangle whose top-right and bottom-left corners a square or rectangular bevel of
// the given width leaves open: the shape's box moved up-left by that width.
Box Composer::CornerRect(int64_t width) const {
    const Box &c = l_.box;
    Box base{0, 0, c.Width(), c.Height()};
    if (q_.uShape == EFX_SHAPE_SQUARE) base.right = base.bottom = std::min(c.Width(), c.Height());
    return base.Offset((c.left + c.right - base.right) / 2 - width, (c.top + c.bottom - base.bottom) / 2 - width);
}

// The shadow of a square or rectangle also lies under its outer bevel.
int32_t Composer::DrawRectangleShadow() {
    if (!l_.rectangular || !l_.shadow) return EFX_SUCCESS;
    const int64_t o = l_.outer;
    Box size = l_.box.Inflate(o, o);
    const Stamp shadow{l_.box.left - o + l_.shadowX, l_.box.top - o + l_.shadowY, q_.crShadow};
    return StampShape(size, l_.shape.Inflate(o, o).AtOrigin(), &shadow, 1);
}

int32_t Composer::DrawShadowAndOuterBevel() {
    if (!l_.shadow && l_.outer <= 0) return EFX_SUCCESS;
    const int64_t o = l_.outer;
    const Box &c = l_.box;
    Stamp stamps[3];
    size_t n = 0;
    if (!l_.rectangular && l_.shadow) stamps[n++] = {c.left + l_.shadowDx, c.top + l_.shadowDy, q_.crShadow};
    if (o > 0) {
        stamps[n++] = {c.left - o, c.top - o, l_.outerTopLeft};
        stamps[n++] = {c.left + o, c.top + o, l_.outerBottomRight};
    }
    int32_t result = StampShape(c, l_.shape.Offset(-c.left, -c.top), stamps, n);
    // A box squeezed out by the shadow and bevel widths leaves no corners to patch.
    if (result != EFX_SUCCESS || !l_.rectangular || o <= 0 || c.Empty()) return result;
    Box corner = CornerRect(o);
    int64_t width = o;
    // Without a border the figure's edge stops a pixel short, and the patches with it.
    if (q_.uBorderStyle == EFX_BORDER_NONE) {
        corner.right -= 2;
        corner.bottom -= 2;
        corner.top -= 1;
        width = o + 1;
    }
    return DrawBevelCorners(work_.dc(), corner, width, l_.outerTopLeft, l_.outerBottomRight,
                            nullPen_.get());
}

int32_t Composer::DrawShape() {
    if (l_.shape.Empty()) return EFX_SUCCESS;
    FigureState state(work_.dc(), BackgroundMode(), q_.crBack, fillBrush_.get(), borderPen_.get());
    RECT r = l_.shape.ToRect();
    return DrawShapeOutline(work_.dc(), q_.uShape, &r, q_.pShapeSource, q_.pRect, q_.crBorder, q_.uBorderStyle,
                            q_.nBorderWidth);
}

// Lets the texture through where `rect`'s shape, drawn with the mask brush and a white
// border, is black.
int32_t Composer::ShowTexture(const Box &rect) {
    if (!HasTexture() || rect.Empty()) return EFX_SUCCESS;
    ScratchSurface mask;
    if (!mask.Make(work_.dc(), rect.Width(), rect.Height(), ScratchSurface::Depth::kMono)) return EFX_ERR_RESOURCE;
    auto w = static_cast<int32_t>(rect.Width()), h = static_cast<int32_t>(rect.Height());
    PatBlt(mask.dc(), 0, 0, w, h, WHITENESS);
    UnrealizeObject(maskBrush_.get());
    // The mask's hatch lines up with the fill's, which starts at the work surface's origin.
    SetBrushOrgEx(mask.dc(), static_cast<int>(-rect.left & 7), static_cast<int>(-rect.top & 7), nullptr);
    int32_t result;
    {
        FigureState state(mask.dc(), OPAQUE, kBlack, maskBrush_.get(), whitePen_.get());
        RECT r = rect.AtOrigin().ToRect();
        result = DrawShapeOutline(mask.dc(), q_.uShape, &r, q_.pShapeSource, q_.pRect, kWhite, q_.uBorderStyle,
                                  q_.nBorderWidth);
    }
    if (result != EFX_SUCCESS) return result;
    auto x = static_cast<int32_t>(rect.left), y = static_cast<int32_t>(rect.top);
    return core::MaskedCopy(work_.dc(), x, y, w, h, texture_.dc(), x, y, mask.dc(), 0, 0, SRCCOPY);
}

int32_t Composer::DrawInnerBevel() {
    if (l_.inner <= 0 || l_.inside.Empty()) return EFX_SUCCESS;
    const int64_t i = l_.inner, border = q_.nBorderWidth;
    const Box &d = l_.inside;
    const Stamp stamps[2] = {{d.left - i, d.top - i, l_.innerTopLeft}, {d.left + i, d.top + i, l_.innerBottomRight}};
    int32_t result = StampShape(d, d.Inflate(-border, -border).Offset(-d.left, -d.top), stamps, 2);
    if (result != EFX_SUCCESS) return result;
    Box corner = CornerRect(i).Inflate(-(i + border), -(i + border));
    result = DrawBevelCorners(work_.dc(), corner, i, l_.innerTopLeft, l_.innerBottomRight,
                              nullPen_.get());
    if (result != EFX_SUCCESS) return result;
    // The inside is filled again over the bevel's stamps, up to the null pen's last pixels.
    Box refill = d.Inflate(-border, -border);
    refill.right += 1;
    refill.bottom += 1;
    if (!refill.Empty()) {
        FigureState state(work_.dc(), BackgroundMode(), q_.crBack, fillBrush_.get(), nullPen_.get());
        RECT r = refill.ToRect();
        result = DrawShapeOutline(work_.dc(), q_.uShape, &r, q_.pShapeSource, q_.pRect, q_.crBorder, 0, 0);
        if (result != EFX_SUCCESS) return result;
    }
    return ShowTexture(d);
}

int32_t Composer::Run() {
    int32_t (Composer::*const steps[])() = {
        &Composer::MakeWorkSurface,     &Composer::MakeTexture,            &Composer::MakePensAndBrushes,
        &Composer::DrawRectangleShadow, &Composer::DrawShadowAndOuterBevel, &Composer::DrawShape,
    };
    for (auto step : steps) {
        if (int32_t result = (this->*step)(); result != EFX_SUCCESS) return result;
    }
    if (int32_t result = ShowTexture(l_.shape); result != EFX_SUCCESS) return result;
    if (int32_t result = DrawInnerBevel(); result != EFX_SUCCESS) return result;
    BitBlt(q_.hdc, q_.pRect->left, q_.pRect->top, static_cast<int>(l_.whole.right), static_cast<int>(l_.whole.bottom),
           work_.dc(), 0, 0, SRCCOPY);
    return EFX_SUCCESS;
}

}  // namespace
}  // namespace zefx::shapes

extern "C" int32_t WINAPI Z_EfxDraw3dShape(HDC hdc, uint32_t uShape, const RECT *pRect, COLORREF crBack,
                                           HDC hdcPicture, const RECT *pPictureRect, uint32_t uBackStyle,
                                           COLORREF crFill, uint32_t uFillStyle, COLORREF crBorder,
                                           uint32_t uBorderStyle, int32_t nBorderWidth, COLORREF crInnerTopLeft,
                                           COLORREF crInnerBottomRight, uint32_t uInnerBevel, int32_t nInnerWidth,
                                           COLORREF crOuterTopLeft, COLORREF crOuterBottomRight,
                                           uint32_t uOuterBevel, int32_t nOuterWidth, int32_t nShadowX,
                                           int32_t nShadowY, COLORREF crShadow, const void *pShapeSource) {
    using namespace zefx::shapes;
    if (!IsSurface(hdc) || pRect == nullptr) return EFX_ERR_PARAMETER;
    if (uBackStyle > EFX_BACK_LAST || uFillStyle > EFX_FILL_LAST || uBorderStyle > EFX_BORDER_LAST) {
        return EFX_ERR_PARAMETER;
    }
    if (nBorderWidth < 0 || nInnerWidth < 0 || nOuterWidth < 0) return EFX_ERR_PARAMETER;
    bool picture = uBackStyle == EFX_BACK_PICTURE || uBackStyle == EFX_BACK_PICTURE_HALF;
    if (picture && (!IsSurface(hdcPicture) || pPictureRect == nullptr || IsRectEmpty(pPictureRect))) {
        return EFX_ERR_PARAMETER;
    }
    if (uShape == EFX_SHAPE_REGION && !IsRegion(pShapeSource)) return EFX_ERR_PARAMETER;
    Box area = Box::From(*pRect);
    if (area.Width() > INT32_MAX || area.Height() > INT32_MAX) return EFX_ERR_PARAMETER;
    if (area.Empty()) return EFX_SUCCESS;

    ShapeRequest shape{uShape,         area.Width(),    area.Height(), uBorderStyle,       nBorderWidth,
                       uInnerBevel,    nInnerWidth,     crInnerTopLeft, crInnerBottomRight, uOuterBevel,
                       nOuterWidth,    crOuterTopLeft,  crOuterBottomRight, nShadowX,       nShadowY};
    ShapeLayout layout = LayOutShape(shape);
    Request request{hdc,         uShape,   pRect,      crBack,       hdcPicture, pPictureRect, uBackStyle,
                    crFill,      uFillStyle, crBorder, uBorderStyle, nBorderWidth, crShadow,   pShapeSource};
    Composer composer(request, layout);
    return composer.Run();
}
