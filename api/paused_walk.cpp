#include "api/paused_walk.h"

#include <zefx/efx.h>

#include <algorithm>
#include <cstring>
#include <new>
#include <system_error>

namespace zefx::api {

namespace {

// The status callback's answer that ends a run the consumer no longer wants.
constexpr int32_t kStopped = 0x5A0F;

}  // namespace

std::unique_ptr<PausedWalk> PausedWalk::Start(const PlaneInput &input, int32_t *error) {
    *error = EFX_ERR_RESOURCE;
    std::unique_ptr<PausedWalk> walk;
    try {
        walk.reset(new PausedWalk(input));
        if (!walk->surfaces_.Create(input)) return nullptr;
        walk->ready_.resize(walk->surfaces_.destination.pixelCount());
        walk->shown_.resize(walk->surfaces_.destination.pixelCount());
        walk->worker_ = std::thread([w = walk.get()] { w->Run(); });
    } catch (const std::bad_alloc &) {
        return nullptr;
    } catch (const std::system_error &) {
        return nullptr;
    }
    *error = EFX_SUCCESS;
    return walk;
}

PausedWalk::~PausedWalk() {
    if (!worker_.joinable()) return;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    worker_.join();
}

int32_t WINAPI PausedWalk::OnReport(int32_t, void *pUserData) { return static_cast<PausedWalk *>(pUserData)->Report(); }

int32_t PausedWalk::Report() {
    std::unique_lock<std::mutex> lock(mutex_);
    const int64_t index = reports_++;
    for (;;) {
        if (stopping_) return kStopped;
        // The frame asked for, or else the one after the last copy, which the consumer
        // asks for next when it goes in order.
        const int64_t goal = std::max(target_, copied_ + 1);
        // Reports before it go by without a copy: skipping frames costs only the drawing.
        if (index < goal) return 1;
        if (!readyFull_) break;
        changed_.wait(lock);
    }
    lock.unlock();
    // The consumer reads ready_ only while readyFull_ holds, so the copy needs no lock.
    std::memcpy(ready_.data(), surfaces_.destination.bits(), ready_.size() * sizeof(uint32_t));
    lock.lock();
    copied_ = readyIndex_ = index;
    readyFull_ = true;
    changed_.notify_all();
    return 1;
}

void PausedWalk::Run() {
    int32_t result;
    {
        CallbackScope scope(OnReport, this);
        result = RunPasses(surfaces_, input_);
    }
    std::lock_guard<std::mutex> lock(mutex_);
    finished_ = true;
    result_ = result;
    changed_.notify_all();
}

void PausedWalk::Request(int64_t index) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (index > target_) target_ = index;
    }
    changed_.notify_all();
}

int32_t PausedWalk::Wait() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        if (readyFull_ && readyIndex_ == target_) {
            ready_.swap(shown_);
            shownIndex_ = readyIndex_;
            readyFull_ = false;
            lock.unlock();
            changed_.notify_all();
            return EFX_SUCCESS;
        }
        if (readyFull_ && readyIndex_ < target_) {
            // A copy made ahead for a frame the consumer skipped.
            readyFull_ = false;
            changed_.notify_all();
            continue;
        }
        if (finished_) return result_ != EFX_SUCCESS ? result_ : EFX_ERR_RESOURCE;
        changed_.wait(lock);
    }
}

}  // namespace zefx::api
