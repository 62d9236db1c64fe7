#ifdef ZEFX_HAVE_SDL2
#include "tools/cli/play_window.h"

#include "tools/cli/error.h"
#include "tools/cli/play_plan.h"

#include <SDL.h>

#include <algorithm>
#include <utility>

namespace zefx::cli {

namespace {

[[noreturn]] void Fail(const std::string &what) { throw Error(what + ": " + SDL_GetError()); }

// The window's first size: the frame's, shrunk (same aspect) to fit the display's usable
// area when it is larger.
std::pair<int, int> WindowSize(int32_t frameW, int32_t frameH) {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return {frameW, frameH};
    if (frameW <= usable.w && frameH <= usable.h) return {frameW, frameH};
    ViewRect fitted = Letterbox(frameW, frameH, usable.w, usable.h);
    return {fitted.w, fitted.h};
}

}  // namespace

PlayWindow::PlayWindow(int32_t frameW, int32_t frameH, bool fullscreen) : frameW_(frameW), frameH_(frameH) {
    // Scaled views are filtered; a view at the frame's own size is copied pixel for pixel.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    auto [w, h] = WindowSize(frameW, frameH);
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    window_ = SDL_CreateWindow("zefx play", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
    if (window_ == nullptr) Fail("the window cannot be made");
    try {
        // No vsync: each frame is presented at its own deadline, not the display's next one.
        renderer_ = SDL_CreateRenderer(window_, -1, 0);
        if (renderer_ == nullptr) Fail("the window cannot be drawn on");
        for (SDL_Texture **texture : {&shown_, &next_}) {
            *texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, frameW, frameH);
            if (*texture == nullptr) Fail("a " + std::to_string(frameW) + "x" + std::to_string(frameH) +
                                          " texture cannot be made");
            // The frames are opaque pictures: their alpha byte is not looked at.
            SDL_SetTextureBlendMode(*texture, SDL_BLENDMODE_NONE);
        }
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        // The first present sets up the window's drawing (hundreds of ms on some systems):
        // done here, it does not hold up the first frame's clock.
        SDL_RenderClear(renderer_);
        SDL_RenderPresent(renderer_);
    } catch (...) {
        Release();
        throw;
    }
}

PlayWindow::~PlayWindow() { Release(); }

void PlayWindow::Release() {
    for (SDL_Texture **texture : {&shown_, &next_}) {
        if (*texture != nullptr) SDL_DestroyTexture(*texture);
        *texture = nullptr;
    }
    if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    window_ = nullptr;
}

void PlayWindow::Upload(const Picture &frame) {
    if (SDL_UpdateTexture(next_, nullptr, frame.pixels.data(), frame.width * 4) != 0) Fail("a frame cannot be shown");
}

void PlayWindow::Draw(SDL_Texture *texture) {
    int outW = 0, outH = 0;
    if (SDL_GetRendererOutputSize(renderer_, &outW, &outH) != 0) Fail("the window's size cannot be had");
    ViewRect view = Letterbox(frameW_, frameH_, outW, outH);
    SDL_Rect destination{view.x, view.y, view.w, view.h};
    SDL_RenderClear(renderer_);
    if (SDL_RenderCopy(renderer_, texture, nullptr, &destination) != 0) Fail("a frame cannot be drawn");
}

void PlayWindow::PresentNext() {
    Draw(next_);
    SDL_RenderPresent(renderer_);
    std::swap(shown_, next_);
    hasShown_ = true;
}

void PlayWindow::Redraw() {
    if (!hasShown_) return;
    Draw(shown_);
    SDL_RenderPresent(renderer_);
}

Picture PlayWindow::ReadScreen() {
    int outW = 0, outH = 0;
    if (SDL_GetRendererOutputSize(renderer_, &outW, &outH) != 0) Fail("the window's size cannot be had");
    // The back buffer after a present is undefined: draw what is on screen into it again.
    if (hasShown_) {
        Draw(shown_);
    } else {
        SDL_RenderClear(renderer_);
    }
    Picture screen(outW, outH);
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, screen.pixels.data(), outW * 4) != 0)
        Fail("the screen cannot be read");
    for (uint32_t &p : screen.pixels) p &= 0xFFFFFFu;
    return screen;
}

void PlayWindow::SetTitle(const std::string &title) { SDL_SetWindowTitle(window_, title.c_str()); }

void PlayWindow::ToggleFullscreen() {
    bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

}  // namespace zefx::cli
#endif  // ZEFX_HAVE_SDL2
