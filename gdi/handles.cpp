#include "gdi/handles.h"

#include "gdi/faults.h"
#include "gdi/spinlock.h"

#include <deque>
#include <functional>
#include <mutex>
#include <vector>

namespace zefx::gdi {

namespace {

// A handle packs (generation << kIndexBits) | index. Index 0 is never used, so no handle is
// null, and handles stay positive so none equals HGDI_ERROR.
constexpr unsigned kIndexBits = 20;
constexpr uintptr_t kIndexMask = (uintptr_t{1} << kIndexBits) - 1;
// A deleted handle must not come back as a new object's: 40 bits of generation on 64-bit
// builds never wrap in practice; 10 keep handles below 2^30 on 32-bit builds, where freed
// slots are also taken oldest first, so a slot is reused only after every other free one.
constexpr uint64_t kGenerationMask = sizeof(uintptr_t) >= 8 ? (uint64_t{1} << 40) - 1 : 0x3FF;
constexpr size_t kMaxSlots = 1u << 18;       // far above what any caller keeps alive

struct Slot {
    std::shared_ptr<Object> obj;
    uint64_t generation = 1;
};

}  // namespace

struct HandleTable::Impl {
    mutable SpinLock mutex;
    std::vector<Slot> slots{1};  // slot 0 unused
    std::deque<uint32_t> freeList;
    DWORD live = 0;

    static HGDIOBJ encode(size_t index, uint64_t generation) {
        return reinterpret_cast<HGDIOBJ>((static_cast<uintptr_t>(generation) << kIndexBits) | index);
    }
    const Slot *find(HGDIOBJ h) const {
        auto v = reinterpret_cast<uintptr_t>(h);
        size_t index = v & kIndexMask;
        uintptr_t generation = v >> kIndexBits;
        if (index == 0 || index >= slots.size()) return nullptr;
        const Slot &s = slots[index];
        if (!s.obj || s.generation != generation) return nullptr;
        return &s;
    }
    HGDIOBJ enter(std::shared_ptr<Object> obj, bool stock) {
        if (!stock && faults::CreationFails()) return nullptr;
        std::lock_guard g(mutex);
        size_t index;
        if (!freeList.empty()) {
            index = freeList.front();
            freeList.pop_front();
        } else {
            if (slots.size() >= kMaxSlots) return nullptr;
            index = slots.size();
            slots.emplace_back();
        }
        Slot &s = slots[index];
        HGDIOBJ h = encode(index, s.generation);
        obj->handle = h;
        obj->stock = stock;
        s.obj = std::move(obj);
        if (!stock) ++live;
        return h;
    }
};

HandleTable::HandleTable() : impl_(std::make_unique<Impl>()) {}
HandleTable::~HandleTable() = default;

HandleTable &HandleTable::instance() {
    // Never destroyed: objects may still be released from other static destructors.
    static HandleTable *table = new HandleTable;
    return *table;
}

HGDIOBJ HandleTable::add(std::shared_ptr<Object> obj) { return impl_->enter(std::move(obj), false); }

HGDIOBJ HandleTable::addStock(std::shared_ptr<Object> obj) { return impl_->enter(std::move(obj), true); }

std::shared_ptr<Object> HandleTable::lookup(HGDIOBJ h) const {
    std::lock_guard g(impl_->mutex);
    const Slot *s = impl_->find(h);
    return s ? s->obj : nullptr;
}

void HandleTable::lookupPair(HGDIOBJ a, HGDIOBJ b, std::shared_ptr<Object> &outA, std::shared_ptr<Object> &outB) const {
    std::lock_guard g(impl_->mutex);
    const Slot *sa = impl_->find(a);
    const Slot *sb = impl_->find(b);
    if (sa) outA = sa->obj;
    if (sb) outB = sb->obj;
}

bool HandleTable::pinSurfaces(HGDIOBJ a, HGDIOBJ b, Object *&outA, Object *&outB) const {
    auto isSurface = [](const Slot *slot) {
        return slot && (slot->obj->type == OBJ_DC || slot->obj->type == OBJ_MEMDC);
    };
    std::lock_guard g(impl_->mutex);
    const Slot *sa = impl_->find(a);
    const Slot *sb = impl_->find(b);
    if (!isSurface(sa) || !isSurface(sb)) return false;
    Object *oa = sa->obj.get(), *ob = sb->obj.get();
    // Only tried, never waited for: the table is held, and a call holding a surface may
    // want the table.
    Object *first = std::less<Object *>()(oa, ob) ? oa : ob, *second = first == oa ? ob : oa;
    if (!first->lock.try_lock()) return false;
    if (second != first && !second->lock.try_lock()) {
        first->lock.unlock();
        return false;
    }
    outA = oa;
    outB = ob;
    return true;
}

bool HandleTable::remove(HGDIOBJ h) {
    std::shared_ptr<Object> dropped;  // freed outside the lock
    {
        std::lock_guard g(impl_->mutex);
        const Slot *found = impl_->find(h);
        if (!found || found->obj->stock) return false;
        size_t index = reinterpret_cast<uintptr_t>(h) & kIndexMask;
        Slot &s = impl_->slots[index];
        dropped = std::move(s.obj);
        s.generation = (s.generation % kGenerationMask) + 1;
        impl_->freeList.push_back(static_cast<uint32_t>(index));
        --impl_->live;
    }
    return true;
}

DWORD HandleTable::liveCount() const {
    std::lock_guard g(impl_->mutex);
    return impl_->live;
}

void ReleaseSelection(Object *obj) {
    if (obj->selections.fetch_sub(1, std::memory_order_acq_rel) == 1) {
        if (auto *bmp = dynamic_cast<Bitmap *>(obj)) bmp->ownerDc.store(nullptr);
        if (obj->deletePending.load()) HandleTable::instance().remove(obj->handle);
    }
}

}  // namespace zefx::gdi
