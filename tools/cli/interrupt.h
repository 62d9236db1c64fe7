// Ctrl-C (SIGINT) and SIGTERM: the handler only notes the signal; the command sees it at its
// next frame or write, throws Interrupted, and the writers' destructors remove whatever the
// run has written so far. main then dies of the same signal, so a shell sees status 130 or
// 143 and a script's loop stops as it would for any other command.
#pragma once

#include "tools/cli/error.h"

namespace zefx::cli {

class Interrupted : public Error {
public:
    explicit Interrupted(int signal);
    int signal() const { return signal_; }

private:
    int signal_;
};

// Catches SIGINT and SIGTERM. Blocking writes are not restarted after them, so a write to a
// stalled pipe also ends.
void InstallInterruptHandlers();
// The signal caught so far, or 0.
int PendingInterrupt();
// Throws Interrupted when a signal has been caught.
void ThrowIfInterrupted();
// Puts back the default action of `signal` and raises it.
[[noreturn]] void DieOfSignal(int signal);

}  // namespace zefx::cli
