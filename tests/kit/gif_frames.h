// Decoding a GIF animation the way a browser shows it, for the GIF writer's checks: every
// image is drawn over the screen (honouring its transparency and disposal) and the screen
// is handed on with the image's delay. Restoring to background is read as strictly as
// ffmpeg and Pillow read it: it clears to transparent only an image that has a transparent
// index, else it fills with the screen's background colour (browsers always clear).
#pragma once

#include <gif_lib.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace zefx::test {

struct GifShown {
    const std::vector<uint32_t> &screen;  // 0x00RRGGBB, row by row, after this image
    int index;                            // of the image
    int delay;                            // hundredths of a second
    GifImageDesc desc;                    // where the image lies and its own palette
    int transparent;                      // its transparent index, or -1
    const GifByteType *raster;            // its indices, desc.Width a row
    const std::vector<uint8_t> &opaque;   // 1 where the screen shows a colour, 0 where it is clear
};

struct GifInfo {
    int width = 0, height = 0;
    int images = 0;
    bool globalPalette = false;
    std::string error;  // empty when the file decoded
};

// Calls `shown` once an image; returns what the file holds, with `error` set when giflib
// cannot read it or an image lies outside the screen.
inline GifInfo DecodeGif(const std::string &path, const std::function<void(const GifShown &)> &shown) {
    GifInfo info;
    int error = 0;
    GifFileType *gif = DGifOpenFileName(path.c_str(), &error);
    if (gif == nullptr) {
        info.error = GifErrorString(error);
        return info;
    }
    if (DGifSlurp(gif) != GIF_OK) {
        info.error = GifErrorString(gif->Error);
        DGifCloseFile(gif, &error);
        return info;
    }
    info.width = gif->SWidth;
    info.height = gif->SHeight;
    info.images = gif->ImageCount;
    info.globalPalette = gif->SColorMap != nullptr;
    std::vector<uint32_t> screen(static_cast<size_t>(info.width) * info.height, 0), saved;
    std::vector<uint8_t> opaque(screen.size(), 0), savedOpaque;  // the screen starts clear
    for (int i = 0; i < gif->ImageCount && info.error.empty(); i++) {
        const SavedImage &image = gif->SavedImages[i];
        const GifImageDesc &d = image.ImageDesc;
        GraphicsControlBlock control{DISPOSAL_UNSPECIFIED, false, 0, NO_TRANSPARENT_COLOR};
        DGifSavedExtensionToGCB(gif, i, &control);
        const ColorMapObject *map = d.ColorMap != nullptr ? d.ColorMap : gif->SColorMap;
        if (map == nullptr || d.Left < 0 || d.Top < 0 || d.Left + d.Width > info.width ||
            d.Top + d.Height > info.height) {
            info.error = "image " + std::to_string(i) + " has no palette or lies outside the screen";
            break;
        }
        if (control.DisposalMode == DISPOSE_PREVIOUS) {
            saved = screen;
            savedOpaque = opaque;
        }
        for (int y = 0; y < d.Height && info.error.empty(); y++) {
            for (int x = 0; x < d.Width; x++) {
                int index = image.RasterBits[static_cast<size_t>(y) * d.Width + x];
                if (index == control.TransparentColor) continue;
                if (index >= map->ColorCount) {
                    info.error = "image " + std::to_string(i) + " uses an index past its palette";
                    break;
                }
                const GifColorType &c = map->Colors[index];
                screen[static_cast<size_t>(d.Top + y) * info.width + d.Left + x] =
                    (uint32_t(c.Red) << 16) | (uint32_t(c.Green) << 8) | c.Blue;
                opaque[static_cast<size_t>(d.Top + y) * info.width + d.Left + x] = 1;
            }
        }
        if (!info.error.empty()) break;
        shown(GifShown{screen, i, control.DelayTime, d, control.TransparentColor, image.RasterBits, opaque});
        if (control.DisposalMode == DISPOSE_BACKGROUND) {
            const bool clear = control.TransparentColor != NO_TRANSPARENT_COLOR;
            uint32_t background = 0;
            if (!clear && gif->SColorMap != nullptr && gif->SBackGroundColor < gif->SColorMap->ColorCount) {
                const GifColorType &c = gif->SColorMap->Colors[gif->SBackGroundColor];
                background = (uint32_t(c.Red) << 16) | (uint32_t(c.Green) << 8) | c.Blue;
            }
            for (int y = 0; y < d.Height; y++)
                for (int x = 0; x < d.Width; x++) {
                    screen[static_cast<size_t>(d.Top + y) * info.width + d.Left + x] = background;
                    opaque[static_cast<size_t>(d.Top + y) * info.width + d.Left + x] = clear ? 0 : 1;
                }
        } else if (control.DisposalMode == DISPOSE_PREVIOUS) {
            screen = saved;
            opaque = savedOpaque;
        }
    }
    DGifCloseFile(gif, &error);
    return info;
}

// The peak signal-to-noise ratio of two pictures over their R, G and B samples, in dB;
// 99 for equal pictures.
inline double Psnr(const uint32_t *a, const uint32_t *b, size_t count) {
    double sum = 0;
    for (size_t i = 0; i < count; i++)
        for (int shift = 0; shift <= 16; shift += 8) {
            double d = static_cast<double>((a[i] >> shift) & 0xFF) - static_cast<double>((b[i] >> shift) & 0xFF);
            sum += d * d;
        }
    if (sum == 0) return 99;
    double mse = sum / (3.0 * static_cast<double>(count));
    return 10.0 * std::log10(255.0 * 255.0 / mse);
}

}  // namespace zefx::test
