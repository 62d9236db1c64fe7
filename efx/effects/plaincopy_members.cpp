// Codes 1000 and 1001 in words.
#include "effects/dispatch.h"
#include "effects/members.h"

#include <zefx/efx.h>

namespace zefx::effects {

// Words codes 1000 and 1001 by direct comparison, without consulting the table entry; any other
// code gets an empty motion.
Member CopyMember(const DispatchEntry &, int32_t code) {
    if (code == EFX_CODE_PLAIN) return {"the whole picture at once", false};
    if (code == EFX_CODE_NOTHING) return {"draws nothing", false};
    return {};
}

}  // namespace zefx::effects
