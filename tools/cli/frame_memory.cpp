#include "tools/cli/frame_memory.h"

#include <cstdlib>  // defines __GLIBC__ on glibc
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace zefx::cli {

void ReturnFrameBuffersWhenFreed() {
#if defined(__GLIBC__)
    // Below a 1920x1080 frame (8.3 MB) and a 3840x2160 raw video frame (12.4 MB).
    constexpr int kMappedBlockBytes = 4 << 20;
    mallopt(M_MMAP_THRESHOLD, kMappedBlockBytes);
#endif
}

}  // namespace zefx::cli
