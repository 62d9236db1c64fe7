#include "tools/cli/read_input.h"

#include "tools/cli/error.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>

namespace zefx::cli {

namespace {

const std::string kLimitText = "larger than the limit of 1 GB (" + std::to_string(kMaxPictureFileBytes) + " bytes) for a picture file";

[[noreturn]] void Unreadable(const std::string &name, int error) {
    throw Error("cannot read " + InputName(name) + ": " + std::strerror(error));
}

// Reads to the end of the stream, refusing it once it passes the limit; a pipe or terminal
// cannot say its size beforehand.
std::vector<uint8_t> ReadStream(int fd, const std::string &name, int64_t sizeHint) {
    std::vector<uint8_t> data;
    data.reserve(static_cast<size_t>(sizeHint > 0 ? sizeHint : 0));
    uint8_t chunk[1 << 16];
    for (;;) {
        ssize_t n = read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) Unreadable(name, errno);
        if (n == 0) return data;
        if (static_cast<int64_t>(data.size()) + n > kMaxPictureFileBytes)
            throw Error(InputName(name) + ": the picture file is " + kLimitText);
        data.insert(data.end(), chunk, chunk + n);
    }
}

// Closes the descriptor on every way out.
struct Descriptor {
    int fd;
    ~Descriptor() {
        if (fd >= 0) close(fd);
    }
};

}  // namespace

bool IsStandardInput(const std::string &name) { return name == "-"; }

std::string InputName(const std::string &name) { return IsStandardInput(name) ? "standard input" : name; }

std::vector<uint8_t> ReadPictureBytes(const std::string &name) {
    if (IsStandardInput(name)) {
        static std::atomic<bool> taken{false};
        if (taken.exchange(true)) throw Error("standard input can give only one of the pictures");
        return ReadStream(STDIN_FILENO, name, 0);
    }
    Descriptor file{open(name.c_str(), O_RDONLY | O_CLOEXEC)};
    if (file.fd < 0) Unreadable(name, errno);
    struct stat status;
    if (fstat(file.fd, &status) != 0) Unreadable(name, errno);
    if (S_ISDIR(status.st_mode)) throw Error(name + " is a directory, not a picture file");
    if (S_ISREG(status.st_mode) && status.st_size > kMaxPictureFileBytes)
        throw Error(name + ": the file is " + std::to_string(status.st_size) + " bytes, " + kLimitText);
    // A named pipe or a device is read like standard input.
    return ReadStream(file.fd, name, S_ISREG(status.st_mode) ? status.st_size : 0);
}

}  // namespace zefx::cli
