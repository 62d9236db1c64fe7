// The subcommands of zefx. Each takes the arguments after its name and returns the exit
// status; failures are thrown as Error and reported by main.
#pragma once

#include <string>
#include <vector>

namespace zefx::cli {

using Args = std::vector<std::string>;

int RunRender(const Args &args);
int RunList(const Args &args);
int RunDemo(const Args &args);
int RunGallery(const Args &args);
int RunPlay(const Args &args);

// Prints a warning line on stderr.
void Warn(const std::string &message);

}  // namespace zefx::cli
