#include "tools/cli/interrupt.h"

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <string>

namespace zefx::cli {

namespace {

// Lock-free, so the handler may set it, and atomic, as frame writers read it on their own
// threads.
std::atomic<int> gSignal{0};
static_assert(std::atomic<int>::is_always_lock_free);

void Note(int signal) { gSignal.store(signal, std::memory_order_relaxed); }

}  // namespace

Interrupted::Interrupted(int signal)
    : Error(std::string("interrupted by ") + (signal == SIGINT ? "SIGINT" : signal == SIGTERM ? "SIGTERM" : "a signal") +
                "; the unfinished output was removed",
            128 + signal),
      signal_(signal) {}

void InstallInterruptHandlers() {
    struct sigaction action;
    std::memset(&action, 0, sizeof action);
    action.sa_handler = Note;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;  // no SA_RESTART
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

int PendingInterrupt() { return gSignal.load(std::memory_order_relaxed); }

void ThrowIfInterrupted() {
    if (int signal = PendingInterrupt()) throw Interrupted(signal);
}

void DieOfSignal(int signal) {
    std::signal(signal, SIG_DFL);
    std::raise(signal);
    std::_Exit(128 + signal);
}

}  // namespace zefx::cli
