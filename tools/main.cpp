// zefx: renders the library's transitions to animations, lists the effect codes, and makes a
// demo and a gallery that need no input files.
#include "tools/cli/commands.h"
#include "tools/cli/error.h"
#include "tools/cli/interrupt.h"

#include <csignal>
#include <cstdio>
#include <exception>
#include <iostream>

#ifndef ZEFX_VERSION
#define ZEFX_VERSION "0"
#endif

namespace {

const char kHelp[] = R"(usage: zefx COMMAND [options]

Transitions of the zefx library, rendered to animations.

commands:
  render FROM TO --effect CODE -o OUT   reveal TO over FROM as an animation
  play FROM TO --effect CODE            the same in a window, at its own pace
  list [CLASS]                          the effect classes and what each code does
  demo [--out DIR]                      a tour of every class, drawn by the library itself
  gallery --out DIR                     every code as a thumbnail on one HTML page

zefx COMMAND --help tells more (man zefx has them all); zefx --version prints the version.

exit status: 0 done, 1 failed (a message on stderr says why), 2 a usage mistake,
130 or 143 interrupted by SIGINT or SIGTERM (zefx ends by that signal after removing
what it had written).
)";

}  // namespace

namespace zefx::cli {

void Warn(const std::string &message) { std::fprintf(stderr, "zefx: warning: %s\n", message.c_str()); }

}  // namespace zefx::cli

int main(int argc, char **argv) {
    using namespace zefx::cli;
    // A closed pipe on standard output is an error to report, not a silent death.
    std::signal(SIGPIPE, SIG_IGN);
    InstallInterruptHandlers();
    Args args(argv + 1, argv + argc);
    try {
        if (args.empty()) {
            std::cerr << kHelp;
            return kExitUsage;
        }
        std::string command = args[0];
        Args rest(args.begin() + 1, args.end());
        if (command == "--help" || command == "-h" || command == "help") {
            std::cout << kHelp;
            return kExitOk;
        }
        if (command == "--version" || command == "-V") {
            std::cout << "zefx " << ZEFX_VERSION << "\n";
            return kExitOk;
        }
        if (command == "render") return RunRender(rest);
        if (command == "list") return RunList(rest);
        if (command == "demo") return RunDemo(rest);
        if (command == "gallery") return RunGallery(rest);
        if (command == "play") return RunPlay(rest);
        throw UsageError("unknown command '" + command + "' (render, play, list, demo, gallery; see zefx --help)");
    } catch (const Error &e) {
        // A write cut short by the signal fails with its own message; the signal is the cause.
        if (int signal = PendingInterrupt()) {
            std::fprintf(stderr, "zefx: %s\n", Interrupted(signal).what());
            DieOfSignal(signal);
        }
        std::fprintf(stderr, "zefx: %s\n", e.what());
        return e.status();
    } catch (const std::bad_alloc &) {
        std::fprintf(stderr, "zefx: out of memory\n");
        return kExitFailure;
    } catch (const std::exception &e) {
        std::fprintf(stderr, "zefx: %s\n", e.what());
        return kExitFailure;
    }
}
