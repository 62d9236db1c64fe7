// Choosing the writer by the output's name.
#include "tools/cli/output_target.h"
#include "tools/cli/sink.h"

namespace zefx::cli {

std::unique_ptr<FrameSink> MakeSink(const std::string &out, const OutputSettings &settings) {
    switch (TellOutputKind(out)) {
    case OutputKind::kStandardOutput:
    case OutputKind::kY4m: return MakeY4mSink(out, settings.rate);
    case OutputKind::kWebp: return MakeWebpSink(out, settings.quality);
    case OutputKind::kGif: return MakeGifSink(out);
    case OutputKind::kPng: return MakePngSink(out);
    case OutputKind::kFolder: return MakeDirectorySink(out, settings.overwrite);
    }
    return nullptr;
}

}  // namespace zefx::cli
