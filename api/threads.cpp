// The thread setting of the picture-level API: how many threads the drawing layer's large
// calls may use.
#include <zefx/transition.h>

#include "gdi/engine/parallel.h"

extern "C" {

ZEFX_EXPORT void zefx_set_threads(int32_t n) { zefx::gdi::SetThreads(n); }

ZEFX_EXPORT int32_t zefx_threads(void) { return zefx::gdi::Threads(); }

}  // extern "C"
