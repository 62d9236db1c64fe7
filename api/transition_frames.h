// Serving a transition's frames: the walks brought to a frame, the end learnt when a walk
// reaches it, and the count taken by a counting walk only when it is asked for first.
#pragma once

#include "api/transition_object.h"

#include <cstdint>

namespace zefx::api {

// Makes sure t.frameCount is known, counting the planes whose end no walk has reached:
// EFX_SUCCESS, or why a counting walk failed.
int32_t CountFrames(zefx_transition &t);

// Writes frame k (k >= 0) into `out`, already checked against the transition's size:
// EFX_SUCCESS, ZEFX_ERR_FRAME_RANGE once the end is known to lie at or before k, or why a
// walk failed (`out` then untouched).
int32_t WriteTransitionFrame(zefx_transition &t, int32_t k, zefx_picture &out);

}  // namespace zefx::api
