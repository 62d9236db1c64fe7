// What `zefx play` shows, apart from the display itself: the order of effect codes, the
// window title, the letterboxed place of the frame in the window, and the scripted keys
// and screenshots that let a machine drive and check a run.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zefx::cli {

// Every code the library draws, in catalog order.
std::vector<int32_t> CatalogCodes();
// One member of every class in catalog order: the first code of each.
std::vector<int32_t> TourCodes();
// The place of `code` in `codes`; throws UsageError naming the code when it is not there.
size_t PositionOf(const std::vector<int32_t> &codes, int32_t code);
// The place in the tour of the member of `code`'s class; throws UsageError as PositionOf.
size_t TourPositionOf(const std::vector<int32_t> &tour, int32_t code);

// "zefx play: 2000 strip and block wipes: <motion> - frame 12/60", with " (paused)" when
// paused. `frame` and `lastFrame` count from 0.
std::string PlayTitle(int32_t code, int32_t frame, int32_t lastFrame, bool paused);

struct ViewRect {
    int32_t x, y, w, h;
    bool operator==(const ViewRect &) const = default;
};
// The largest rectangle of the frame's aspect inside the output, centred (black bars on the
// sides it does not fill). Never empty while the output is not.
ViewRect Letterbox(int32_t frameW, int32_t frameH, int32_t outW, int32_t outH);

enum class PlayKey { kPause, kNext, kPrevious, kRestart, kFullscreen, kQuit };
struct ScriptedKey {
    int64_t atMs;
    PlayKey key;
};
// "500:space,900:space,1500:right": key names space, right, left, r, f, q, escape. Sorted by
// time; throws UsageError naming the bad entry.
std::vector<ScriptedKey> ParseKeyScript(const std::string &text);

struct ScheduledShot {
    int64_t atMs;
    std::string path;
};
// "MS:FILE[,MS:FILE...]"; sorted by time; throws UsageError naming the bad entry.
std::vector<ScheduledShot> ParseShots(const std::string &text);

}  // namespace zefx::cli
