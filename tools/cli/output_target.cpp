/*
 * Sorts an output name into a kind, then refuses targets whose writing would destroy something.
 * TellOutputKind goes by the name first and asks the disk only whether a path is a folder;
 * CheckOutputTarget takes that kind as given, so it comes second. Existing files are compared by
 * device and inode, so a link or another spelling of a path still counts as the same file. Neither
 * step creates or changes anything, and each refusal is a thrown UsageError.
 */
#include "tools/cli/output_target.h"

#include "tools/cli/error.h"

#include <algorithm>
#include <cctype>
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zefx::cli {

namespace {

// Compares from the last character backwards and lowers only `text`, so `suffix` has to be given
// in lower case.
bool EndsWithNoCase(const std::string &text, const std::string &suffix) {
    // std::equal walks the whole suffix, so a shorter text would be read past its beginning.
    if (text.size() < suffix.size()) return false;
    return std::equal(suffix.rbegin(), suffix.rend(), text.rbegin(),
                      [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
}

// stat follows links, so a link to a folder counts as one; a path that cannot be examined does
// not.
bool IsFolder(const std::string &path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool SameFile(const struct stat &a, const struct stat &b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// "out//" becomes "out", while "/" keeps its only slash and stays the root.
std::string WithoutTrailingSlashes(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

// "a.png" gives ".", "/a.png" gives "/" and "x/y/a.png" gives "x/y".
std::string FolderOf(const std::string &path) {
    size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string BaseName(const std::string &path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Entries of a folder other than . and ..; -1 when it cannot be read.
int64_t EntryCount(const std::string &folder) {
    DIR *dir = opendir(folder.c_str());
    if (dir == nullptr) return -1;
    int64_t count = 0;
    while (dirent *entry = readdir(dir)) {
        std::string name = entry->d_name;
        if (name != "." && name != "..") count++;
    }
    closedir(dir);
    return count;
}

}  // namespace

OutputKind TellOutputKind(const std::string &out) {
    // Has to come first: the back() calls below need at least one character.
    if (out.empty()) throw UsageError("the output name is empty");
    if (out == "-") return OutputKind::kStandardOutput;
    struct Extension {
        const char *suffix;
        OutputKind kind;
    };
    const Extension extensions[] = {{".y4m", OutputKind::kY4m},
                                    {".webp", OutputKind::kWebp},
                                    {".gif", OutputKind::kGif},
                                    {".png", OutputKind::kPng}};
    // Without its slashes "clip.png/" still matches ".png" below, and so is refused instead of
    // passing as a folder.
    const std::string name = WithoutTrailingSlashes(out);
    for (const Extension &e : extensions) {
        if (!EndsWithNoCase(name, e.suffix)) continue;
        // A picture's name is never a folder: refusing keeps "-o clip.webp" from filling a
        // folder that happens to be called so with PNG frames.
        if (out.back() == '/' || IsFolder(name))
            throw UsageError("'" + out + "' names a folder, but its " + e.suffix +
                             " ending asks for a file; name a folder without a picture extension");
        return e.kind;
    }
    if (out.back() == '/' || IsFolder(out)) return OutputKind::kFolder;
    // Only the last component counts: "v1.2/frames" is a folder, but a "frames.v2" that does not
    // exist is refused.
    if (BaseName(out).find('.') == std::string::npos) return OutputKind::kFolder;
    throw UsageError("cannot tell the output kind of '" + out + "' (.webp, .gif, .png, .y4m, - or a folder)");
}

bool IsFrameFileName(const std::string &name) {
    const std::string head = "frame-", tail = ".png";
    // The size test demands at least one character between head and tail: "frame-.png" has 10,
    // exactly 6 + 4, and fails. Any number of digits passes, so "frame-7.png" is a frame name too.
    if (name.size() <= head.size() + tail.size() || name.rfind(head, 0) != 0 ||
        name.compare(name.size() - tail.size(), tail.size(), tail) != 0)
        return false;
    std::string digits = name.substr(head.size(), name.size() - head.size() - tail.size());
    return std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
}

void CheckOutputTarget(const std::string &out, OutputKind kind, const std::vector<std::string> &inputs,
                       bool overwrite) {
    if (kind == OutputKind::kStandardOutput) {
        if (isatty(STDOUT_FILENO))
            throw UsageError("raw video is not for a terminal: send it to a file or a program (-o - | ffmpeg -i - "
                             "out.mp4)");
        return;
    }
    const std::string path = WithoutTrailingSlashes(out);
    struct stat target;
    const bool exists = stat(path.c_str(), &target) == 0;
    for (const std::string &input : inputs) {
        struct stat in;
        // Inputs that are not regular files on disk have nothing to lose and are passed over.
        if (stat(input.c_str(), &in) != 0 || !S_ISREG(in.st_mode)) continue;
        if (exists && SameFile(in, target))
            throw UsageError("the output " + out + " is the input " + input + "; zefx never overwrites an input");
        // A folder output writes and, with --overwrite, removes frame-NNNNN.png files in it.
        struct stat inFolder;
        // With the output "out", the input "out/frame-00003.png" is refused, while "out/photo.png"
        // passes because its name is not a frame's.
        if (kind == OutputKind::kFolder && exists && IsFrameFileName(BaseName(input)) &&
            stat(FolderOf(input).c_str(), &inFolder) == 0 && SameFile(inFolder, target))
            throw UsageError("the input " + input + " is one of the frames the output folder " + out +
                             " would replace; zefx never overwrites an input");
    }
    // Stands after the loop so that overwrite cannot waive the protection of inputs.
    if (!exists || overwrite) return;
    if (kind == OutputKind::kFolder) {
        // The -1 of an unreadable folder, or of a plain file with that name, is refused as well.
        if (EntryCount(path) != 0)
            throw UsageError("the folder " + out + " is not empty; --overwrite (-y) replaces its frames");
        return;
    }
    throw UsageError(out + " exists; --overwrite (-y) replaces it");
}

}  // namespace zefx::cli
