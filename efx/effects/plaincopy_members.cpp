// Codes 1000 and 1001 in words.
#include "effects/dispatch.h"
#include "effects/members.h"

#include <zefx/efx.h>

EfxMember EfxCopyMember(const EfxDispatchEntry &, int32_t nEffect) {
    if (nEffect == EFX_CODE_PLAIN) return {"the whole picture at once", false};
    if (nEffect == EFX_CODE_NOTHING) return {"draws nothing", false};
    return {};
}
