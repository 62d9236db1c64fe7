// The effect catalog as JSON for the page: one object per code, in ascending order.
#pragma once

#include <string>

namespace zefx::web {

// [{"code":2000,"class":2000,"className":"...","classMotion":"...","family":"...",
//   "motion":"...","edgeBar":true}, ...]. Throws std::bad_alloc when memory runs out.
std::string CatalogJson();

}  // namespace zefx::web
