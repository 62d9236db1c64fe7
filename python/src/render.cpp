/*
 * Draws a whole transition and streams it to a file or folder, with the command's own sink and
 * timeline code doing the writing and timing. Arguments are checked first, then the pictures are
 * packed, the transition made, and only after that the output opened; each planned frame is drawn
 * into one reused buffer and handed to the sink. The interpreter lock is released while drawing
 * and writing and taken back briefly between frames. Errors of the command's code become
 * ValueError, those of the library LibraryError.
 */
#include "render.h"

#include "errors.h"
#include "inputs.h"

#include "tools/cli/flatten.h"
#include "tools/cli/error.h"
#include "tools/cli/sink.h"
#include "tools/cli/timeline.h"

#include <zefx/transition.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

namespace py = pybind11;

namespace zefx::python {

namespace {

// For raw video, which has no alpha, transparent pixels are laid over black, as the
// command lays them.
PackedPicture Opaque(PackedPicture picture) {
    zefx::cli::FlattenOver(picture.pixels.data(), picture.pixels.size(), 0x000000);
    picture.hasAlphaChannel = false;
    return picture;
}

int64_t CheckedInteger(const py::handle &value, const char *what, int64_t fallback, int64_t min, int64_t max) {
    // The fallback is not held to min..max, so it can mark a setting as not given: 0 for
    // max_frames, whose least value is 1, or -1 for quality.
    if (value.is_none()) return fallback;
    if (!py::isinstance<py::int_>(value) || py::isinstance<py::bool_>(value))
        throw py::value_error(std::string(what) + " must be an int, not " + py::repr(value).cast<std::string>());
    py::int_ number = py::reinterpret_borrow<py::int_>(value);
    // Compared as Python ints, so a value beyond 64 bits gets this message too instead of failing
    // in the cast.
    if (number < py::int_(min) || number > py::int_(max))
        throw py::value_error(std::string(what) + " must be " + std::to_string(min) + ".." + std::to_string(max) +
                              ", not " + py::str(value).cast<std::string>());
    return number.cast<int64_t>();
}

// Lets unique_ptr free the transition on every way out of Render, exceptions included.
struct FreeTransition {
    void operator()(zefx_transition *t) const { zefx_transition_free(t); }
};

int64_t Render(const py::object &before, const py::object &after, const py::object &out, int32_t effect,
               const py::object &delay, int32_t step, int32_t passes, int32_t barWidth, const py::object &barColour,
               const py::object &colourKey, const py::object &rop, const py::object &maxFrames, const py::object &fps,
               const py::object &quality) {
    // fspath takes str and path objects; a bytes path comes back as bytes and is refused below.
    py::object name = py::module_::import("os").attr("fspath")(out);
    if (!py::isinstance<py::str>(name)) throw py::value_error("out must be a str path");
    std::string path = name.cast<std::string>();
    // The command's ranges for the same settings.
    uint32_t delayMs = static_cast<uint32_t>(CheckedInteger(delay, "delay", 40, 0, 60000));
    int64_t frameLimit = CheckedInteger(maxFrames, "max_frames", 0, 1, INT32_MAX);
    double rate = static_cast<double>(CheckedInteger(fps, "fps", 0, 1, 1000));
    zefx::cli::OutputSettings settings;
    settings.quality = static_cast<int>(CheckedInteger(quality, "quality", -1, 0, 100));
    // Without fps the rate stays 0 and settings.rate keeps its default.
    if (rate > 0) settings.rate = zefx::cli::Reduced(static_cast<int64_t>(rate), 1);
    zefx_options options = MakeOptions(effect, step, passes, barWidth, barColour, colourKey, rop);

    // As the command does: the writers that can keep transparency keep it.
    bool keepAlpha;
    try {
        keepAlpha = zefx::cli::KeepsTransparency(path);
    } catch (const zefx::cli::Error &e) {
        throw py::value_error(e.what());
    }
    PackedPicture from = PackPicture(before, "before"), to = PackPicture(after, "after");
    if (!keepAlpha) {
        from = Opaque(std::move(from));
        to = Opaque(std::move(to));
    }
    auto translucent = [](const PackedPicture &p) {
        // Alpha is the top byte, so anything below 0xFF000000 is not fully opaque: 0xFEFFFFFF
        // counts, 0xFF000000 does not.
        return std::any_of(p.pixels.begin(), p.pixels.end(), [](uint32_t v) { return v < 0xFF000000u; });
    };
    settings.alpha = keepAlpha && (translucent(from) || translucent(to));
    // These point into from and to, which must not be resized or moved from here on.
    zefx_picture fromView = from.View(), toView = to.View();
    int32_t error = EFX_SUCCESS;
    std::unique_ptr<zefx_transition, FreeTransition> transition;
    int32_t count = 0;
    {
        py::gil_scoped_release released;
        transition.reset(zefx_transition_new(&fromView, &toView, &options, &error));
        if (transition) count = zefx_transition_frame_count(transition.get());
    }
    // A null transition must throw here; if no error was reported, EFX_ERR_RESOURCE is used, since
    // Check would let EFX_SUCCESS through.
    if (!transition) Check(error != EFX_SUCCESS ? error : EFX_ERR_RESOURCE);
    // A negative count is itself a result code.
    if (count < 0) Check(count);

    int64_t written = 0;
    try {
        // Made only now that the transition is known good: a writer that is not finished
        // removes whatever it wrote.
        std::unique_ptr<zefx::cli::FrameSink> sink = zefx::cli::MakeSink(path, settings);
        zefx::cli::Timeline timeline(count, delayMs, frameLimit, rate);
        std::vector<uint32_t> frame(static_cast<size_t>(from.width) * static_cast<size_t>(from.height));
        zefx_picture view{from.width, from.height, from.width * 4, frame.data()};
        // Declared after the sink, so on an exception the lock is back before the sink is
        // destroyed and before the handler builds a Python error.
        py::gil_scoped_release released;
        sink->Begin(from.width, from.height);
        for (int32_t k = 0; k < count; k++) {
            zefx::cli::FramePlan plan = timeline.Plan(k);
            // A frame the timeline gives no repeats is neither drawn nor counted.
            if (plan.repeats <= 0) continue;
            Check(zefx_transition_frame(transition.get(), k, &view));
            sink->Add(frame.data(), plan.durationMs, plan.repeats);
            // Counts drawn frames, not repeats: a plan with repeats 3 adds 1.
            written++;
            // Ctrl-C stops a long render between frames; the writer then removes its files.
            py::gil_scoped_acquire held;
            if (PyErr_CheckSignals() != 0) throw py::error_already_set();
        }
        sink->Finish();
    } catch (const zefx::cli::Error &e) {
        throw py::value_error(e.what());
    }
    return written;
}

const char kRenderDoc[] = R"(Writes the transition from BEFORE to AFTER to OUT and returns the frames written.

OUT, by its name: .webp or .gif an animation, .png the last frame, .y4m raw video, a folder (an
existing one, a name ending in / or without an extension) numbered PNG frames. Each frame
shows `delay` ms (at least 20); max_frames keeps that many evenly spaced frames, fps resamples
to a fixed rate, quality makes WebP lossy (0..100; None: lossless). The other arguments are
those of zefx.Transition. Transparency is kept as the command keeps it: WebP, PNG and PNG
frames as RGBA, GIF with alpha below 128 transparent; raw video lays it over black.
A failed or interrupted render leaves no file behind.)";

}  // namespace

void BindRender(py::module_ &m) {
    // The names pair with Render's parameters by position, so the two lists must keep the same
    // order. delay=None also gives 40, through CheckedInteger's fallback.
    m.def("render", &Render, kRenderDoc, py::arg("before"), py::arg("after"), py::arg("out"), py::kw_only(),
          py::arg("effect") = 2000, py::arg("delay") = 40, py::arg("step") = 8, py::arg("passes") = 1,
          py::arg("bar_width") = 0, py::arg_v("bar_color", 0xFFFFFF, "0xFFFFFF"), py::arg("color_key") = py::none(),
          py::arg("rop") = "SRCCOPY", py::arg("max_frames") = py::none(), py::arg("fps") = py::none(),
          py::arg("quality") = py::none());
}

}  // namespace zefx::python
