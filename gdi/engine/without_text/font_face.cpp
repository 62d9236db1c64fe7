// Faces for a build without FreeType and fontconfig (the WebAssembly one): no face is ever
// found, so every call that draws or measures text fails as it does when no face loads, and
// the surface's last error says the request is not supported.
#include "gdi/engine/font_face.h"
#include "gdi/handles.h"

namespace zefx::gdi {

struct FontFace::Impl {};

FontFace::~FontFace() = default;

std::shared_ptr<const FontFace> FontFace::Find(const LOGFONTA &) {
    SetError(ERROR_NOT_SUPPORTED);
    return nullptr;
}

// No FontFace object can exist here; these only complete the class for the linker.
int32_t FontFace::advance(unsigned char) const { return 0; }

const Glyph &FontFace::glyph(unsigned char, bool) const {
    static const Glyph kEmpty;
    return kEmpty;
}

}  // namespace zefx::gdi
