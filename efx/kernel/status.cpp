// The status callback of the calling thread. Kept per thread so that transitions running
// on different threads at once report to their own callers.
#include <zefx/kernel.h>

namespace {

struct StatusSlot {
    StatusCallback pfnCallback = nullptr;
    void *pUserData = nullptr;
};

thread_local StatusSlot tlsStatus;

}  // namespace

extern "C" {

void Z_KrnSetStatusCallback(StatusCallback pfnCallback, void *pUserData) {
    tlsStatus.pfnCallback = pfnCallback;
    tlsStatus.pUserData = pfnCallback != nullptr ? pUserData : nullptr;
}

StatusCallback Z_KrnGetStatusCallback(void **ppUserData) {
    if (ppUserData != nullptr) *ppUserData = tlsStatus.pUserData;
    return tlsStatus.pfnCallback;
}

}  // extern "C"
