// Process and time services: the live-object count, the last error, the tick counter, the
// thread's sleep and the version word.
#include "gdi/handles.h"

#include <chrono>
#include <cstring>
#include <thread>

namespace {
thread_local DWORD lastError = 0;
}

namespace zefx::gdi {
void SetError(DWORD code) { lastError = code; }
}  // namespace zefx::gdi

using zefx::gdi::HandleTable;

extern "C" {

HANDLE WINAPI GetCurrentProcess(void) {
    // The platform's pseudo-handle for the calling process.
    return reinterpret_cast<HANDLE>(static_cast<intptr_t>(-1));
}

DWORD WINAPI GetGuiResources(HANDLE hProcess, DWORD uiFlags) {
    if (hProcess != GetCurrentProcess()) {
        lastError = ERROR_INVALID_HANDLE;
        return 0;
    }
    if (uiFlags != GR_GDIOBJECTS) return 0;  // no window-manager objects exist here
    return HandleTable::instance().liveCount();
}

DWORD WINAPI GetLastError(void) { return lastError; }

void WINAPI SetLastError(DWORD dwErrCode) { lastError = dwErrCode; }

DWORD WINAPI GetTickCount(void) {
    // Milliseconds of a monotonic clock, wrapping at 2^32 like the platform's counter.
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
    return static_cast<DWORD>(static_cast<uint64_t>(ms.count()));
}

void WINAPI Sleep(DWORD dwMilliseconds) {
    if (dwMilliseconds == 0) {
        std::this_thread::yield();
        return;
    }
    // INFINITE (all bits set) never returns on the platform either.
    while (dwMilliseconds == INFINITE) std::this_thread::sleep_for(std::chrono::hours(24));
    std::this_thread::sleep_for(std::chrono::milliseconds(dwMilliseconds));
}

DWORD WINAPI GetVersion(void) {
    // NT family (top bit clear), version 6.1, build 7601: the word the platform reports.
    return 0x1DB10106u;
}

int WINAPI lstrlenA(LPCSTR lpString) {
    if (!lpString) return 0;
    // The platform's count is an int: a longer string reports what fits.
    size_t n = std::strlen(lpString);
    return n > static_cast<size_t>(INT32_MAX) ? INT32_MAX : static_cast<int>(n);
}

BOOL WINAPI GdiFlush(void) { return TRUE; }  // drawing is never batched

}  // extern "C"
