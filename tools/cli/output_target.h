// What the output name asks for, and the checks made before anything is written: an input
// is never overwritten, an existing output only with --overwrite, and raw video never goes
// to a terminal.
#pragma once

#include <string>
#include <vector>

namespace zefx::cli {

enum class OutputKind { kStandardOutput, kY4m, kWebp, kGif, kPng, kFolder };

// "-" standard output (raw video); *.y4m, *.webp, *.gif, *.png (any case) files, even when a
// folder of that name exists; a name ending in '/', an existing folder or a name without an
// extension: a folder of PNG frames. Throws UsageError for any other name, and for a name
// with a picture extension that names a folder or ends in '/'.
OutputKind TellOutputKind(const std::string &out);

// Whether `name` is one of the frame files a folder output writes (frame-00042.png).
bool IsFrameFileName(const std::string &name);

// Throws Error (status 2) when writing `out` would replace one of `inputs` (files named on the
// command line; generated pictures are ignored), when `out` exists as a file or a non-empty
// folder and overwrite is false, or when raw video would go to a terminal.
void CheckOutputTarget(const std::string &out, OutputKind kind, const std::vector<std::string> &inputs,
                       bool overwrite);

}  // namespace zefx::cli
