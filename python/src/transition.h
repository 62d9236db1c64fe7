// zefx.Transition: one transition between two pictures, its frames as numpy arrays.
#pragma once

#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>

#include <zefx/transition.h>

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace zefx::python {

class Transition {
public:
    // Throws LibraryError with the library's result when it refuses the pictures or options.
    Transition(const pybind11::handle &before, const pybind11::handle &after, const zefx_options &options);

    int32_t FrameCount() const { return count_; }
    int32_t Width() const { return width_; }
    int32_t Height() const { return height_; }
    int Channels() const { return channels_; }
    int32_t EffectCode() const { return effect_; }

    // Frame k, 0 <= k < count (callers map Python indexes first).
    pybind11::array_t<uint8_t> Frame(int32_t k);
    // The frame at position t01 in [0, 1]; LibraryError outside.
    pybind11::array_t<uint8_t> FrameAt(double t01);

private:
    template <class Fetch>
    pybind11::array_t<uint8_t> Deliver(Fetch fetch);

    struct Free {
        void operator()(zefx_transition *t) const { zefx_transition_free(t); }
    };
    std::unique_ptr<zefx_transition, Free> handle_;
    int32_t count_ = 0, width_ = 0, height_ = 0, effect_ = 0;
    int channels_ = 3;
    // Python threads may share the object while the interpreter lock is released; the
    // library wants one caller at a time on it.
    std::mutex mutex_;
    std::vector<uint32_t> scratch_;
};

void BindTransition(pybind11::module_ &m);

}  // namespace zefx::python
