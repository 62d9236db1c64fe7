// Choosing the writer by the output's name.
#include "tools/cli/error.h"
#include "tools/cli/sink.h"

#include <algorithm>
#include <cctype>
#include <sys/stat.h>

namespace zefx::cli {

namespace {

bool EndsWith(const std::string &text, const std::string &suffix) {
    if (text.size() < suffix.size()) return false;
    return std::equal(suffix.rbegin(), suffix.rend(), text.rbegin(),
                      [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
}

bool IsRawVideo(const std::string &out) { return out == "-" || EndsWith(out, ".y4m"); }

}  // namespace

bool KeepsTransparency(const std::string &out) { return !IsRawVideo(out); }

std::unique_ptr<FrameSink> MakeSink(const std::string &out, const OutputSettings &settings) {
    if (out.empty()) throw UsageError("the output name is empty");
    if (IsRawVideo(out)) return MakeY4mSink(out, settings.fps);
    struct stat st;
    bool isFolder = out.back() == '/' || (stat(out.c_str(), &st) == 0 && S_ISDIR(st.st_mode));
    if (isFolder) return MakeDirectorySink(out, settings.alpha);
    if (EndsWith(out, ".webp")) return MakeWebpSink(out, settings.quality, settings.alpha);
    if (EndsWith(out, ".gif")) return MakeGifSink(out, settings.alpha);
    if (EndsWith(out, ".png")) return MakePngSink(out, settings.alpha);
    size_t slash = out.find_last_of('/');
    if (out.find('.', slash == std::string::npos ? 0 : slash + 1) == std::string::npos)
        return MakeDirectorySink(out, settings.alpha);
    throw UsageError("cannot tell the output kind of '" + out + "' (.webp, .gif, .png, .y4m, - or a folder)");
}

}  // namespace zefx::cli
