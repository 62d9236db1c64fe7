/*
 * Builds one JSON array from the library's effect catalog, with an object per effect. CatalogJson
 * walks the indices and writes keys and numbers directly, while AppendString quotes and escapes
 * the text values.
 */
#include "web/catalog_json.h"

#include <zefx/transition.h>

#include <cstdio>

namespace zefx::web {

namespace {

void AppendString(std::string &out, const char *text) {
    out += '"';
    // A null text becomes an empty JSON string; bytes from 0x80 up are copied unchanged.
    for (const char *p = text != nullptr ? text : ""; *p != '\0'; p++) {
        const unsigned char c = static_cast<unsigned char>(*p);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            out += escaped;
        } else {
            out += static_cast<char>(c);
        }
    }
    out += '"';
}

}  // namespace

std::string CatalogJson() {
    std::string out = "[";
    const int32_t count = zefx_effect_count();
    for (int32_t i = 0; i < count; i++) {
        zefx_effect_info info;
        if (zefx_effect_at(i, &info) != EFX_SUCCESS) continue;
        // Testing the text's size instead of the index keeps the commas right even when the first
        // entry is skipped.
        if (out.size() > 1) out += ',';
        out += "{\"code\":" + std::to_string(info.code) + ",\"class\":" + std::to_string(info.class_code);
        out += ",\"className\":";
        AppendString(out, info.class_name);
        out += ",\"classMotion\":";
        AppendString(out, info.class_motion);
        out += ",\"family\":";
        AppendString(out, info.family);
        out += ",\"motion\":";
        AppendString(out, info.motion);
        out += info.has_edge_bar != 0 ? ",\"edgeBar\":true}" : ",\"edgeBar\":false}";
    }
    out += ']';
    return out;
}

}  // namespace zefx::web
