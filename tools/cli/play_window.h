// The player's SDL window: two streaming textures (the frame on screen and the next one),
// each drawn letterboxed to whatever size the window has, and a read-back of the screen.
#pragma once

#include "tools/cli/picture.h"

#include <cstdint>
#include <string>

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace zefx::cli {

class PlayWindow {
public:
    // A window for frames of frameW x frameH (smaller when the display is, same aspect).
    // SDL's video must be up. Throws Error with SDL's reason on failure.
    PlayWindow(int32_t frameW, int32_t frameH, bool fullscreen);
    ~PlayWindow();
    PlayWindow(const PlayWindow &) = delete;
    PlayWindow &operator=(const PlayWindow &) = delete;

    // Puts the next frame (0xAARRGGBB, frameW x frameH) into the texture not on screen.
    void Upload(const Picture &frame);
    // Shows the uploaded frame; it becomes the one on screen.
    void PresentNext();
    // Shows the frame on screen again (after a resize or an expose).
    void Redraw();
    // What the window shows, at the window's pixel size (0x00RRGGBB).
    Picture ReadScreen();
    void SetTitle(const std::string &title);
    void ToggleFullscreen();

private:
    void Draw(SDL_Texture *texture);
    void Release();

    int32_t frameW_, frameH_;
    SDL_Window *window_ = nullptr;
    SDL_Renderer *renderer_ = nullptr;
    SDL_Texture *shown_ = nullptr;
    SDL_Texture *next_ = nullptr;
    bool hasShown_ = false;
};

}  // namespace zefx::cli
