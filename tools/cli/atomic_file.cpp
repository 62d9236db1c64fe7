#include "tools/cli/atomic_file.h"

#include "tools/cli/error.h"
#include "tools/cli/interrupt.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

namespace zefx::cli {

AtomicFile::AtomicFile(const std::string &path) : path_(path) {
    std::string tmpl = path + ".tmp-XXXXXX";
    std::vector<char> name(tmpl.begin(), tmpl.end());
    name.push_back('\0');
    int fd = mkstemp(name.data());
    if (fd < 0) throw Error("cannot write " + path + ": " + std::strerror(errno));
    temporary_ = name.data();
    // mkstemp makes the file private; an output should have the usual permissions.
    mode_t mask = umask(0);
    umask(mask);
    fchmod(fd, 0666 & ~mask);
    stream_ = fdopen(fd, "wb");
    if (stream_ == nullptr) {
        close(fd);
        unlink(temporary_.c_str());
        throw Error("cannot write " + path + ": " + std::strerror(errno));
    }
}

AtomicFile::~AtomicFile() {
    if (committed_) return;
    if (stream_ != nullptr) fclose(stream_);
    unlink(temporary_.c_str());
}

void AtomicFile::Write(const void *data, size_t size) {
    ThrowIfInterrupted();
    if (size != 0 && fwrite(data, 1, size, stream_) != size)
        throw Error("cannot write " + path_ + ": " + std::strerror(errno));
}

void AtomicFile::Commit() {
    bool ok = fflush(stream_) == 0 && !ferror(stream_);
    int saved = errno;
    ok = (fclose(stream_) == 0) && ok;
    stream_ = nullptr;
    if (!ok) throw Error("cannot write " + path_ + ": " + std::strerror(saved ? saved : errno));
    // The last moment a signal can still keep the file from appearing.
    ThrowIfInterrupted();
    if (rename(temporary_.c_str(), path_.c_str()) != 0) throw Error("cannot write " + path_ + ": " + std::strerror(errno));
    committed_ = true;
}

}  // namespace zefx::cli
