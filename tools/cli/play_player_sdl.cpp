// The player's loop on SDL2: frames are made and uploaded ahead of their deadlines, presented
// when due, and between deadlines the loop sleeps in SDL's event wait (so keys are answered
// at once) and then, for the last 2 ms, in a precise sleep.
#ifdef ZEFX_HAVE_SDL2
#include "tools/cli/atomic_file.h"
#include "tools/cli/commands.h"
#include "tools/cli/encode_png.h"
#include "tools/cli/error.h"
#include "tools/cli/play_clock.h"
#include "tools/cli/play_player.h"
#include "tools/cli/play_transition.h"
#include "tools/cli/play_window.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <thread>

namespace zefx::cli {

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

void RequireDisplay() {
#if defined(__unix__) && !defined(__APPLE__)
    auto set = [](const char *name) {
        const char *value = std::getenv(name);
        return value != nullptr && *value != '\0';
    };
    // A video driver named outright (kmsdrm, offscreen, ...) needs neither.
    if (!set("DISPLAY") && !set("WAYLAND_DISPLAY") && !set("SDL_VIDEODRIVER"))
        throw Error("play needs a display, and neither DISPLAY nor WAYLAND_DISPLAY is set");
#endif
}

class SdlVideo {
public:
    SdlVideo() {
#if defined(__unix__) && !defined(__APPLE__)
        // The display the environment names, and no other: left to itself, SDL goes on from
        // an X server it cannot reach to other drivers (a console, an off-screen one) that
        // nobody would see.
        if (!std::getenv("SDL_VIDEODRIVER")) {
            const char *wayland = std::getenv("WAYLAND_DISPLAY");
            SDL_SetHint(SDL_HINT_VIDEODRIVER, wayland != nullptr && *wayland != '\0' ? "wayland,x11" : "x11");
        }
#endif
        if (SDL_Init(SDL_INIT_VIDEO) != 0)
            throw Error(std::string("play cannot open a display: ") + SDL_GetError());
    }
    ~SdlVideo() { SDL_Quit(); }
    SdlVideo(const SdlVideo &) = delete;
    SdlVideo &operator=(const SdlVideo &) = delete;
};

// The machine-readable record of a run: one line a presented frame and a line for each key,
// effect and screenshot, each with its time in ms since the first frame.
class PlayLog {
public:
    explicit PlayLog(const std::string &path) {
        if (path.empty()) return;
        file_ = std::fopen(path.c_str(), "w");
        if (file_ == nullptr) throw Error("cannot write the log " + path);
    }
    ~PlayLog() {
        if (file_ != nullptr) std::fclose(file_);
    }
    PlayLog(const PlayLog &) = delete;
    PlayLog &operator=(const PlayLog &) = delete;
    template <typename... T>
    void Line(const char *format, T... values) {
        if (file_ == nullptr) return;
        std::fprintf(file_, format, values...);
        std::fputc('\n', file_);
        std::fflush(file_);
    }

private:
    FILE *file_ = nullptr;
};

struct KeyName {
    PlayKey key;
    SDL_Keycode code;
    const char *name;
};
constexpr KeyName kKeys[] = {
    {PlayKey::kPause, SDLK_SPACE, "space"},   {PlayKey::kNext, SDLK_RIGHT, "right"},
    {PlayKey::kPrevious, SDLK_LEFT, "left"},  {PlayKey::kRestart, SDLK_r, "r"},
    {PlayKey::kFullscreen, SDLK_f, "f"},      {PlayKey::kQuit, SDLK_q, "q"},
    {PlayKey::kQuit, SDLK_ESCAPE, "escape"},
};

const KeyName *FindKey(SDL_Keycode code) {
    for (const KeyName &k : kKeys)
        if (k.code == code) return &k;
    return nullptr;
}

SDL_Keycode CodeOf(PlayKey key) {
    for (const KeyName &k : kKeys)
        if (k.key == key) return k.code;
    return SDLK_UNKNOWN;
}

enum class Phase { kPlaying, kHolding, kDone };

class Player {
public:
    Player(const PlaySettings &settings, PlayWindow &window, PlayLog &log)
        : s_(settings), window_(window), log_(log), clock_(milliseconds(settings.delayMs)),
          frame_(settings.from.width, settings.from.height) {}

    int Run() {
        index_ = s_.first;
        StartEffect(std::make_unique<PlayTransition>(s_.from, s_.to, ArgumentsFor(index_)));
        for (;;) {
            PushDueKeys();
            SDL_Event event;
            while (!quit_ && SDL_PollEvent(&event)) Handle(event);
            if (quit_) return kExitOk;
            Clock::time_point now = Clock::now();
            if (s_.quitAfterMs >= 0 && now >= origin_ + milliseconds(s_.quitAfterMs)) return kExitOk;
            if (PlayingNow() && prepared_ >= 0 && now >= clock_.Due(prepared_)) {
                Present();
                continue;
            }
            TakeDueShots(now);
            if (phase_ == Phase::kHolding && !clock_.paused() && now >= holdUntil_) {
                AfterHold();
                continue;
            }
            if (PlayingNow() && prepared_ < 0) {
                Prepare(clock_.Next(shown_, now, transition_->count()));
                continue;
            }
            WaitUntil(NextWake());
        }
    }

private:
    EffectArguments ArgumentsFor(size_t index) const {
        EffectArguments args = s_.effect;
        args.effect = s_.codes[index];
        return args;
    }
    int32_t Code() const { return s_.codes[index_]; }
    bool PlayingNow() const { return phase_ == Phase::kPlaying && !clock_.paused(); }
    double MsSinceOrigin(Clock::time_point t) const {
        return std::chrono::duration<double, std::milli>(t - origin_).count();
    }

    void StartEffect(std::unique_ptr<PlayTransition> transition) {
        transition_ = std::move(transition);
        shown_ = -1;
        prepared_ = -1;
        phase_ = Phase::kPlaying;
        Prepare(0);
        // Frame 0 shows at once, even while paused, so the window always shows the effect
        // named; the clock starts when it is on screen.
        window_.PresentNext();
        Clock::time_point now = Clock::now();
        if (!started_) origin_ = now;
        started_ = true;
        clock_.Start(now);
        log_.Line("effect %d frames %d at %.3f", Code(), transition_->count(), MsSinceOrigin(now));
        Presented(now);
    }

    // Moves to another place in the list; an effect the library refuses is skipped over
    // with a warning, the one playing staying on.
    void SwitchTo(size_t index) {
        try {
            auto transition = std::make_unique<PlayTransition>(s_.from, s_.to, ArgumentsFor(index));
            index_ = index;
            StartEffect(std::move(transition));
        } catch (const Error &e) {
            Warn(e.what());
        }
    }

    void Prepare(int32_t k) {
        transition_->Frame(k, frame_);
        window_.Upload(frame_);
        prepared_ = k;
    }

    void Present() {
        window_.PresentNext();
        Presented(Clock::now());
    }

    void Presented(Clock::time_point now) {
        shown_ = prepared_;
        prepared_ = -1;
        log_.Line("frame %d %.3f %d", shown_, MsSinceOrigin(now), Code());
        UpdateTitle();
        if (shown_ < transition_->count() - 1) return;
        if (s_.tour || s_.loop) {
            phase_ = Phase::kHolding;
            holdUntil_ = now + milliseconds(s_.holdMs);
        } else {
            phase_ = Phase::kDone;
        }
    }

    void AfterHold() {
        size_t next = index_;
        if (s_.tour) {
            next = index_ + 1;
            if (next == s_.codes.size()) {
                if (!s_.loop) {
                    phase_ = Phase::kDone;  // the tour's last frame stays
                    return;
                }
                next = 0;
            }
        }
        phase_ = Phase::kDone;  // stays so when the next effect cannot be made
        SwitchTo(next);
    }

    void UpdateTitle() { window_.SetTitle(PlayTitle(Code(), shown_, transition_->count() - 1, clock_.paused())); }

    void OnKey(const KeyName &key) {
        Clock::time_point now = Clock::now();
        log_.Line("key %s %.3f", key.name, MsSinceOrigin(now));
        const size_t n = s_.codes.size();
        switch (key.key) {
        case PlayKey::kPause:
            if (clock_.paused()) {
                holdUntil_ += clock_.PausedFor(now);
                clock_.Resume(now);
            } else {
                clock_.Pause(now);
            }
            UpdateTitle();
            break;
        case PlayKey::kNext: SwitchTo((index_ + 1) % n); break;
        case PlayKey::kPrevious: SwitchTo((index_ + n - 1) % n); break;
        case PlayKey::kRestart: SwitchTo(index_); break;
        case PlayKey::kFullscreen: window_.ToggleFullscreen(); break;
        case PlayKey::kQuit: quit_ = true; break;
        }
    }

    void Handle(const SDL_Event &event) {
        switch (event.type) {
        case SDL_QUIT: quit_ = true; break;
        case SDL_KEYDOWN:
            if (event.key.repeat == 0)
                if (const KeyName *key = FindKey(event.key.keysym.sym)) OnKey(*key);
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || event.window.event == SDL_WINDOWEVENT_EXPOSED)
                window_.Redraw();
            break;
        default: break;
        }
    }

    // The scripted keys whose time has come go through SDL's queue like typed ones.
    void PushDueKeys() {
        Clock::time_point now = Clock::now();
        while (nextKey_ < s_.keys.size() && now >= origin_ + milliseconds(s_.keys[nextKey_].atMs)) {
            SDL_Event event{};
            event.type = SDL_KEYDOWN;
            event.key.type = SDL_KEYDOWN;
            event.key.state = SDL_PRESSED;
            event.key.keysym.sym = CodeOf(s_.keys[nextKey_].key);
            event.key.keysym.scancode = SDL_GetScancodeFromKey(event.key.keysym.sym);
            if (SDL_PushEvent(&event) < 0) throw Error(std::string("a scripted key cannot be sent: ") + SDL_GetError());
            nextKey_++;
        }
    }

    void TakeDueShots(Clock::time_point now) {
        while (nextShot_ < s_.shots.size() && now >= origin_ + milliseconds(s_.shots[nextShot_].atMs)) {
            const ScheduledShot &shot = s_.shots[nextShot_++];
            Picture screen = window_.ReadScreen();
            AtomicFile file(shot.path);
            WritePng(file.stream(), shot.path, screen.pixels.data(), screen.width, screen.height);
            file.Commit();
            log_.Line("shot %lld %.3f %d %d %s", static_cast<long long>(shot.atMs), MsSinceOrigin(now), shown_, Code(),
                      shot.path.c_str());
        }
    }

    Clock::time_point NextWake() const {
        // With nothing timed ahead the loop still looks round once a second.
        Clock::time_point wake = Clock::now() + std::chrono::seconds(1);
        auto consider = [&](Clock::time_point t) { wake = std::min(wake, t); };
        if (PlayingNow() && prepared_ >= 0) consider(clock_.Due(prepared_));
        if (phase_ == Phase::kHolding && !clock_.paused()) consider(holdUntil_);
        if (nextKey_ < s_.keys.size()) consider(origin_ + milliseconds(s_.keys[nextKey_].atMs));
        if (nextShot_ < s_.shots.size()) consider(origin_ + milliseconds(s_.shots[nextShot_].atMs));
        if (s_.quitAfterMs >= 0) consider(origin_ + milliseconds(s_.quitAfterMs));
        return wake;
    }

    // Sleeps in SDL's event wait until 2 ms before `wake` (an event ends it early), then
    // precisely; the event wait's millisecond timeout is too coarse for a deadline.
    static void WaitUntil(Clock::time_point wake) {
        constexpr auto kPrecise = milliseconds(2);
        Clock::time_point now = Clock::now();
        if (wake <= now) return;
        if (wake - now > kPrecise) {
            auto ms = std::chrono::duration_cast<milliseconds>(wake - now - kPrecise).count();
            if (ms > 0) {
                SDL_WaitEventTimeout(nullptr, static_cast<int>(std::min<int64_t>(ms, 1000)));
                return;
            }
        }
        std::this_thread::sleep_until(wake);
    }

    const PlaySettings &s_;
    PlayWindow &window_;
    PlayLog &log_;
    FrameClock clock_;
    Picture frame_;
    std::unique_ptr<PlayTransition> transition_;
    size_t index_ = 0;
    int32_t shown_ = -1, prepared_ = -1;
    Phase phase_ = Phase::kPlaying;
    Clock::time_point origin_{}, holdUntil_{};
    bool started_ = false, quit_ = false;
    size_t nextKey_ = 0, nextShot_ = 0;
};

}  // namespace

int RunPlayer(const PlaySettings &settings) {
    if (settings.codes.empty() || settings.first >= settings.codes.size()) throw Error("play has no effect to show");
    RequireDisplay();
    PlayLog log(settings.logPath);
    SdlVideo video;
    PlayWindow window(settings.from.width, settings.from.height, settings.fullscreen);
    Player player(settings, window, log);
    return player.Run();
}

}  // namespace zefx::cli
#endif  // ZEFX_HAVE_SDL2
