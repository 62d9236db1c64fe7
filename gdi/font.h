// Fonts: the logical font a handle holds and the installed face it maps to.
#pragma once

#include "gdi/engine/font_face.h"
#include "gdi/objects.h"

namespace zefx::gdi {

// GetObjectA of a font: its LOGFONTA, or as many bytes of it as asked for.
int FontGetObject(const Font &font, int size, void *out);

// The face a logical font draws with, found on first use; null only when no face loads.
const FontFace *FaceOf(const Font &font);

// The font a surface draws with: its selected one, or the stock system font. Takes the
// surface's lock for the moment it reads the selection, so that the face can then be found
// (which may take a while the first time) without holding the surface.
std::shared_ptr<const Font> SelectedFont(Dc &dc);

// The text metrics of a logical font: its face's, with the font's own style bytes.
TEXTMETRICA FontMetrics(const Font &font, const FontFace &face);

}  // namespace zefx::gdi
