// Locks one or two surfaces for the length of a call. Two surfaces are locked in address
// order so that opposite copies between the same pair cannot deadlock; a surface that is
// both source and destination is locked once.
#pragma once

#include "gdi/objects.h"

#include <functional>
#include <mutex>

namespace zefx::gdi {

class DcLock {
public:
    explicit DcLock(Object &a) : first_(a.lock) {}
    DcLock(Object &a, Object &b)
        : first_(std::less<Object *>()(&a, &b) || &a == &b ? a.lock : b.lock, std::defer_lock) {
        first_.lock();
        if (&a != &b) second_ = std::unique_lock(std::less<Object *>()(&a, &b) ? b.lock : a.lock);
    }

private:
    std::unique_lock<SpinLock> first_;
    std::unique_lock<SpinLock> second_;
};

}  // namespace zefx::gdi
