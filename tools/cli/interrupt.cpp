#include "tools/cli/interrupt.h"

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <string>

namespace zefx::cli {

namespace {

volatile std::sig_atomic_t gSignal = 0;

void Note(int signal) { gSignal = signal; }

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

int PendingInterrupt() { return gSignal; }

void ThrowIfInterrupted() {
    if (int signal = gSignal) throw Interrupted(signal);
}

void DieOfSignal(int signal) {
    std::signal(signal, SIG_DFL);
    std::raise(signal);
    std::_Exit(128 + signal);
}

}  // namespace zefx::cli
