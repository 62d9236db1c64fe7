// Copies too large for the last-level cache, written around it. A plain store first reads
// the destination's line into the cache (to own it) and later writes it back, so a copy
// whose destination cannot stay cached anyway moves each destination line twice; stores
// that bypass the cache move it once. Below the cache's size the destination is still there
// for the next call, and the plain copy is faster.
#pragma once

#include <cstddef>
#include <cstdint>

namespace zefx::gdi {

// Calls moving at least this many bytes (read and written together) between two surfaces
// take the streaming copy: the last-level cache's size as the system reports it, or 32 MiB
// where it does not. Tests lower it to take the path on small surfaces.
int64_t StreamingCopyMinimumBytes();
void SetStreamingCopyMinimumBytes(int64_t bytes);

// How many calls have taken the streaming copy so far: lets tests see that it was taken.
int64_t StreamedCalls();
void CountStreamedCall();

// Rows shorter than this copy plainly even in a streaming call: with a line or two at each
// end stored plainly, a short row gains nothing (measured on a 4K frame in boxes 128 pixels
// wide: 2.6 ms streamed against 2.3 ms; 256 pixels and more gain).
constexpr size_t kStreamRowMinimumBytes = 1024;

// n bytes from s to d (which do not overlap), the destination's whole lines written around
// the cache where the processor allows it, the rest (or all, elsewhere) by memcpy.
void StreamBytes(uint8_t *d, const uint8_t *s, size_t n);

// Orders the streamed stores before any later store of this thread: called once a thread
// has finished its streaming copies, before the pixels are handed to another thread.
void StreamFence();

}  // namespace zefx::gdi
