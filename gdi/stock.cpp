#include "gdi/stock.h"

#include "gdi/brush.h"
#include "gdi/handles.h"

#include <array>
#include <cstring>

namespace zefx::gdi {
namespace {

constexpr int kStockCount = DC_PEN + 1;

std::shared_ptr<Pen> MakePen(UINT style, COLORREF color) {
    auto p = std::make_shared<Pen>();
    p->style = style;
    p->color = color;
    return p;
}

// The logical fonts the platform's stock fonts report (GetObjectA), mapped to installed faces
// on first use like any other font.
std::shared_ptr<Font> MakeFont(const char *face, int32_t height, int32_t width, int32_t weight, BYTE charSet,
                               BYTE pitchAndFamily) {
    auto f = std::make_shared<Font>();
    std::strncpy(f->lf.lfFaceName, face, sizeof f->lf.lfFaceName - 1);
    f->lf.lfHeight = height;
    f->lf.lfWidth = width;
    f->lf.lfWeight = weight;
    f->lf.lfCharSet = charSet;
    f->lf.lfPitchAndFamily = pitchAndFamily;
    return f;
}

std::shared_ptr<Palette> MakeDefaultPalette() {
    auto p = std::make_shared<Palette>();
    p->entries = {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080,
                  0xC0C0C0, 0xC0DCC0, 0xA6CAF0, 0xFFFBF0, 0xA0A0A4, 0x808080, 0xFF0000,
                  0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
    return p;
}

std::array<std::shared_ptr<Object>, kStockCount> MakeStock() {
    constexpr UINT kNullPenStyle = 5;
    std::array<std::shared_ptr<Object>, kStockCount> s{};
    s[WHITE_BRUSH] = MakeSolidBrush(RGB(255, 255, 255));
    s[LTGRAY_BRUSH] = MakeSolidBrush(RGB(192, 192, 192));
    s[GRAY_BRUSH] = MakeSolidBrush(RGB(128, 128, 128));
    s[DKGRAY_BRUSH] = MakeSolidBrush(RGB(64, 64, 64));
    s[BLACK_BRUSH] = MakeSolidBrush(RGB(0, 0, 0));
    auto hollow = std::make_shared<Brush>();
    hollow->style = BS_NULL;
    s[NULL_BRUSH] = hollow;
    s[DC_BRUSH] = MakeSolidBrush(RGB(255, 255, 255));
    s[WHITE_PEN] = MakePen(0, RGB(255, 255, 255));
    s[BLACK_PEN] = MakePen(0, RGB(0, 0, 0));
    s[NULL_PEN] = MakePen(kNullPenStyle, RGB(0, 0, 0));
    s[DC_PEN] = MakePen(0, RGB(0, 0, 0));
    s[OEM_FIXED_FONT] = MakeFont("", 12, 0, FW_NORMAL, OEM_CHARSET, FIXED_PITCH | FF_MODERN);
    s[ANSI_FIXED_FONT] = MakeFont("Courier", 12, 0, FW_NORMAL, ANSI_CHARSET, FIXED_PITCH | FF_MODERN);
    s[ANSI_VAR_FONT] = MakeFont("MS Sans Serif", 12, 0, FW_NORMAL, ANSI_CHARSET, VARIABLE_PITCH | FF_SWISS);
    s[SYSTEM_FONT] = MakeFont("System", 16, 7, FW_BOLD, ANSI_CHARSET, VARIABLE_PITCH | FF_SWISS);
    s[DEVICE_DEFAULT_FONT] = MakeFont("System", 16, 0, FW_BOLD, ANSI_CHARSET, VARIABLE_PITCH | FF_SWISS);
    s[SYSTEM_FIXED_FONT] = MakeFont("Courier", 16, 0, FW_NORMAL, ANSI_CHARSET, FIXED_PITCH | FF_MODERN);
    s[DEFAULT_GUI_FONT] = MakeFont("MS Shell Dlg", -11, 0, FW_NORMAL, ANSI_CHARSET, VARIABLE_PITCH | FF_SWISS);
    s[DEFAULT_PALETTE] = MakeDefaultPalette();
    for (auto &obj : s)
        if (obj) HandleTable::instance().addStock(obj);
    return s;
}

}  // namespace

std::shared_ptr<Object> StockObject(int index) {
    static const auto stock = MakeStock();
    if (index < 0 || index >= kStockCount) return nullptr;
    return stock[static_cast<size_t>(index)];
}

}  // namespace zefx::gdi
