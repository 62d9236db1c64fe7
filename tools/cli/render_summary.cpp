#include "tools/cli/render_summary.h"

#include <cstdio>
#include <dirent.h>
#include <sys/stat.h>

namespace zefx::cli {

namespace {

int64_t FileBytes(const std::string &path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0 ? static_cast<int64_t>(st.st_size) : -1;
}

int64_t FrameFolderBytes(const std::string &folder) {
    int64_t total = 0;
    DIR *dir = opendir(folder.c_str());
    if (dir == nullptr) return -1;
    while (dirent *entry = readdir(dir))
        if (IsFrameFileName(entry->d_name)) total += std::max<int64_t>(0, FileBytes(folder + "/" + entry->d_name));
    closedir(dir);
    return total;
}

std::string Format(const char *format, double value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

}  // namespace

std::string FormatBytes(int64_t bytes) {
    if (bytes < 1000) return std::to_string(bytes) + " B";
    const char *units[] = {"kB", "MB", "GB", "TB"};
    double value = static_cast<double>(bytes);
    int unit = -1;
    while (value >= 999.95 && unit < 3) {
        value /= 1000;
        unit++;
    }
    return Format(value < 99.95 ? "%.1f " : "%.0f ", value) + units[unit];
}

std::string SummaryLine(const RenderReport &r) {
    int64_t bytes = r.bytes;
    if (bytes < 0) bytes = r.kind == OutputKind::kFolder ? FrameFolderBytes(r.output) : FileBytes(r.output);
    std::string where = r.kind == OutputKind::kStandardOutput ? "standard output" : r.output;
    std::string line = "zefx: wrote " + where + ": ";
    // A .png keeps only the last frame: no length to tell.
    if (r.kind == OutputKind::kPng) {
        line += "the last of " + std::to_string(r.frames) + " frames, " + std::to_string(r.width) + "x" +
                std::to_string(r.height);
    } else {
        line += std::to_string(r.frames) + (r.frames == 1 ? " frame, " : " frames, ") + std::to_string(r.width) + "x" +
                std::to_string(r.height) + ", " + Format("%.2f s", r.durationMs / 1000);
    }
    if (bytes >= 0) line += ", " + FormatBytes(bytes);
    return line + " in " + Format("%.2f s", r.seconds);
}

std::string TimingLine(double loadSeconds, double transitionSeconds, double encodeSeconds, double renderSeconds) {
    return "zefx: times: load " + Format("%.3f s", loadSeconds) + ", transition " + Format("%.3f s", transitionSeconds) +
           ", encode " + Format("%.3f s", encodeSeconds) + " (side by side: render " + Format("%.3f s", renderSeconds) +
           ")";
}

}  // namespace zefx::cli
