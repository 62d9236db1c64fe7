#include "api/end_rule.h"

#include <zefx/efx.h>

#include <new>

namespace zefx::api {

namespace {

struct Noting {
    const PlaneSurface *destination;
    ClaimedFrame *notes;
    static int32_t WINAPI OnReport(int32_t nPercent, void *pUserData) {
        auto *noting = static_cast<Noting *>(pUserData);
        return noting->notes->Note(nPercent, *noting->destination) ? 1 : kFrameNotKept;
    }
};

}  // namespace

bool ClaimedFrame::Note(int32_t percent, const PlaneSurface &destination) {
    const int64_t index = reports++;
    if (percent < 100 && index != captureAt) return true;
    const uint32_t *pixels = destination.bits();
    try {
        kept.assign(pixels, pixels + destination.pixelCount());
    } catch (const std::bad_alloc &) {
        return false;
    }
    keptReport = index;
    return true;
}

int32_t RunNoting(const PlaneInput &input, PlaneSurfaces &surfaces, ClaimedFrame *notes) {
    Noting noting{&surfaces.destination, notes};
    CallbackScope scope(Noting::OnReport, &noting);
    return RunPasses(surfaces, input);
}

int32_t SettleEnd(const PlaneInput &input, ClaimedFrame &&notes, const PlaneSurface &destination, PlaneEnd *end) {
    const size_t pixels = destination.pixelCount();
    end->reports = notes.reports;
    if (notes.reports == 0) {
        end->endDiffers = true;
    } else if (notes.keptReport == notes.reports - 1) {
        end->endDiffers = ColoursDiffer(destination.bits(), notes.kept.data(), pixels);
    } else {
        // The last report did not claim completion, so its frame was not kept: the
        // transition is deterministic, and a second run takes the same steps.
        PlaneSurfaces again;
        if (!again.Create(input)) return EFX_ERR_RESOURCE;
        ClaimedFrame replay;
        replay.captureAt = notes.reports - 1;
        if (int32_t result = RunNoting(input, again, &replay); result != EFX_SUCCESS) return result;
        if (replay.keptReport != notes.reports - 1) return EFX_ERR_RESOURCE;
        end->endDiffers = ColoursDiffer(destination.bits(), replay.kept.data(), pixels);
    }
    // The kept frame's buffer, done with, takes the end.
    end->end = std::move(notes.kept);
    end->end.assign(destination.bits(), destination.bits() + pixels);
    return EFX_SUCCESS;
}

}  // namespace zefx::api
