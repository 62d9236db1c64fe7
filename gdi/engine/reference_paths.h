// The one switch between the drawing layer's fast paths and its reference paths. Every
// drawing has a general way (the span combiner row by row, the exact arithmetic, one thread)
// and, for the common cases, faster ways that must give the same pixels. With the switch on,
// every fast path stands aside: figures and lines go through regions, text and StretchBlt
// through the general span combiner, ROP3 rows through the truth table, regions through
// pixman's own constructor, and no call is split into bands. Drawing the same calls both ways
// and comparing the pixels is how the fast paths are proved.
#pragma once

namespace zefx::gdi {

// True when drawing takes the reference paths: set by SetReferencePaths, else by the
// environment variable ZEFX_REFERENCE=1 as read at first use; always true in a build
// configured with ZEFX_REFERENCE_PATHS.
bool ReferencePaths();
// Overrides the environment for the whole process (a ZEFX_REFERENCE_PATHS build stays on).
// Tests use it to draw the same calls both ways.
void SetReferencePaths(bool on);
// Whether the build forces the reference paths, so that tests of the fast paths can tell.
bool ReferencePathsBuiltIn();

// Sets the switch for a scope and puts back what was there.
class ReferencePathsScope {
public:
    explicit ReferencePathsScope(bool on) : before_(ReferencePaths()) { SetReferencePaths(on); }
    ~ReferencePathsScope() { SetReferencePaths(before_); }
    ReferencePathsScope(const ReferencePathsScope &) = delete;
    ReferencePathsScope &operator=(const ReferencePathsScope &) = delete;

private:
    bool before_;
};

}  // namespace zefx::gdi
