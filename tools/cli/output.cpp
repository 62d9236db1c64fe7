// Choosing the writer by the output's name.
#include "tools/cli/output_target.h"
#include "tools/cli/sink.h"

namespace zefx::cli {

std::unique_ptr<FrameSink> MakeSink(const std::string &out, const OutputSettings &settings) {
    switch (TellOutputKind(out)) {
    case OutputKind::kStandardOutput:
    case OutputKind::kY4m: return MakeY4mSink(out, settings.rate);
    case OutputKind::kWebp: return MakeWebpSink(out, settings.quality, settings.alpha);
    case OutputKind::kGif: return MakeGifSink(out, settings.alpha);
    case OutputKind::kPng: return MakePngSink(out, settings.alpha);
    case OutputKind::kFolder: return MakeDirectorySink(out, settings.overwrite, settings.alpha);
    }
    return nullptr;
}

bool KeepsTransparency(const std::string &out) {
    const OutputKind kind = TellOutputKind(out);
    return kind != OutputKind::kY4m && kind != OutputKind::kStandardOutput;
}

}  // namespace zefx::cli
