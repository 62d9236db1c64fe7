#include "tools/cli/frame_memory.h"

#include <cstdlib>  // defines __GLIBC__ on glibc
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace zefx::cli {

void ReturnFrameBuffersWhenFreed() {
#if defined(__GLIBC__)
    // Below a 1920x1080 frame (8.3 MB), above what the encoders allocate per frame.
    constexpr int kMappedBlockBytes = 8 << 20;
    mallopt(M_MMAP_THRESHOLD, kMappedBlockBytes);
#endif
}

}  // namespace zefx::cli
