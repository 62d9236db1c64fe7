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

// One run on fresh surfaces, counting into `counter`; `end` receives the finished
// destination when not null.
int32_t RunCounted(const PlaneInput &input, Counter &counter, std::vector<uint32_t> *end) {
    PlaneSurfaces surfaces;
    if (!surfaces.Create(input)) return EFX_ERR_RESOURCE;
    counter.destination = &surfaces.destination;
    int32_t result;
    {
        CallbackScope scope(OnCountedReport, &counter);
        result = RunPasses(surfaces, input);
    }
    counter.destination = nullptr;
    if (result == EFX_SUCCESS && end != nullptr) {
        const uint32_t *pixels = surfaces.destination.bits();
        try {
            end->assign(pixels, pixels + surfaces.destination.pixelCount());
        } catch (const std::bad_alloc &) {
            return EFX_ERR_RESOURCE;
        }
    }
    return result;
}

}  // namespace

PlaneCount CountPlane(const PlaneInput &input) {
    PlaneCount count;
    Counter counter;
    count.result = RunCounted(input, counter, &count.end);
    if (count.result != EFX_SUCCESS) return count;
    count.reports = counter.reports;
    if (counter.reports == 0) {
        count.endDiffers = true;
        return count;
    }
    if (counter.keptReport != counter.reports - 1) {
        // The last report did not claim completion, so its frame was not kept: the
        // transition is deterministic, and a second run takes the same steps.
        Counter replay;
        replay.captureAt = counter.reports - 1;
        count.result = RunCounted(input, replay, nullptr);
        if (count.result != EFX_SUCCESS) return count;
        if (replay.keptReport != counter.reports - 1) {
            count.result = EFX_ERR_RESOURCE;
            return count;
        }
        counter.kept = std::move(replay.kept);
    }
    count.endDiffers = ColoursDiffer(count.end.data(), counter.kept.data(), count.end.size());
    return count;
}

}  // namespace zefx::api
