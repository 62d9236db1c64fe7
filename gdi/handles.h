// The handle table: every handle is a slot index plus that slot's generation, so a deleted
// or made-up handle is recognised and refused instead of being followed.
#pragma once

#include "gdi/objects.h"

#include <memory>
#include <utility>

namespace zefx::gdi {

class HandleTable {
public:
    static HandleTable &instance();

    // Enters an object and returns its new handle, or null when the table is full.
    HGDIOBJ add(std::shared_ptr<Object> obj);
    // Enters a stock object: never deleted and not counted as live.
    HGDIOBJ addStock(std::shared_ptr<Object> obj);
    // The object a handle names, or null when the handle is not a live one.
    std::shared_ptr<Object> lookup(HGDIOBJ h) const;
    // Two look-ups under one hold of the table (a transfer names two surfaces).
    void lookupPair(HGDIOBJ a, HGDIOBJ b, std::shared_ptr<Object> &outA, std::shared_ptr<Object> &outB) const;
    // Finds two surfaces and takes their locks while the table is held, so that no reference
    // need be counted: a surface is not freed while its lock is held, as DeleteDC takes the
    // lock once more after its handle is gone. False, holding nothing, for a handle that is
    // not a live surface or a lock another call holds (the caller then goes the counted way).
    bool pinSurfaces(HGDIOBJ a, HGDIOBJ b, Object *&outA, Object *&outB) const;
    // Drops the table's reference; the object is freed when no call still uses it.
    bool remove(HGDIOBJ h);
    // Live objects, stock objects excluded.
    DWORD liveCount() const;

    HandleTable(const HandleTable &) = delete;
    HandleTable &operator=(const HandleTable &) = delete;

private:
    HandleTable();
    ~HandleTable();
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// Typed look-up: null when the handle is invalid or names another kind of object.
template <class T>
bool IsKind(const Object &obj) {
    return dynamic_cast<const T *>(&obj) != nullptr;
}
// The common kinds are told by their type word, which is cheaper than a dynamic cast.
template <>
inline bool IsKind<Dc>(const Object &obj) { return obj.type == OBJ_DC || obj.type == OBJ_MEMDC; }
template <>
inline bool IsKind<Bitmap>(const Object &obj) { return obj.type == OBJ_BITMAP; }
template <>
inline bool IsKind<Brush>(const Object &obj) { return obj.type == OBJ_BRUSH; }
template <>
inline bool IsKind<Region>(const Object &obj) { return obj.type == OBJ_REGION; }
template <>
inline bool IsKind<Palette>(const Object &obj) { return obj.type == OBJ_PAL; }

template <class T>
std::shared_ptr<T> Lookup(HGDIOBJ h) {
    auto obj = HandleTable::instance().lookup(h);
    if (!obj || !IsKind<T>(*obj)) return nullptr;
    return std::static_pointer_cast<T>(std::move(obj));
}

// Validation failures set the thread's last error the way the platform does.
void SetError(DWORD code);

// Lookup, setting the platform's error for a bad handle when it finds nothing.
template <class T>
std::shared_ptr<T> LookupOrFail(HGDIOBJ h) {
    auto obj = Lookup<T>(h);
    if (!obj) SetError(ERROR_INVALID_HANDLE);
    return obj;
}

template <class T>
std::pair<std::shared_ptr<T>, std::shared_ptr<T>> LookupPair(HGDIOBJ a, HGDIOBJ b) {
    std::shared_ptr<Object> oa, ob;
    HandleTable::instance().lookupPair(a, b, oa, ob);
    auto typed = [](std::shared_ptr<Object> &o) {
        return o && IsKind<T>(*o) ? std::static_pointer_cast<T>(std::move(o)) : nullptr;
    };
    return {typed(oa), typed(ob)};
}

// Makes an object of type T, enters it in the table and returns its handle typed as H
// (null when the table is full).
template <class H, class T>
H Register(std::shared_ptr<T> obj) {
    return static_cast<H>(HandleTable::instance().add(std::move(obj)));
}


}  // namespace zefx::gdi
