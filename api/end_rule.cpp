#include "api/end_rule.h"

#include <zefx/efx.h>

#include <new>

namespace zefx::api {

namespace {

struct Noting {
    const PlaneSurfaces *surfaces;
    ClaimedFrame *notes;
    static int32_t WINAPI OnReport(int32_t nPercent, void *pUserData) {
        auto *noting = static_cast<Noting *>(pUserData);
        return noting->notes->Note(nPercent, *noting->surfaces) ? 1 : kFrameNotKept;
    }
};

}  // namespace

bool ClaimedFrame::Note(int32_t percent, const PlaneSurfaces &surfaces) {
    const int64_t index = reports++;
    if (percent < 100 && index != captureAt) return true;
    const uint32_t *pixels = surfaces.destination.bits();
    const size_t count = surfaces.destination.pixelCount();
    // Only the colours are ever compared, so a frame showing TO's needs no copy.
    keptIsTo = !ColoursDiffer(pixels, surfaces.source->bits(), count);
    try {
        if (keptIsTo)
            kept = {};
        else
            kept.assign(pixels, pixels + count);
    } catch (const std::bad_alloc &) {
        return false;
    }
    keptReport = index;
    return true;
}

int32_t RunNoting(const PlaneInput &input, PlaneSurfaces &surfaces, ClaimedFrame *notes) {
    Noting noting{&surfaces, notes};
    CallbackScope scope(Noting::OnReport, &noting);
    return RunPasses(surfaces, input);
}

int32_t SettleEnd(const PlaneInput &input, ClaimedFrame &&notes, const PlaneSurfaces &ran, PlaneEnd *end) {
    const PlaneSurface &destination = ran.destination;
    const size_t pixels = destination.pixelCount();
    end->reports = notes.reports;
    if (notes.reports == 0) {
        end->endDiffers = true;
    } else if (notes.keptReport == notes.reports - 1) {
        end->endDiffers = ColoursDiffer(destination.bits(), notes.KeptPixels(*ran.source), pixels);
    } else {
        // The last report did not claim completion, so its frame was not kept: the
        // transition is deterministic, and a second run takes the same steps, from the same
        // source, which is free now that the first run has returned.
        PlaneSurfaces again;
        if (!again.Create(input, ran.source)) return EFX_ERR_RESOURCE;
        ClaimedFrame replay;
        replay.captureAt = notes.reports - 1;
        if (int32_t result = RunNoting(input, again, &replay); result != EFX_SUCCESS) return result;
        if (replay.keptReport != notes.reports - 1) return EFX_ERR_RESOURCE;
        end->endDiffers = ColoursDiffer(destination.bits(), replay.KeptPixels(*again.source), pixels);
    }
    // An end showing TO's colours is read from TO's surface, as every frame but the last
    // takes only the colours of a plane; any other end goes into the kept frame's buffer.
    if (!ColoursDiffer(destination.bits(), ran.source->bits(), pixels)) {
        end->end = {};
        return EFX_SUCCESS;
    }
    end->end = std::move(notes.kept);
    end->end.assign(destination.bits(), destination.bits() + pixels);
    return EFX_SUCCESS;
}

}  // namespace zefx::api
