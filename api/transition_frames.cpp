#include "api/transition_frames.h"

#include "api/count_walk.h"
#include "api/pictures.h"

#include <zefx/efx.h>

#include <climits>
#include <new>

namespace zefx::api {

namespace {

// One plane's share of the object.
struct Plane {
    const PlaneInput &input;
    std::unique_ptr<PlaneSurfaces> &spare;
    std::unique_ptr<PausedWalk> &walk;
    std::optional<PlaneEnd> &end;
    // Report k lies before the plane's end, or the end is not known yet.
    bool WalksTo(int64_t k) const { return !end || k < end->reports; }
};

Plane ColourOf(zefx_transition &t) { return {t.colour, t.colourSurfaces, t.colourWalk, t.colourEnd}; }
Plane AlphaOf(zefx_transition &t) { return {t.alpha, t.alphaSurfaces, t.alphaWalk, t.alphaEnd}; }

// Once both planes' ends are known: the frame count.
int32_t SettleCount(zefx_transition &t) {
    if (t.frameCount != 0 || !t.colourEnd || (t.translucent && !t.alphaEnd)) return EFX_SUCCESS;
    const bool endDiffers = t.colourEnd->endDiffers || (t.translucent && t.alphaEnd->endDiffers);
    const int64_t frames = t.colourEnd->reports + (endDiffers ? 1 : 0);
    if (frames > INT32_MAX) return EFX_ERR_RESOURCE;
    // Frame 0 shows FROM and the last TO, even for a transition that reports nothing.
    t.frameCount = frames < 2 ? 2 : static_cast<int32_t>(frames);
    return EFX_SUCCESS;
}

int32_t CountPlaneOf(Plane plane) {
    if (plane.end) return EFX_SUCCESS;
    // A walk that serves frames holds its own pair of surfaces; the count's are then let go,
    // so that the object holds no more than one pair a plane for long.
    std::unique_ptr<PlaneSurfaces> surfaces = std::move(plane.spare);
    if (plane.walk != nullptr) {
        // The walk waits inside its call on the plane's TO, so the count reads a copy.
        surfaces.reset(new PlaneSurfaces);
        if (!surfaces->CreateApart(plane.input)) return EFX_ERR_RESOURCE;
    }
    PlaneEnd end;
    const int32_t result = CountPlane(plane.input, &surfaces, &end);
    if (plane.walk == nullptr) plane.spare = std::move(surfaces);
    if (result != EFX_SUCCESS) return result;
    plane.end = std::move(end);
    return EFX_SUCCESS;
}

// A walk that waits at or before report k goes on; one past it, or none, starts afresh.
int32_t WalkFrom(Plane plane, int64_t k) {
    if (plane.walk != nullptr && plane.walk->position() <= k) return EFX_SUCCESS;
    if (plane.walk != nullptr) plane.spare = plane.walk->Stop();
    plane.walk.reset();
    int32_t result = EFX_SUCCESS;
    plane.walk = PausedWalk::Start(plane.input, std::move(plane.spare), !plane.end, &result);
    return result;
}

// The plane's walk answered kRunEnded: its run has returned, and tells the plane's end.
int32_t LearnEnd(Plane plane) {
    // A run that ends before an end it already told is not the same run.
    if (plane.end) return EFX_ERR_RESOURCE;
    PlaneEnd end;
    const int32_t result = SettleEnd(plane.input, plane.walk->TakeNotes(), plane.walk->surfaces(), &end);
    plane.spare = plane.walk->Stop();
    plane.walk.reset();
    if (result != EFX_SUCCESS) return result;
    plane.end = std::move(end);
    return EFX_SUCCESS;
}

// What a plane's Wait answered, a run that ended having told its end.
int32_t AfterWait(Plane plane, int32_t waited) { return waited == kRunEnded ? LearnEnd(plane) : waited; }

// Brings each plane's walk to report k (k >= 1), or to its end when k lies past it.
int32_t WalkTo(zefx_transition &t, int64_t k) {
    Plane colour = ColourOf(t), alpha = AlphaOf(t);
    const bool colourWalks = colour.WalksTo(k), alphaWalks = t.translucent && alpha.WalksTo(k);
    int32_t result = EFX_SUCCESS;
    if (colourWalks) result = WalkFrom(colour, k);
    if (result == EFX_SUCCESS && alphaWalks) result = WalkFrom(alpha, k);
    if (result != EFX_SUCCESS) return result;
    // Both planes draw towards frame k at once.
    const bool colourMoves = colourWalks && t.colourWalk->position() != k;
    const bool alphaMoves = alphaWalks && t.alphaWalk->position() != k;
    if (colourMoves) t.colourWalk->Request(k);
    if (alphaMoves) t.alphaWalk->Request(k);
    if (colourMoves) result = AfterWait(colour, t.colourWalk->Wait());
    const int32_t alphaResult = alphaMoves ? AfterWait(alpha, t.alphaWalk->Wait()) : EFX_SUCCESS;
    if (result == EFX_SUCCESS) result = alphaResult;
    // Past the colours' end, the count needs the alpha plane's end as well.
    const bool pastColourEnd = t.colourEnd && k >= t.colourEnd->reports;
    if (result == EFX_SUCCESS && t.translucent && pastColourEnd && !t.alphaEnd) {
        t.alphaWalk->Request(INT64_MAX);
        const int32_t waited = t.alphaWalk->Wait();
        result = AfterWait(alpha, waited == EFX_SUCCESS ? EFX_ERR_RESOURCE : waited);
    }
    return result == EFX_SUCCESS ? SettleCount(t) : result;
}

void WriteEnd(zefx_transition &t, zefx_picture &out) {
    WriteFrame(t.colourEnd->Pixels(t.colour), t.translucent ? t.alphaEnd->Pixels(t.alpha) : nullptr, out);
    t.progress = 1;
}

}  // namespace

int32_t CountFrames(zefx_transition &t) {
    if (t.frameCount != 0) return EFX_SUCCESS;
    int32_t result;
    try {
        result = CountPlaneOf(ColourOf(t));
        if (result == EFX_SUCCESS && t.translucent) result = CountPlaneOf(AlphaOf(t));
        if (result == EFX_SUCCESS) result = SettleCount(t);
    } catch (const std::bad_alloc &) {
        result = EFX_ERR_RESOURCE;
    }
    return result;
}

int32_t WriteTransitionFrame(zefx_transition &t, int32_t k, zefx_picture &out) {
    if (t.frameCount != 0 && k >= t.frameCount) return ZEFX_ERR_FRAME_RANGE;
    if (t.frameCount != 0 && k == t.frameCount - 1) {
        WriteEnd(t, out);
        return EFX_SUCCESS;
    }
    // Every routine makes its first report before it draws, so frame 0 is FROM itself.
    if (k == 0) {
        WriteFrame(t.colourFrom.get(), t.translucent ? t.alphaFrom.get() : nullptr, out);
        t.progress = 0;
        return EFX_SUCCESS;
    }
    int32_t result;
    try {
        result = WalkTo(t, k);
    } catch (const std::bad_alloc &) {
        result = EFX_ERR_RESOURCE;
    }
    if (result != EFX_SUCCESS) {
        // A walk that failed halfway is no use to the next call.
        t.colourWalk.reset();
        t.alphaWalk.reset();
        return result;
    }
    // The walk may have found the end at or before k.
    if (t.frameCount != 0 && k >= t.frameCount) return ZEFX_ERR_FRAME_RANGE;
    if (t.frameCount != 0 && k == t.frameCount - 1) {
        WriteEnd(t, out);
        return EFX_SUCCESS;
    }
    // Report k lies before the colours' end, so their walk waits at it.
    const uint32_t *alpha = nullptr;
    if (t.translucent) alpha = t.alphaEnd && k >= t.alphaEnd->reports ? t.alphaEnd->Pixels(t.alpha) : t.alphaWalk->frame();
    WriteFrame(t.colourWalk->frame(), alpha, out);
    t.progress = t.colourWalk->progress();
    return EFX_SUCCESS;
}

}  // namespace zefx::api
