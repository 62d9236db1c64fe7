// The stock objects: made once, never deleted, not counted as live.
#pragma once

#include "gdi/objects.h"

#include <memory>

namespace zefx::gdi {

// The stock object of a GetStockObject index, or null for an index that names none.
std::shared_ptr<Object> StockObject(int index);

template <class T>
std::shared_ptr<T> Stock(int index) {
    return std::static_pointer_cast<T>(StockObject(index));
}

}  // namespace zefx::gdi
