#include "api/count_walk.h"

#include <zefx/efx.h>

#include <new>

namespace zefx::api {

namespace {

// Returned from the status callback to stop a run whose frame could not be kept.
constexpr int32_t kOutOfMemory = EFX_ERR_RESOURCE;

struct Counter {
    const PlaneSurface *destination = nullptr;
    int64_t reports = 0;
    // The frame of the latest report that claimed the routine done (100 percent or more),
    // or of report captureAt: copying every report's frame would cost a copy a report,
    // and only the last one is ever compared with the end.
    int64_t captureAt = -1;
    int64_t keptReport = -1;
    std::vector<uint32_t> kept;
};

int32_t WINAPI OnCountedReport(int32_t nPercent, void *pUserData) {
    auto *counter = static_cast<Counter *>(pUserData);
    if (nPercent >= 100 || counter->reports == counter->captureAt) {
        const uint32_t *pixels = counter->destination->bits();
        try {
            counter->kept.assign(pixels, pixels + counter->destination->pixelCount());
        } catch (const std::bad_alloc &) {
            return kOutOfMemory;
        }
        counter->keptReport = counter->reports;
    }
    counter->reports++;
    return 1;
}

// One run from FROM on `surfaces`, counting into `counter`.
int32_t RunCounted(const PlaneInput &input, PlaneSurfaces &surfaces, Counter &counter) {
    counter.destination = &surfaces.destination;
    int32_t result;
    {
        CallbackScope scope(OnCountedReport, &counter);
        result = RunPasses(surfaces, input);
    }
    counter.destination = nullptr;
    return result;
}

}  // namespace

PlaneCount CountPlane(const PlaneInput &input, std::unique_ptr<PlaneSurfaces> *kept) {
    PlaneCount count;
    std::unique_ptr<PlaneSurfaces> surfaces = SurfacesForRun(input, nullptr);
    if (surfaces == nullptr) {
        count.result = EFX_ERR_RESOURCE;
        return count;
    }
    Counter counter;
    count.result = RunCounted(input, *surfaces, counter);
    if (count.result != EFX_SUCCESS) return count;
    count.reports = counter.reports;
    const PlaneSurface &destination = surfaces->destination;
    const size_t pixels = destination.pixelCount();
    if (counter.reports == 0) {
        count.endDiffers = true;
    } else if (counter.keptReport == counter.reports - 1) {
        count.endDiffers = ColoursDiffer(destination.bits(), counter.kept.data(), pixels);
    } else {
        // The last report did not claim completion, so its frame was not kept: the
        // transition is deterministic, and a second run takes the same steps.
        PlaneSurfaces again;
        if (!again.Create(input)) {
            count.result = EFX_ERR_RESOURCE;
            return count;
        }
        Counter replay;
        replay.captureAt = counter.reports - 1;
        count.result = RunCounted(input, again, replay);
        if (count.result != EFX_SUCCESS) return count;
        if (replay.keptReport != counter.reports - 1) {
            count.result = EFX_ERR_RESOURCE;
            return count;
        }
        count.endDiffers = ColoursDiffer(destination.bits(), replay.kept.data(), pixels);
    }
    // The kept frame's buffer, done with, takes the end.
    count.end = std::move(counter.kept);
    count.end.assign(destination.bits(), destination.bits() + pixels);
    *kept = std::move(surfaces);
    return count;
}

}  // namespace zefx::api
