// How the process hands frame-sized buffers back to the system.
#pragma once

namespace zefx::cli {

// Makes every block of a frame's size or more a mapping of its own, returned to the system
// the moment it is freed. Without it glibc raises its mapping threshold as large blocks are
// freed, and frame buffers freed on the pipeline's threads then stay in those threads' heaps:
// at 3840x2160 raw video that is 25-35 MB of peak memory holding nothing.
void ReturnFrameBuffersWhenFreed();

}  // namespace zefx::cli
