/*
 * Wraps a library transition for Python and turns its frames into numpy arrays. The constructor
 * packs both pictures, creates the library handle and counts the frames. Indexing, slicing and
 * iteration end in Frame, which like FrameAt hands a fetch lambda to Deliver; that does the
 * allocation, the locking, the library call and the conversion to bytes. All callers of one object
 * share its handle and scratch buffer, so fetches run one at a time under mutex_.
 */
#include "transition.h"

#include "catalog.h"
#include "errors.h"
#include "inputs.h"
#include "pixels.h"

#include <string>

namespace py = pybind11;

namespace zefx::python {

Transition::Transition(const py::handle &before, const py::handle &after, const zefx_options &options)
    : effect_(options.effect) {
    // The pictures are packed while the interpreter lock is still held, because this reads Python
    // objects; the released block below works only on the packed views.
    PackedPicture from = PackPicture(before, "before");
    PackedPicture to = PackPicture(after, "after");
    // One input with alpha is enough: an RGB before and an RGBA after give 4-channel frames.
    channels_ = from.hasAlphaChannel || to.hasAlphaChannel ? 4 : 3;
    zefx_picture fromView = from.View(), toView = to.View();
    int32_t error = EFX_SUCCESS;
    {
        // Counting the frames walks the whole transition once.
        py::gil_scoped_release released;
        handle_.reset(zefx_transition_new(&fromView, &toView, &options, &error));
        if (handle_) count_ = zefx_transition_frame_count(handle_.get());
    }
    // Errors are raised only here, with the interpreter lock held again. A null handle whose error
    // still says EFX_SUCCESS is reported as a lack of resources, so it cannot pass for a success.
    if (!handle_) Check(error != EFX_SUCCESS ? error : EFX_ERR_RESOURCE);
    // A negative count is an error code. When Check throws, handle_ is already a complete member,
    // so its deleter frees the transition.
    if (count_ < 0) Check(count_);
    zefx_transition_size(handle_.get(), &width_, &height_);
}

template <class Fetch>
py::array_t<uint8_t> Transition::Deliver(Fetch fetch) {
    // The array is allocated before the interpreter lock is released, since creating a Python
    // object needs that lock; afterwards only the raw pointer is used.
    py::array_t<uint8_t> frame({static_cast<py::ssize_t>(height_), static_cast<py::ssize_t>(width_),
                                static_cast<py::ssize_t>(channels_)});
    uint8_t *out = frame.mutable_data();
    int32_t result = EFX_SUCCESS;
    {
        // The lock is taken without the interpreter lock and given up before it is taken
        // back, so a thread waiting here never holds what the walking thread needs.
        py::gil_scoped_release released;
        std::lock_guard<std::mutex> lock(mutex_);
        if (channels_ == 4) {
            // The frame's own bytes hold the words (numpy aligns them), turned to RGBA in place.
            zefx_picture picture{width_, height_, width_ * 4, reinterpret_cast<uint32_t *>(out)};
            result = fetch(picture);
            if (result == EFX_SUCCESS) UnpackArgbInPlace(picture.pixels, width_, height_);
        } else {
            // The size is the same on each call, so only the first one allocates. The casts come
            // before the product, which could otherwise overflow 32 bits.
            scratch_.resize(static_cast<size_t>(width_) * static_cast<size_t>(height_));
            zefx_picture picture{width_, height_, width_ * 4, scratch_.data()};
            result = fetch(picture);
            // The conversion stays under mutex_, because the next caller overwrites scratch_.
            if (result == EFX_SUCCESS) UnpackArgb(scratch_.data(), width_, height_, 3, out);
        }
    }
    // After a failed fetch this throws and the array is dropped, so its unset bytes never reach
    // Python.
    Check(result);
    return frame;
}

py::array_t<uint8_t> Transition::Frame(int32_t k) {
    return Deliver([&](zefx_picture &out) { return zefx_transition_frame(handle_.get(), k, &out); });
}

py::array_t<uint8_t> Transition::FrameAt(double t01) {
    return Deliver([&](zefx_picture &out) { return zefx_transition_frame_at(handle_.get(), t01, &out); });
}

namespace {

// Frames in order: each one continues the same walk of the transition.
struct FrameIterator {
    py::object owner;  // keeps the transition alive
    // Valid only as long as owner holds its reference.
    Transition *transition;
    int32_t next = 0;
};

// Maps a Python index to a frame number. With 10 frames, -1 becomes 9 and -10 becomes 0, while -11
// gives -1 and 10 stays 10, so both are refused. The message shows the index as the caller wrote
// it. The range check also makes the narrowing cast lossless, as the count itself is an int32_t.
int32_t FrameIndex(const Transition &t, py::ssize_t index) {
    py::ssize_t count = t.FrameCount();
    py::ssize_t k = index < 0 ? index + count : index;
    if (k < 0 || k >= count)
        throw py::index_error("frame " + std::to_string(index) + " is outside the transition's " +
                              std::to_string(count) + " frames");
    return static_cast<int32_t>(k);
}

std::string Repr(const Transition &t) {
    return "<zefx.Transition effect " + std::to_string(t.EffectCode()) + ", " + std::to_string(t.FrameCount()) +
           " frames of " + std::to_string(t.Width()) + "x" + std::to_string(t.Height()) +
           (t.Channels() == 4 ? " RGBA>" : " RGB>");
}

const char kTransitionDoc[] = R"(The frames of one transition from BEFORE to AFTER.

before, after: H x W x 3 (RGB) or H x W x 4 (RGBA) uint8 arrays of one size, or PIL images.
effect: the effect code (see zefx.effects()); step: pixels per step; passes: the passes of a
multi-pass effect; bar_width, bar_color: the bar at the moving edge (0xRRGGBB or (r, g, b));
color_key: AFTER's pixels of this colour stay transparent (None: no key); rop: how AFTER is
combined with BEFORE, a raster operation name (SRCCOPY, SRCINVERT, ...) or its code.

Frame 0 shows BEFORE, the last frame AFTER. Frames are new H x W x 3 uint8 arrays, H x W x 4
when an input had alpha. Frames asked in increasing order (iteration, t[0], t[1], ...)
continue one walk of the transition; an earlier frame restarts it. Raises zefx.Error (a
ValueError) with the library's message when it refuses the arguments.)";

}  // namespace

void BindTransition(py::module_ &m) {
    // Each __iter__ call returns a new one of these starting at frame 0, but iterators over one
    // transition share its walk: interleaving them makes the walk restart whenever an earlier
    // frame is asked.
    py::class_<FrameIterator>(m, "_FrameIterator")
        .def("__iter__", [](py::object self) { return self; })
        .def("__next__", [](FrameIterator &it) {
            if (it.next >= it.transition->FrameCount()) throw py::stop_iteration();
            // The position moves on before Frame runs, so after an exception the next call asks
            // for the following frame.
            return it.transition->Frame(it.next++);
        });

    py::class_<Transition> transition(m, "Transition", kTransitionDoc);
    transition.attr("__module__") = "zefx";  // its public home, in reprs and help
    transition
        .def(py::init([](const py::object &before, const py::object &after, int32_t effect, int32_t step,
                         int32_t passes, int32_t barWidth, const py::object &barColour, const py::object &colourKey,
                         const py::object &rop) {
                 // Options are converted first, so an argument refused here costs no packing of
                 // pictures.
                 zefx_options options = MakeOptions(effect, step, passes, barWidth, barColour, colourKey, rop);
                 return std::make_unique<Transition>(before, after, options);
             }),
             py::arg("before"), py::arg("after"), py::arg("effect") = 2000, py::arg("step") = 8,
             py::arg("passes") = 1, py::arg("bar_width") = 0, py::arg_v("bar_color", 0xFFFFFF, "0xFFFFFF"),
             py::arg("color_key") = py::none(), py::arg("rop") = "SRCCOPY")
        .def("__len__", &Transition::FrameCount)
        .def("__getitem__",
             [](Transition &t, py::ssize_t index) { return t.Frame(FrameIndex(t, index)); }, py::arg("index"))
        .def("__getitem__",
             [](Transition &t, const py::slice &slice) {
                 py::ssize_t start = 0, stop = 0, step = 0, length = 0;
                 // A false result means Python's error is already set, for example by a step of 0,
                 // and it is passed on.
                 if (!slice.compute(t.FrameCount(), &start, &stop, &step, &length)) throw py::error_already_set();
                 py::list frames;
                 // For t[::-2] on 5 frames, start is 4, step -2 and length 3, giving frames 4, 2
                 // and 0. A descending slice restarts the walk for each frame after the first.
                 for (py::ssize_t i = 0; i < length; i++) frames.append(t.Frame(static_cast<int32_t>(start + i * step)));
                 return frames;
             },
             py::arg("slice"), "A list of the frames a slice selects.")
        .def("__iter__",
             [](py::object self) { return FrameIterator{self, &self.cast<Transition &>(), 0}; },
             "The frames in order, in one walk of the transition.")
        .def("at", &Transition::FrameAt, py::arg("t"),
             "Frame round(t * (len - 1)) for t in [0, 1]; zefx.Error outside.")
        .def_property_readonly("size", [](const Transition &t) { return py::make_tuple(t.Width(), t.Height()); },
                               "(width, height) of the pictures and frames")
        .def_property_readonly("channels", &Transition::Channels, "3 (RGB frames) or 4 (RGBA frames)")
        .def_property_readonly("effect", [](const Transition &t) { return FindEffect(t.EffectCode()); },
                               "the effect's catalog record")
        .def("__repr__", &Repr);
}

}  // namespace zefx::python
