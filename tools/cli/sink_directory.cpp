// A folder of numbered PNG frames: frame-00000.png, frame-00001.png, ... Each is written under
// a temporary name and renamed; a run that fails or is interrupted removes the frames it
// wrote (and the folder, if it made it). Replacing an earlier run's frames removes them all
// first, so none of a longer earlier run stays behind.
#include "tools/cli/atomic_file.h"
#include "tools/cli/encode_png.h"
#include "tools/cli/error.h"
#include "tools/cli/output_target.h"
#include "tools/cli/sink.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace zefx::cli {

namespace {

class DirectorySink : public FrameSink {
public:
    DirectorySink(std::string path, bool replaceFrames, bool alpha) : folder_(std::move(path)), alpha_(alpha) {
        while (folder_.size() > 1 && folder_.back() == '/') folder_.pop_back();
        struct stat st;
        if (stat(folder_.c_str(), &st) == 0) {
            if (!S_ISDIR(st.st_mode)) throw Error(folder_ + " exists and is not a folder");
        } else if (mkdir(folder_.c_str(), 0777) != 0) {
            throw Error("cannot make the folder " + folder_ + ": " + std::strerror(errno));
        } else {
            made_ = true;
        }
        if (access(folder_.c_str(), W_OK) != 0) {
            Cleanup();
            throw Error("cannot write in " + folder_ + ": " + std::strerror(errno));
        }
        if (replaceFrames && !made_) RemoveEarlierFrames();
    }
    ~DirectorySink() override {
        if (!finished_) Cleanup();
    }
    void Begin(int32_t width, int32_t height) override {
        width_ = width;
        height_ = height;
    }
    void Add(const uint32_t *pixels, double, int64_t repeats) override {
        for (int64_t i = 0; i < repeats; i++) {
            char name[32];
            std::snprintf(name, sizeof name, "/frame-%05lld.png", static_cast<long long>(written_.size()));
            std::string path = folder_ + name;
            AtomicFile file(path);
            WritePng(file.stream(), path, pixels, width_, height_, alpha_);
            file.Commit();
            written_.push_back(path);
        }
    }
    void Finish() override {
        if (written_.empty()) throw Error("the effect drew no frame");
        finished_ = true;
    }

private:
    void RemoveEarlierFrames() {
        std::vector<std::string> names;
        if (DIR *dir = opendir(folder_.c_str())) {
            while (dirent *entry = readdir(dir))
                if (IsFrameFileName(entry->d_name)) names.push_back(entry->d_name);
            closedir(dir);
        }
        for (const std::string &name : names) {
            std::string path = folder_ + "/" + name;
            struct stat st;
            if (lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && unlink(path.c_str()) != 0)
                throw Error("cannot remove the earlier frame " + path + ": " + std::strerror(errno));
        }
    }
    void Cleanup() {
        for (const std::string &p : written_) unlink(p.c_str());
        if (made_) rmdir(folder_.c_str());
    }
    std::string folder_;
    bool alpha_;  // every frame RGBA, so the sequence has one format
    bool made_ = false, finished_ = false;
    int32_t width_ = 0, height_ = 0;
    std::vector<std::string> written_;
};

}  // namespace

std::unique_ptr<FrameSink> MakeDirectorySink(const std::string &path, bool replaceFrames, bool alpha) {
    return std::make_unique<DirectorySink>(path, replaceFrames, alpha);
}

}  // namespace zefx::cli
