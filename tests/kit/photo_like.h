// A picture with the grain of a photograph, for checks and measurements of lossy output.
#pragma once

#include "tools/cli/picture.h"

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

namespace zefx::test {

// Smooth shading and fine grain: value noise over four octaves in each channel, far more
// than 256 colours; the same for the same seed.
inline cli::Picture PhotoLike(int32_t width, int32_t height, uint32_t seed) {
    std::mt19937 random(seed);
    cli::Picture picture(width, height);
    std::vector<double> sum(picture.pixels.size() * 3, 0);
    for (int octave = 0; octave < 4; octave++) {
        const int cell = 32 >> octave;
        const int gw = width / cell + 2, gh = height / cell + 2;
        std::uniform_real_distribution<double> value(0, 255.0 / (1 << octave));
        for (int channel = 0; channel < 3; channel++) {
            std::vector<double> grid(static_cast<size_t>(gw) * gh);
            for (double &g : grid) g = value(random);
            for (int32_t y = 0; y < height; y++)
                for (int32_t x = 0; x < width; x++) {
                    double fx = double(x) / cell, fy = double(y) / cell;
                    int ix = int(fx), iy = int(fy);
                    double tx = fx - ix, ty = fy - iy;
                    auto g = [&](int gx, int gy) { return grid[static_cast<size_t>(gy) * gw + gx]; };
                    double top = g(ix, iy) * (1 - tx) + g(ix + 1, iy) * tx;
                    double bottom = g(ix, iy + 1) * (1 - tx) + g(ix + 1, iy + 1) * tx;
                    sum[(static_cast<size_t>(y) * width + x) * 3 + channel] += top * (1 - ty) + bottom * ty;
                }
        }
    }
    for (size_t i = 0; i < picture.pixels.size(); i++) {
        uint32_t c = 0;
        for (int channel = 0; channel < 3; channel++)
            c = (c << 8) | static_cast<uint32_t>(std::clamp(sum[i * 3 + channel] / 1.9, 0.0, 255.0));
        picture.pixels[i] = c;
    }
    return picture;
}

}  // namespace zefx::test
