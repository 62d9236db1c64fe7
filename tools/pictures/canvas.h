// The drawing surface a picture program draws on, and how it is written out as a PNG file.
#pragma once

#include "tools/cli/encode_png.h"
#include "tools/cli/error.h"
#include "tools/cli/surface.h"

#include <cstdint>
#include <cstdio>
#include <string>

namespace zefx::pictures {

class Canvas : public zefx::cli::DibSurface {
public:
    using DibSurface::DibSurface;

    uint32_t &at(int x, int y) { return bits()[static_cast<size_t>(y) * width() + x]; }

    void Save(const std::string &path) const {
        FILE *f = std::fopen(path.c_str(), "wb");
        if (f == nullptr) throw zefx::cli::Error("cannot write " + path);
        try {
            zefx::cli::WritePng(f, path, bits(), width(), height());
        } catch (...) {
            std::fclose(f);
            throw;
        }
        if (std::fclose(f) != 0) throw zefx::cli::Error("cannot write " + path);
        std::printf("wrote %s (%d x %d)\n", path.c_str(), width(), height());
    }
};

}  // namespace zefx::pictures
