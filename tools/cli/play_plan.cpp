/*
 * Computes the plain data a playing run needs, with no window or clock involved. The catalog
 * functions build lists of effect codes, and the position functions turn a wanted code into an
 * index in such a list. Both script parsers cut their text with SplitList and SplitTimed and
 * return entries in time order, so a caller can walk them with one index that moves forward. No
 * function keeps changing state between calls.
 */
#include "tools/cli/play_plan.h"

#include "tools/cli/error.h"
#include "tools/cli/options.h"

#include <zefx/transition.h>

#include <algorithm>
#include <cctype>
#include <optional>
#include <sstream>

namespace zefx::cli {

namespace {

// Empty items are dropped: "a,,b," gives "a" and "b", and a text of commas alone gives an empty
// list, which the parsers refuse. A comma cannot be part of an item, so a screenshot's file name
// cannot contain one.
std::vector<std::string> SplitList(const std::string &text) {
    std::vector<std::string> items;
    std::stringstream stream(text);
    for (std::string item; std::getline(stream, item, ',');)
        if (!item.empty()) items.push_back(item);
    return items;
}

// "MS:REST" into its time and the rest; throws UsageError mentioning `option`.
std::pair<int64_t, std::string> SplitTimed(const std::string &item, const std::string &option,
                                           const std::string &wanted) {
    // The first colon splits, so the rest may hold more of them: "500:a:b.png" gives 500 and
    // "a:b.png".
    size_t colon = item.find(':');
    std::optional<int64_t> ms = colon == std::string::npos ? std::nullopt : ParseInteger(item.substr(0, colon));
    // An entry without a colon leaves `ms` empty and stops at the first test, before colon + 1
    // could wrap round to 0. The last test refuses "500:", which has nothing after its time.
    if (!ms || *ms < 0 || colon + 1 >= item.size())
        throw UsageError("--" + option + " wants " + wanted + ", not '" + item + "'");
    return {*ms, item.substr(colon + 1)};
}

}  // namespace

std::vector<int32_t> CatalogCodes() {
    std::vector<int32_t> codes;
    const int32_t count = zefx_effect_count();
    // A negative count cast to size_t would ask for an enormous reservation.
    codes.reserve(static_cast<size_t>(std::max(count, 0)));
    zefx_effect_info info;
    for (int32_t i = 0; i < count; i++)
        if (zefx_effect_at(i, &info) == EFX_SUCCESS) codes.push_back(info.code);
    return codes;
}

// Classes already met are remembered, so members of a class need not be neighbours: classes 1, 1,
// 2, 1 yield the first and third codes.
std::vector<int32_t> TourCodes() {
    std::vector<int32_t> codes;
    std::vector<int32_t> classesSeen;
    const int32_t count = zefx_effect_count();
    zefx_effect_info info;
    for (int32_t i = 0; i < count; i++) {
        if (zefx_effect_at(i, &info) != EFX_SUCCESS) continue;
        if (std::find(classesSeen.begin(), classesSeen.end(), info.class_code) != classesSeen.end()) continue;
        classesSeen.push_back(info.class_code);
        codes.push_back(info.code);
    }
    return codes;
}

size_t PositionOf(const std::vector<int32_t> &codes, int32_t code) {
    auto it = std::find(codes.begin(), codes.end(), code);
    if (it == codes.end()) throw UsageError("no effect has the code " + std::to_string(code) + " (see zefx list)");
    return static_cast<size_t>(it - codes.begin());
}

// The tour holds one code per class, so `code` itself may be absent; the match is by class.
size_t TourPositionOf(const std::vector<int32_t> &tour, int32_t code) {
    zefx_effect_info wanted, member;
    // A code the library does not know is left to PositionOf, whose error names it.
    if (zefx_effect_find(code, &wanted) != EFX_SUCCESS) return PositionOf(tour, code);
    for (size_t i = 0; i < tour.size(); i++)
        if (zefx_effect_find(tour[i], &member) == EFX_SUCCESS && member.class_code == wanted.class_code) return i;
    return PositionOf(tour, code);
}

std::string PlayTitle(int32_t code, int32_t frame, int32_t lastFrame, bool paused) {
    std::string title = "zefx play: " + std::to_string(code);
    zefx_effect_info info;
    // When the lookup fails the title keeps the bare code and leaves out class and motion.
    if (zefx_effect_find(code, &info) == EFX_SUCCESS)
        title += std::string(" ") + info.class_name + ": " + info.motion;
    title += " - frame " + std::to_string(frame) + "/" + std::to_string(lastFrame);
    if (paused) title += " (paused)";
    return title;
}

ViewRect Letterbox(int32_t frameW, int32_t frameH, int32_t outW, int32_t outH) {
    // Also keeps zero out of the divisions below.
    if (frameW <= 0 || frameH <= 0 || outW <= 0 || outH <= 0) return {0, 0, std::max(outW, 0), std::max(outH, 0)};
    // Compare the aspects in 64 bits: outW * frameH against outH * frameW.
    int64_t w = outW, h = outH;
    // True when the output is wider in shape than the frame. For 640 x 480 in 1920 x 1080, 921600
    // exceeds 691200, so w becomes 1440 and x 240. Equal shapes take the other branch and fill the
    // output exactly.
    if (int64_t{outW} * frameH > int64_t{outH} * frameW) {
        // Adding half the divisor rounds to the nearest pixel, and the minimum of 1 keeps an
        // extremely narrow frame from vanishing.
        w = std::max<int64_t>(1, (int64_t{outH} * frameW + frameH / 2) / frameH);  // bars left and right
    } else {
        h = std::max<int64_t>(1, (int64_t{outW} * frameH + frameW / 2) / frameW);  // bars above and below
    }
    // An odd remainder leaves its extra pixel on the right or at the bottom.
    return {static_cast<int32_t>((outW - w) / 2), static_cast<int32_t>((outH - h) / 2), static_cast<int32_t>(w),
            static_cast<int32_t>(h)};
}

std::vector<ScriptedKey> ParseKeyScript(const std::string &text) {
    static const std::pair<const char *, PlayKey> kNames[] = {
        {"space", PlayKey::kPause},  {"right", PlayKey::kNext},        {"left", PlayKey::kPrevious},
        {"r", PlayKey::kRestart},    {"f", PlayKey::kFullscreen},      {"q", PlayKey::kQuit},
        {"escape", PlayKey::kQuit},  {"esc", PlayKey::kQuit},
    };
    const std::string wanted = "MS:KEY entries (KEY space, right, left, r, f, q or escape)";
    std::vector<ScriptedKey> keys;
    for (const std::string &item : SplitList(text)) {
        auto [ms, name] = SplitTimed(item, "keys", wanted);
        std::string lower = name;
        // Lowered in a copy, so an error still quotes the entry as typed. The unsigned char
        // parameter matters because std::tolower is undefined for negative values.
        std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
        auto found = std::find_if(std::begin(kNames), std::end(kNames), [&](const auto &n) { return lower == n.first; });
        if (found == std::end(kNames)) throw UsageError("--keys wants " + wanted + ", not '" + item + "'");
        keys.push_back({ms, found->second});
    }
    if (keys.empty()) throw UsageError("--keys wants " + wanted);
    // Stable, so keys with equal times keep their typed order: "500:right,500:space" steps on
    // first and then pauses.
    std::stable_sort(keys.begin(), keys.end(), [](const ScriptedKey &a, const ScriptedKey &b) { return a.atMs < b.atMs; });
    return keys;
}

std::vector<ScheduledShot> ParseShots(const std::string &text) {
    std::vector<ScheduledShot> shots;
    for (const std::string &item : SplitList(text)) {
        // The path is taken as written, without a look at the disk.
        auto [ms, path] = SplitTimed(item, "screenshot-at", "MS:FILE entries");
        shots.push_back({ms, path});
    }
    if (shots.empty()) throw UsageError("--screenshot-at wants MS:FILE entries");
    std::stable_sort(shots.begin(), shots.end(),
                     [](const ScheduledShot &a, const ScheduledShot &b) { return a.atMs < b.atMs; });
    return shots;
}

}  // namespace zefx::cli
