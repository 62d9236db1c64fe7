// Wide pens: the pixels a pen wider than one pixel covers along segments, polylines, closed
// outlines and pixel chains. Every expected picture is what the platform drew with
// CreatePen(PS_SOLID, width, ...) (round ends and joins), written as row spans "y:first-last"
// (inclusive; "y0..y1:" for rows alike; several spans of a row separated by commas):
// single segments from tests/platform/probes/wide_bodies.cpp and tests/platform/probes/wide_exact.cpp,
// polylines and Rectangle outlines from tests/platform/probes/wide_joins.cpp, Ellipse outlines from
// tests/platform/probes/wide_ellipse.cpp, dashed styles from tests/platform/probes/wide_dashes.cpp and the
// pictures from tests/platform/probes/wide_segments.cpp.
#include "support.h"

#include "gdi/dclock.h"
#include "gdi/engine/figure.h"
#include "gdi/handles.h"
#include "gdi/engine/widestroke.h"
#include "gdi/engine/widestroke_within.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using zefx::gdi::PenUse;
using zefx::gdi::Rgn;
using zefx::gdi::StrokePoint;
using zefx::gdi::WideStrokeRegion;
using zefx::gdi::WideStrokeRegionWithin;
using namespace zefx::test;

// The pen is filled in directly, with no GDI handle behind it. Its kind is Wide whatever the
// width, so even widths 0 and 1 take the wide path in the test that passes them.
PenUse WidePen(int32_t width, UINT style = PS_SOLID) {
    PenUse pen;
    pen.kind = PenUse::Kind::Wide;
    pen.style = style;
    pen.width = width;
    return pen;
}

using Rows = std::map<int64_t, std::vector<std::pair<int64_t, int64_t>>>;  // row -> [first, last]

// pixman boxes exclude their right and bottom edges, while the spans here include both ends: a box
// from (63, 62) to (67, 65) becomes 63-66 on rows 62, 63 and 64. A region's boxes are sorted by
// band and then by column, so each row's spans come out from left to right without sorting.
Rows RowsOf(const Rgn &rgn) {
    Rows rows;
    int n = 0;
    // The array belongs to the region and is not freed here; it is valid only while the region
    // stays unchanged.
    const pixman_box32_t *boxes = pixman_region32_rectangles(rgn.mut(), &n);
    for (int i = 0; i < n; i++)
        for (int64_t y = boxes[i].y1; y < boxes[i].y2; y++) rows[y].push_back({boxes[i].x1, int64_t{boxes[i].x2} - 1});
    return rows;
}

// The region's pixels in the notation of the tables below.
std::string SpansOf(const Rgn &rgn) {
    // Rows are spread out and then grouped again, so the text does not depend on how the region
    // divides its height into boxes. Equal sets of pixels give equal texts, which lets the tests
    // compare strings, and an empty region gives an empty string.
    const Rows rows = RowsOf(rgn);
    auto text = [](const std::vector<std::pair<int64_t, int64_t>> &spans) {
        std::string s;
        for (const auto &[a, b] : spans) s += (s.empty() ? "" : ",") + std::to_string(a) + "-" + std::to_string(b);
        return s;
    };
    std::string out;
    // Each pass writes the longest run of adjoining rows with identical spans as one item. Row 8
    // with 9-111, rows 9, 10 and 11 with 8-112 and row 12 with 9-111 become "8:9-111 9..11:8-112
    // 12:9-111".
    for (auto it = rows.begin(); it != rows.end();) {
        auto last = it;
        // Row numbers are compared as well as spans, since the map holds only rows that have
        // pixels: without that test a gap of empty rows would be swallowed by the "..". The end
        // check must come first, because the later tests dereference std::next(last).
        while (std::next(last) != rows.end() && std::next(last)->first == last->first + 1 && std::next(last)->second == it->second)
            ++last;
        out += (out.empty() ? "" : " ") + std::to_string(it->first);
        if (last != it) out += ".." + std::to_string(last->first);
        out += ":" + text(it->second);
        it = std::next(last);
    }
    return out;
}

// Reads the notation back into pixels, undoing SpansOf, so that a thin outline from the tables can
// serve as a chain. The set drops duplicates and orders pixels by x and then y, which is not the
// order round an outline. Text that is not a number makes std::stoll throw.
std::set<std::pair<int64_t, int64_t>> PixelsOfSpans(const std::string &spans) {
    std::set<std::pair<int64_t, int64_t>> px;
    std::istringstream in(spans);
    std::string item;
    while (in >> item) {
        const size_t colon = item.find(':');
        const std::string rows = item.substr(0, colon);
        const size_t dots = rows.find("..");
        // With no dots the position is npos and substr takes the whole text, so "54" gives y0 = y1
        // = 54, while "54..55" gives 54 and 55.
        const int64_t y0 = std::stoll(rows.substr(0, dots));
        const int64_t y1 = dots == std::string::npos ? y0 : std::stoll(rows.substr(dots + 2));
        std::istringstream list(item.substr(colon + 1));
        std::string span;
        while (std::getline(list, span, ',')) {
            // The search skips the first character, which may be a minus sign: in "-5--3" it finds
            // the dash at index 2, giving -5 and -3.
            const size_t dash = span.find('-', 1);
            const int64_t a = std::stoll(span.substr(0, dash)), b = std::stoll(span.substr(dash + 1));
            for (int64_t y = y0; y <= y1; y++)
                for (int64_t x = a; x <= b; x++) px.insert({x, y});
        }
    }
    return px;
}

// Returns the stroked region as text for a single comparison. It uses EXPECT because the ASSERT
// macros work only in functions returning void, so after a failure it still returns the text of
// whatever the region holds.
std::string Stroke(int32_t width, const std::vector<StrokePoint> &pts, bool closed) {
    Rgn rgn;
    EXPECT_TRUE(WideStrokeRegion(WidePen(width), pts.data(), pts.size(), closed, rgn));
    return SpansOf(rgn);
}

struct StrokeCase {
    int32_t width;
    std::vector<StrokePoint> pts;
    // When set, the path also runs from the last point back to the first.
    bool closed;
    const char *spans;
};

// Single segments: the stroke's edges are the segment moved sideways by whole pixels (the
// side toward +x, or +y for a horizontal segment, takes the larger half of an odd width), and
// each end is the pen's round disc. Directions along the axes, at 45 degrees, shallow and
// steep, one pixel long, and directions whose sideways reach is a whole number of pixels.
const StrokeCase kSegments[] = {
    {2, {{64, 64}, {84, 64}}, false, "63..64:63-84"},
    {2, {{64, 64}, {64, 84}}, false, "63..84:63-64"},
    {2, {{64, 64}, {44, 64}}, false, "63..64:43-64"},
    {2, {{64, 64}, {84, 84}}, false, "63:63-64 64:63-65 65:63-66 66:64-67 67:65-68 68:66-69 69:67-70 70:68-71 71:69-72 72:70-73 73:71-74 74:72-75 75:73-76 76:74-77 77:75-78 78:76-79 79:77-80 80:78-81 81:79-82 82:80-83 83:81-84 84:82-84"},
    {2, {{64, 64}, {84, 44}}, false, "43:83-84 44:82-84 45:81-84 46:80-83 47:79-82 48:78-81 49:77-80 50:76-79 51:75-78 52:74-77 53:73-76 54:72-75 55:71-74 56:70-73 57:69-72 58:68-71 59:67-70 60:66-69 61:65-68 62:64-67 63:63-66 64:63-65"},
    {2, {{64, 64}, {44, 44}}, false, "43:43-44 44:43-45 45:43-46 46:44-47 47:45-48 48:46-49 49:47-50 50:48-51 51:49-52 52:50-53 53:51-54 54:52-55 55:53-56 56:54-57 57:55-58 58:56-59 59:57-60 60:58-61 61:59-62 62:60-63 63:61-64 64:62-64"},
    {2, {{64, 64}, {84, 71}}, false, "63:63-64 64:63-67 65:64-70 66:67-73 67:70-76 68:73-79 69:76-82 70:79-84 71:82-84"},
    {2, {{64, 64}, {71, 84}}, false, "63:63-64 64:63-65 65:64-65 66:64-66 67..68:65-66 69:65-67 70..71:66-67 72:66-68 73..74:67-68 75:67-69 76..77:68-69 78:68-70 79..80:69-70 81:69-71 82..84:70-71"},
    {2, {{64, 64}, {44, 71}}, false, "63:63-64 64:62-64 65:59-64 66:56-62 67:53-59 68:50-56 69:47-53 70:43-50 71:43-47"},
    {2, {{64, 64}, {77, 73}}, false, "63:63-64 64:63-66 65:63-67 66:65-69 67:66-70 68:68-72 69:69-73 70:71-75 71:72-76 72:74-77 73:75-77"},
    {2, {{64, 64}, {83, 65}}, false, "63:63-64 64:63-83 65:64-83"},
    {2, {{64, 64}, {66, 65}}, false, "63:63-64 64:63-66 65:64-66"},
    {2, {{64, 64}, {65, 65}}, false, "63:63-64 64..65:63-65"},
    {2, {{64, 64}, {65, 64}}, false, "63..64:63-65"},
    {3, {{64, 64}, {84, 64}}, false, "63:64-84 64:63-85 65:64-84"},
    {3, {{64, 64}, {64, 84}}, false, "63:64-64 64..84:63-65 85:64-64"},
    {3, {{64, 64}, {44, 64}}, false, "63:44-64 64:43-65 65:44-64"},
    {3, {{64, 64}, {84, 84}}, false, "63:64-66 64:63-67 65:63-68 66:64-69 67:65-70 68:66-71 69:67-72 70:68-73 71:69-74 72:70-75 73:71-76 74:72-77 75:73-78 76:74-79 77:75-80 78:76-81 79:77-82 80:78-83 81:79-84 82:80-85 83:81-84 84:82-85 85:84-84"},
    {3, {{64, 64}, {84, 44}}, false, "43:84-84 44:82-85 45:81-84 46:80-85 47:79-84 48:78-83 49:77-82 50:76-81 51:75-80 52:74-79 53:73-78 54:72-77 55:71-76 56:70-75 57:69-74 58:68-73 59:67-72 60:66-71 61:65-70 62:64-69 63:63-68 64:63-67 65:64-66"},
    {3, {{64, 64}, {44, 44}}, false, "43:44-46 44:43-47 45:43-48 46:44-49 47:45-50 48:46-51 49:47-52 50:48-53 51:49-54 52:50-55 53:51-56 54:52-57 55:53-58 56:54-59 57:55-60 58:56-61 59:57-62 60:58-63 61:59-64 62:60-65 63:61-64 64:62-65 65:64-64"},
    {3, {{64, 64}, {84, 71}}, false, "63:64-67 64:63-70 65:64-73 66:67-76 67:70-79 68:73-82 69:76-84 70:79-84 71:82-85 72:84-84"},
    {3, {{64, 64}, {71, 84}}, false, "63:64-64 64:63-66 65:64-66 66:64-67 67..68:65-67 69:65-68 70..71:66-68 72:66-69 73..74:67-69 75:67-70 76..77:68-70 78:68-71 79..80:69-71 81:69-72 82..84:70-72 85:71-71"},
    {3, {{64, 64}, {44, 71}}, false, "63:64-64 64:62-65 65:59-64 66:56-64 67:53-62 68:50-59 69:47-56 70:44-53 71:43-50 72:44-47"},
    {3, {{64, 64}, {77, 73}}, false, "63:64-66 64:63-67 65:63-69 66:65-70 67:66-72 68:68-73 69:69-75 70:71-76 71:72-77 72:74-77 73:75-78 74:77-77"},
    {3, {{64, 64}, {83, 65}}, false, "63:64-83 64:63-83 65:64-84 66:83-83"},
    {3, {{64, 64}, {66, 65}}, false, "63:64-66 64:63-66 65:63-67 66:66-66"},
    {3, {{64, 64}, {65, 65}}, false, "63:64-66 64:63-65 65:63-66 66:65-65"},
    {3, {{64, 64}, {65, 64}}, false, "63:64-65 64:63-66 65:64-65"},
    {4, {{64, 64}, {84, 64}}, false, "62:63-84 63..64:62-85 65:63-84"},
    {4, {{64, 64}, {64, 84}}, false, "62:63-64 63..84:62-65 85:63-64"},
    {4, {{64, 64}, {44, 64}}, false, "62:43-64 63..64:42-65 65:43-64"},
    {4, {{64, 64}, {84, 84}}, false, "62:63-64 63:62-66 64:62-67 65:63-68 66:64-69 67:65-70 68:66-71 69:67-72 70:68-73 71:69-74 72:70-75 73:71-76 74:72-77 75:73-78 76:74-79 77:75-80 78:76-81 79:77-82 80:78-83 81:79-84 82:80-85 83:81-85 84:82-85 85:83-84"},
    {4, {{64, 64}, {84, 44}}, false, "42:83-84 43..44:82-85 45:81-84 46:80-85 47:79-84 48:78-83 49:77-82 50:76-81 51:75-80 52:74-79 53:73-78 54:72-77 55:71-76 56:70-75 57:69-74 58:68-73 59:67-72 60:66-71 61:65-70 62:63-69 63:62-68 64:62-67 65:63-66"},
    {4, {{64, 64}, {44, 44}}, false, "42:43-44 43:42-46 44:42-47 45:43-48 46:44-49 47:45-50 48:46-51 49:47-52 50:48-53 51:49-54 52:50-55 53:51-56 54:52-57 55:53-58 56:54-59 57:55-60 58:56-61 59:57-62 60:58-63 61:59-64 62:60-65 63:61-65 64:62-65 65:63-64"},
    {4, {{64, 64}, {84, 71}}, false, "62:63-64 63:62-67 64:62-70 65:63-73 66:63-76 67:66-79 68:69-82 69:72-84 70:75-85 71:78-85 72:81-84"},
    {4, {{64, 64}, {71, 84}}, false, "62:63-64 63:62-65 64..65:62-66 66..67:63-67 68:64-67 69..70:64-68 71:65-68 72..73:65-69 74:66-69 75..76:66-70 77:67-70 78..79:67-71 80:68-71 81..82:68-72 83..84:69-72 85:70-71"},
    {4, {{64, 64}, {44, 71}}, false, "62:63-64 63:61-65 64:58-65 65:55-64 66:52-64 67:49-62 68:46-59 69:43-56 70:42-53 71:42-50 72:43-47"},
    {4, {{64, 64}, {77, 73}}, false, "62:63-64 63:62-67 64:62-68 65:63-70 66:63-71 67:65-73 68:66-74 69:68-76 70:69-77 71:71-78 72:72-78 73:74-78 74:75-77"},
    {4, {{64, 64}, {83, 65}}, false, "62:63-64 63:62-83 64:62-84 65:63-84 66:64-83"},
    {4, {{64, 64}, {66, 65}}, false, "62:63-64 63:62-66 64:62-67 65:63-67 66:63-66"},
    {4, {{64, 64}, {65, 65}}, false, "62:63-64 63..64:62-66 65:63-66 66:64-65"},
    {4, {{64, 64}, {65, 64}}, false, "62:63-65 63..64:62-66 65:63-65"},
    {5, {{64, 64}, {84, 64}}, false, "62:63-85 63..65:62-86 66:63-85"},
    {5, {{64, 64}, {64, 84}}, false, "62:63-65 63..85:62-66 86:63-65"},
    {5, {{64, 64}, {44, 64}}, false, "62:43-65 63..65:42-66 66:43-65"},
    {5, {{64, 64}, {84, 84}}, false, "62:63-65 63:62-66 64:62-67 65:62-68 66:62-69 67:63-70 68:64-71 69:65-72 70:66-73 71:67-74 72:68-75 73:69-76 74:70-77 75:71-78 76:72-79 77:73-80 78:74-81 79:75-82 80:76-83 81:77-84 82:78-85 83:79-86 84:80-86 85:81-86 86:83-85"},
    {5, {{64, 64}, {84, 44}}, false, "42:83-85 43:81-86 44:80-86 45:79-86 46:78-85 47:77-84 48:76-83 49:75-82 50:74-81 51:73-80 52:72-79 53:71-78 54:70-77 55:69-76 56:68-75 57:67-74 58:66-73 59:65-72 60:64-71 61:63-70 62:62-69 63:62-68 64:62-67 65:62-66 66:63-65"},
    {5, {{64, 64}, {44, 44}}, false, "42:43-45 43:42-46 44:42-47 45:42-48 46:42-49 47:43-50 48:44-51 49:45-52 50:46-53 51:47-54 52:48-55 53:49-56 54:50-57 55:51-58 56:52-59 57:53-60 58:54-61 59:55-62 60:56-63 61:57-64 62:58-65 63:59-66 64:60-66 65:61-66 66:63-65"},
    {5, {{64, 64}, {84, 71}}, false, "62:63-67 63:62-70 64:62-73 65:62-76 66:63-79 67:66-82 68:69-84 69:72-85 70:75-86 71:78-86 72:81-86 73:83-85"},
    {5, {{64, 64}, {71, 84}}, false, "62:63-65 63:62-66 64..65:62-67 66..67:63-68 68:64-68 69..70:64-69 71:65-69 72..73:65-70 74:66-70 75..76:66-71 77:67-71 78..79:67-72 80:68-72 81..82:68-73 83..85:69-73 86:70-72"},
    {5, {{64, 64}, {44, 71}}, false, "62:63-65 63:61-66 64:58-66 65:55-66 66:52-65 67:49-64 68:46-62 69:43-59 70:42-56 71:42-53 72:42-50 73:43-47"},
    {5, {{64, 64}, {77, 73}}, false, "62:63-67 63:62-68 64:62-70 65:62-71 66:63-73 67:65-74 68:66-76 69:68-77 70:69-78 71:71-78 72:72-79 73:74-79 74:75-79 75:76-78"},
    {5, {{64, 64}, {83, 65}}, false, "62:63-83 63:62-84 64..65:62-85 66:63-85 67:82-84"},
    {5, {{64, 64}, {66, 65}}, false, "62:63-67 63:62-67 64..65:62-68 66:63-68 67:65-67"},
    {5, {{64, 64}, {65, 65}}, false, "62:63-65 63:62-66 64..66:62-67 67:64-66"},
    {5, {{64, 64}, {65, 64}}, false, "62:63-66 63..65:62-67 66:63-66"},
    {8, {{64, 64}, {84, 64}}, false, "60:62-85 61:61-86 62..65:60-87 66:61-86 67:62-85"},
    {8, {{64, 64}, {64, 84}}, false, "60:62-65 61:61-66 62..85:60-67 86:61-66 87:62-65"},
    {8, {{64, 64}, {44, 64}}, false, "60:42-65 61:41-66 62..65:40-67 66:41-66 67:42-65"},
    {8, {{64, 64}, {84, 84}}, false, "60:62-65 61:61-66 62:60-67 63:60-68 64:60-69 65:60-70 66:61-71 67:61-72 68:62-73 69:63-74 70:64-75 71:65-76 72:66-77 73:67-78 74:68-79 75:69-80 76:70-81 77:71-82 78:72-83 79:73-84 80:74-85 81:75-86 82:76-87 83:77-87 84:78-87 85:79-87 86:80-86 87:82-85"},
    {8, {{64, 64}, {84, 44}}, false, "40:82-85 41:81-86 42:80-87 43:79-87 44:78-87 45:77-87 46:76-86 47:75-86 48:74-85 49:73-84 50:72-83 51:71-82 52:70-81 53:69-80 54:68-79 55:67-78 56:66-77 57:65-76 58:64-75 59:63-74 60:62-73 61:61-72 62:60-71 63:60-70 64:60-69 65:60-68 66:61-67 67:62-65"},
    {8, {{64, 64}, {44, 44}}, false, "40:42-45 41:41-46 42:40-47 43:40-48 44:40-49 45:40-50 46:41-51 47:41-52 48:42-53 49:43-54 50:44-55 51:45-56 52:46-57 53:47-58 54:48-59 55:49-60 56:50-61 57:51-62 58:52-63 59:53-64 60:54-65 61:55-66 62:56-67 63:57-67 64:58-67 65:59-67 66:60-66 67:62-65"},
    {8, {{64, 64}, {84, 71}}, false, "60:62-65 61:61-68 62:60-71 63:60-74 64:60-77 65:60-80 66:61-83 67:62-85 68:63-86 69:66-87 70:69-87 71:72-87 72:75-87 73:78-86 74:81-85"},
    {8, {{64, 64}, {71, 84}}, false, "60:62-65 61:61-66 62:60-67 63..64:60-68 65:60-69 66..67:61-69 68..70:62-70 71..73:63-71 74..76:64-72 77..79:65-73 80..82:66-74 83..85:67-74 86:68-73 87:69-72"},
    {8, {{64, 64}, {44, 71}}, false, "60:62-65 61:61-66 62:58-67 63:55-67 64:52-67 65:49-67 66:46-66 67:42-65 68:41-65 69:40-63 70:40-60 71:40-57 72:40-54 73:41-51 74:42-48"},
    {8, {{64, 64}, {77, 73}}, false, "60:62-65 61:61-68 62:60-69 63:60-71 64:60-72 65:60-74 66:61-75 67:62-77 68:64-78 69:65-79 70:67-79 71:68-80 72:70-80 73:71-80 74:73-80 75:74-79 76:75-78"},
    {8, {{64, 64}, {83, 65}}, false, "60:62-65 61:61-84 62:60-85 63..65:60-86 66:61-86 67:62-85 68:64-84"},
    {8, {{64, 64}, {66, 65}}, false, "60:62-65 61:61-67 62:60-68 63..65:60-69 66:61-69 67:62-68 68:62-67"},
    {8, {{64, 64}, {65, 65}}, false, "60:62-65 61:61-66 62:60-67 63..65:60-68 66:61-68 67:61-67 68:63-66"},
    {8, {{64, 64}, {65, 64}}, false, "60:62-66 61:61-67 62..65:60-68 66:61-67 67:62-66"},
    {15, {{64, 64}, {64, 84}}, false, "57:62-66 58:60-68 59:59-69 60..61:58-70 62..86:57-71 87..88:58-70 89:59-69 90:60-68 91:62-66"},
    {15, {{64, 64}, {84, 71}}, false, "57:62-69 58:60-72 59:59-75 60:58-78 61:58-81 62:57-84 63..64:57-86 65:57-88 66:57-89 67..68:58-90 69:59-91 70:60-91 71:62-91 72:65-91 73:68-91 74:71-90 75:74-90 76:77-89 77:80-88 78:82-86"},
    {15, {{64, 64}, {77, 73}}, false, "57:62-66 58:60-70 59:59-71 60:58-73 61:58-74 62:57-76 63:57-77 64:57-79 65:57-80 66:57-81 67:58-81 68:58-82 69:59-83 70:60-83 71:62-84 72:63-84 73:65-84 74:66-84 75:68-84 76:69-83 77:71-83 78:72-82 79:73-81 80:75-79"},
    {5, {{80, 80}, {92, 96}}, false, "78:79-81 79:78-83 80:78-84 81..82:78-85 83:79-86 84:80-87 85..86:81-88 87:82-89 88:83-90 89..90:84-91 91:85-92 92:86-93 93..94:87-94 95:88-94 96:89-94 97:90-94 98:91-93"},
    {5, {{80, 80}, {96, 68}}, false, "66:95-97 67:93-98 68:92-98 69:90-98 70:89-97 71:88-97 72:86-96 73:85-95 74:84-93 75:82-92 76:81-91 77:80-89 78:78-88 79:78-87 80:78-85 81:78-84 82:79-83"},
    {5, {{80, 80}, {95, 116}}, false, "78:79-81 79:78-82 80..81:78-83 82..83:79-84 84..85:80-85 86:81-85 87..88:81-86 89..90:82-87 91:83-87 92..93:83-88 94..95:84-89 96..97:85-90 98:86-90 99..100:86-91 101..102:87-92 103:88-92 104..105:88-93 106..107:89-94 108..109:90-95 110:91-95 111..112:91-96 113..114:92-97 115..117:93-97 118:94-96"},
    {13, {{80, 80}, {92, 96}}, false, "74:78-82 75:77-83 76:76-84 77:75-86 78:74-87 79..80:74-88 81:74-89 82:74-90 83..84:75-91 85:76-92 86:77-93 87..88:78-94 89:79-95 90:80-96 91..92:81-97 93:82-97 94:83-98 95..96:84-98 97:85-98 98:86-98 99:87-97 100:88-96 101:89-95 102:90-94"},
    {13, {{80, 80}, {96, 68}}, false, "62:94-98 63:93-99 64:91-100 65:90-101 66:88-102 67:87-102 68:86-102 69:84-102 70:83-102 71:82-101 72:80-100 73:79-99 74:78-99 75:76-98 76:76-97 77:75-95 78:74-94 79:74-93 80:74-91 81:74-90 82:74-89 83:75-87 84:76-86 85:77-85 86:78-82"},
    {13, {{80, 80}, {95, 116}}, false, "74:78-82 75:77-83 76:76-84 77:75-85 78..79:74-87 80..81:74-88 82..83:74-89 84:75-89 85:75-90 86:76-90 87:76-91 88..89:77-91 90:77-92 91:78-92 92:78-93 93:79-93 94..95:79-94 96:80-94 97:80-95 98:81-95 99:81-96 100..101:82-96 102:82-97 103:83-97 104:83-98 105:84-98 106..107:84-99 108:85-99 109:85-100 110:86-100 111:86-101 112..114:87-101 115..116:88-101 117..118:89-101 119:90-100 120:91-99 121:92-98 122:93-97"},
    {20, {{80, 80}, {92, 96}}, false, "70:77-82 71:75-84 72:74-85 73:73-86 74:72-89 75:71-90 76:71-91 77:70-91 78:70-92 79:70-93 80..81:70-94 82:70-95 83:71-96 84:71-97 85:72-97 86:72-98 87:73-99 88:74-100 89:75-100 90:75-99 91:76-100 92:77-100 93..94:78-101 95:79-101 96:80-101 97..98:81-101 99:82-100 100:83-100 101:84-99 102:85-98 103:86-97 104:87-96 105:89-94"},
    {20, {{80, 80}, {96, 68}}, false, "58:93-98 59:91-100 60:90-101 61:89-102 62:88-103 63:86-104 64:85-104 65:84-105 66:82-105 67:81-105 68:80-105 69:78-105 70:77-105 71:75-104 72:74-104 73:73-103 74:72-102 75:71-101 76:71-102 77:70-102 78:70-101 79:70-100 80:70-98 81:70-97 82:70-96 83:71-94 84:71-93 85:72-92 86:73-90 87:74-89 88:75-84,87-88 89:77-82"},
    {20, {{80, 80}, {95, 116}}, false, "70:77-82 71:75-84 72:74-85 73:73-86 74:72-87 75..76:71-88 77..78:70-90 79..80:70-91 81..82:70-92 83:71-92 84:71-93 85:72-93 86:72-94 87..88:73-94 89..90:74-95 91:74-96 92:75-96 93:75-97 94..95:76-97 96:76-98 97:77-98 98:77-99 99..100:78-99 101..102:79-100 103:79-101 104:80-101 105:80-102 106..107:81-102 108:81-103 109:82-103 110:82-104 111..112:83-104 113..115:84-104 116..118:85-104 119..120:86-103 121:87-102 122:88-101 123:89-100 124:90-99 125:92-97"},
};

// Each expected text is the segment's body together with a pen disc at each end. For width 3 from
// (64, 64) to (84, 64) the discs add columns 63 and 85 on the middle row only, giving "63:64-84
// 64:63-85 65:64-84". The failure message reads pts[1], so every entry of kSegments needs two
// points.
TEST(WideStroke, SegmentsTakeThePlatformsPixels) {
    for (const StrokeCase &c : kSegments)
        EXPECT_EQ(Stroke(c.width, c.pts, c.closed), c.spans)
            << "width " << c.width << " from (" << c.pts[0].x << "," << c.pts[0].y << ") to (" << c.pts[1].x << ","
            << c.pts[1].y << ")";
}

// Polylines join their segments with round joins; a Rectangle outline is the closed path
// through its corner pixels (right - 1, bottom - 1), so its corners are round too.
const StrokeCase kOutlines[] = {
    {2, {{64, 64}, {64, 64}, {64, 64}, {64, 64}}, true, "63..64:63-64"},  // Rectangle(64, 64, 65, 65)
    {2, {{64, 64}, {65, 64}, {65, 65}, {64, 65}}, true, "63..65:63-65"},  // Rectangle(64, 64, 66, 66)
    {2, {{64, 64}, {66, 64}, {66, 66}, {64, 66}}, true, "63..66:63-66"},  // Rectangle(64, 64, 67, 67)
    {3, {{40, 40}, {80, 40}, {80, 80}, {40, 90}}, false, "39:40-80 40:39-81 41:40-81 42..79:79-81 80:76-81 81:72-80 82:68-80 83:64-76 84:60-72 85:56-68 86:52-64 87:48-60 88:44-56 89:40-52 90:39-48 91:40-44"},
    {3, {{64, 64}, {67, 64}, {67, 67}, {64, 64}}, false, "63:64-67 64..65:63-68 66:64-68 67:65-68 68:67-67"},
    {3, {{20, 20}, {100, 30}, {20, 40}, {100, 50}}, false, "19:20-28 20:19-36 21:20-44 22:28-52 23:36-60 24:44-68 25:52-76 26:60-84 27:68-92 28:76-100 29:84-100 30:92-101 31:84-100 32:76-100 33:68-92 34:60-84 35:52-76 36:44-68 37:36-60 38:28-52 39:20-44 40:19-36 41:20-44 42:28-52 43:36-60 44:44-68 45:52-76 46:60-84 47:68-92 48:76-100 49:84-100 50:92-101 51:100-100"},
    {3, {{64, 64}, {64, 64}, {64, 64}, {64, 64}}, true, "63:64-64 64:63-65 65:64-64"},  // Rectangle(64, 64, 65, 65)
    {3, {{64, 64}, {65, 64}, {65, 65}, {64, 65}}, true, "63:64-65 64..65:63-66 66:64-65"},  // Rectangle(64, 64, 66, 66)
    {3, {{64, 64}, {66, 64}, {66, 66}, {64, 66}}, true, "63:64-66 64..66:63-67 67:64-66"},  // Rectangle(64, 64, 67, 67)
    {4, {{40, 40}, {79, 40}, {79, 69}, {40, 69}}, true, "38:39-79 39..41:38-80 42..66:38-41,77-80 67..69:38-80 70:39-79"},  // Rectangle(40, 40, 80, 70)
    {5, {{64, 64}, {64, 64}, {64, 64}, {64, 64}}, true, "62:63-65 63..65:62-66 66:63-65"},  // Rectangle(64, 64, 65, 65)
    {5, {{64, 64}, {65, 64}, {65, 65}, {64, 65}}, true, "62:63-66 63..66:62-67 67:63-66"},  // Rectangle(64, 64, 66, 66)
    {5, {{64, 64}, {66, 64}, {66, 66}, {64, 66}}, true, "62:63-67 63..67:62-68 68:63-67"},  // Rectangle(64, 64, 67, 67)
    {8, {{40, 40}, {80, 40}, {80, 80}, {40, 90}}, false, "36:38-81 37:37-82 38..41:36-83 42:37-83 43:38-83 44..76:76-83 77:75-83 78:71-83 79:67-83 80:63-83 81:59-83 82:55-82 83:51-81 84:47-80 85:43-76 86:38-72 87:37-68 88:36-64 89:36-60 90:36-56 91:36-52 92:37-48 93:38-44"},
    {8, {{64, 64}, {67, 64}, {67, 67}, {64, 64}}, false, "60:62-68 61:61-69 62..65:60-70 66..67:61-70 68:62-70 69:63-69 70:65-68"},
    {8, {{20, 20}, {100, 30}, {20, 40}, {100, 50}}, false, "16:18-21 17:17-28 18:16-36 19:16-44 20:16-52 21:16-60 22:17-68 23:18-76 24:20-84 25:28-92 26:36-101 27:44-102 28:52-103 29:60-103 30:68-103 31:60-103 32:52-102 33:44-101 34:36-100 35:28-92 36:18-84 37:17-76 38:16-68 39:16-60 40:16-52 41:16-60 42:17-68 43:18-76 44:20-84 45:28-92 46:36-101 47:44-102 48:52-103 49:60-103 50:68-103 51:76-103 52:84-102 53:92-101"},
    {13, {{64, 64}, {64, 64}, {64, 64}, {64, 64}}, true, "58:62-66 59:61-67 60:60-68 61:59-69 62..66:58-70 67:59-69 68:60-68 69:61-67 70:62-66"},  // Rectangle(64, 64, 65, 65)
    {13, {{64, 64}, {65, 64}, {65, 65}, {64, 65}}, true, "58:62-67 59:61-68 60:60-69 61:59-70 62..67:58-71 68:59-70 69:60-69 70:61-68 71:62-67"},  // Rectangle(64, 64, 66, 66)
    {13, {{64, 64}, {66, 64}, {66, 66}, {64, 66}}, true, "58:62-68 59:61-69 60:60-70 61:59-71 62..68:58-72 69:59-71 70:60-70 71:61-69 72:62-68"},  // Rectangle(64, 64, 67, 67)
};

// The width-4 Rectangle(40, 40, 80, 70) shows what closed does: its vertices run from (40, 40)
// round to (40, 69), and the closing segment draws the left side, columns 38-41 of rows 42 to 66.
// A one-pixel box gives four equal vertices, which leave just the pen's disc.
TEST(WideStroke, PolylinesAndRectangleOutlinesTakeThePlatformsPixels) {
    for (const StrokeCase &c : kOutlines)
        EXPECT_EQ(Stroke(c.width, c.pts, c.closed), c.spans) << "width " << c.width << " closed " << c.closed
                                                             << " first point (" << c.pts[0].x << "," << c.pts[0].y << ")";
}

// The platform's wide Ellipse is its one-pixel outline, taken as a closed chain of pixels in
// order round the centre, stroked with the wide pen.
struct EllipseCase {
    int32_t width;
    // Right and bottom are excluded, as Ellipse() takes them. The test uses the box only to find
    // the centre and to name the case.
    RECT box;
    const char *thinOutline;  // Ellipse() with a one-pixel pen
    const char *spans;        // Ellipse() with the wide pen
};
// With the width-8 pen on the 70 by 10 box, a gap survives on row 54 alone. A width-8 disc covers
// 4 rows above its point and 3 below, so the outline's top row 50 reaches down to row 53 and its
// bottom row 59 reaches up to row 55. The nearest ink on row 54 comes from the pixels at columns
// 49 and 80 of rows 51 and 58, whose discs end there at columns 50 and 78.
const EllipseCase kEllipses[] = {
    {3, {64, 64, 67, 67}, "64:65-65 65:64-64,66-66 66:65-65",
     "63:65-67 64:63-66 65:63-67 66:63-66 67:65-67"},
    {8, {64, 64, 67, 67}, "64:65-65 65:64-64,66-66 66:65-65",
     "60:63-66 61:62-67 62:61-68 63..66:60-69 67..68:61-68 69:63-66"},
    {3, {30, 50, 100, 60}, "50:50-79 51:40-49,80-89 52:34-39,90-95 53:32-33,96-97 54..55:30-31,98-99 56:32-33,96-97 57:34-39,90-95 58:40-49,80-89 59:50-79",
     "49:50-81 50:40-91 51:34-97 52:32-51,80-99 53:30-41,90-99 54..55:29-35,96-100 56:30-41,90-99 57:32-51,80-99 58:34-97 59:40-91 60:50-81"},
    {8, {30, 50, 100, 60}, "50:50-79 51:40-49,80-89 52:34-39,90-95 53:32-33,96-97 54..55:30-31,98-99 56:32-33,96-97 57:34-39,90-95 58:40-49,80-89 59:50-79",
     "46:48-80 47:38-90 48:32-96 49:30-98 50:28-100 51:27-101 52..53:26-102 54:26-50,78-102 55..56:26-102 57:27-101 58:28-100 59:30-98 60:32-96 61:38-90 62:48-80"},
    {3, {60, 60, 69, 66}, "60:62-66 61:61-61,67-67 62..63:60-60,68-68 64:61-61,67-67 65:62-66",
     "59:62-68 60:60-69 61:59-68 62..63:59-63,66-69 64:59-68 65:60-69 66:62-68"},
    {8, {60, 60, 69, 66}, "60:62-66 61:61-61,67-67 62..63:60-60,68-68 64:61-61,67-67 65:62-66",
     "56:60-67 57:59-68 58:58-69 59:57-70 60..64:56-71 65..66:57-70 67:58-69 68:60-67"},
};

TEST(WideStroke, AChainOfAThinEllipsesPixelsGivesThePlatformsWideEllipse) {
    for (const EllipseCase &c : kEllipses) {
        // The box excludes its right and bottom edges, so the centre of its pixels is half of left
        // + right - 1: 65 for the box from 64 to 67, and 64.5 for the one from 30 to 100. Dividing
        // by 2.0 keeps that half.
        const double cx = (c.box.left + c.box.right - 1) / 2.0, cy = (c.box.top + c.box.bottom - 1) / 2.0;
        std::vector<StrokePoint> chain;
        for (const auto &[x, y] : PixelsOfSpans(c.thinOutline)) chain.push_back({x, y});
        // PixelsOfSpans gives the pixels column by column, and stroking them in that order would
        // draw lines across the inside. Sorting by angle about the centre puts neighbours on the
        // outline next to each other, and the closed flag joins the last back to the first.
        std::sort(chain.begin(), chain.end(), [&](const StrokePoint &a, const StrokePoint &b) {
            return std::atan2(a.y - cy, a.x - cx) < std::atan2(b.y - cy, b.x - cx);
        });
        EXPECT_EQ(Stroke(c.width, chain, true), c.spans) << "width " << c.width << " box left " << c.box.left;
    }
}

TEST(WideStroke, PaintsThroughTheSurfacesFill) {
    LeakGuard guard;
    Surface s(24, 16);
    {
        // The braces end before the picture is read, which releases the lock and the looked-up Dc.
        // lk is declared after dc and so is destroyed first, while dc still exists.
        auto dc = zefx::gdi::Lookup<zefx::gdi::Dc>(s.dc);
        ASSERT_TRUE(dc);
        zefx::gdi::DcLock lk(*dc);
        const StrokePoint line[] = {{3, 8}, {19, 12}};
        Rgn rgn;
        ASSERT_TRUE(WideStrokeRegion(WidePen(4), line, 2, false, rgn));
        zefx::gdi::FillShapeSolid(*dc, rgn, 0x000000);
    }
    // tests/platform/probes/wide_segments.cpp: MoveToEx(3, 8), LineTo(19, 12), width 4
    EXPECT_EQ(s.ascii(), Art({"........................", "........................", "........................",
                              "........................", "........................", "........................",
                              "..##....................", ".#######................", ".###########............",
                              "..##############........", "...#################....", ".......##############...",
                              "...........##########...", "...............#####....", "........................",
                              "........................"}));
}

TEST(WideStroke, OverlappingPiecesMixOnce) {
    // tests/platform/probes/wide_rop.cpp: a self-overlapping polyline of width 8 turned 2080 pixels
    // black under R2_COPYPEN, R2_NOT and R2_XORPEN alike: the pen's area is one shape.
    LeakGuard guard;
    Surface s(128, 64);
    // SetROP2 returns the mode it replaces, so this line checks the default and switches to R2_NOT
    // at once. Inverting makes the count sensitive to overlap: a pixel painted twice would turn
    // back to its first colour and be missing from the total.
    ASSERT_EQ(SetROP2(s.dc, R2_NOT), R2_COPYPEN);
    {
        auto dc = zefx::gdi::Lookup<zefx::gdi::Dc>(s.dc);
        ASSERT_TRUE(dc);
        zefx::gdi::DcLock lk(*dc);
        // The path overlaps itself at its sharp turns, and its last segment, from (100, 50) to
        // (60, 10), also crosses the first two.
        const StrokePoint zig[] = {{20, 20}, {100, 30}, {20, 40}, {100, 50}, {60, 10}};
        Rgn rgn;
        ASSERT_TRUE(WideStrokeRegion(WidePen(8), zig, 5, false, rgn));
        zefx::gdi::FillShapeSolid(*dc, rgn, 0x000000);
    }
    int black = 0;
    for (int y = 0; y < s.h; y++)
        for (int x = 0; x < s.w; x++) black += s.px(x, y) == 0;
    EXPECT_EQ(black, 2080);
}

TEST(WideStroke, DashedStylesDrawSolid) {
    // tests/platform/probes/wide_dashes.cpp: every dash style of width 2 and 5 drew exactly the solid
    // pen's pixels, in both background modes, with no background colour anywhere; PS_DASH of
    // width 5 from (10, 10) to (110, 10) was one unbroken bar.
    const StrokePoint bar[] = {{10, 10}, {110, 10}};
    Rgn dashedBar;
    ASSERT_TRUE(WideStrokeRegion(WidePen(5, PS_DASH), bar, 2, false, dashedBar));
    // A width-5 disc reaches 2 pixels each way, so the bar runs from column 8 to 112 on its three
    // middle rows and is one pixel shorter at each end of the outer rows. A gap from the dash
    // pattern would split a row into several spans.
    EXPECT_EQ(SpansOf(dashedBar), "8:9-111 9..11:8-112 12:9-111");
    const StrokePoint line[] = {{10, 30}, {110, 50}};
    for (int32_t width : {2, 5}) {
        Rgn solid;
        ASSERT_TRUE(WideStrokeRegion(WidePen(width), line, 2, false, solid));
        for (UINT style : {PS_DASH, PS_DOT, PS_DASHDOT, PS_DASHDOTDOT, PS_INSIDEFRAME}) {
            Rgn dashed;
            ASSERT_TRUE(WideStrokeRegion(WidePen(width, style), line, 2, false, dashed));
            EXPECT_EQ(SpansOf(dashed), SpansOf(solid)) << "style " << style << " width " << width;
        }
    }
}

TEST(WideStroke, OnePointIsTheRoundEnd) {
    // tests/platform/probes/wide_segments.cpp: LineTo to the current position draws the pen's disc
    // (the pixels of the elliptic region of a width x width box from (x - width/2, y - width/2)).
    EXPECT_EQ(Stroke(2, {{10, 10}}, false), "9..10:9-10");
    // The disc's box starts at 10 - 3 / 2 = 9 in whole-number division and spans 9 to 11. Odd
    // widths are therefore centred on the point, while even ones reach one pixel further up and
    // left, as width 8 does below with 6 to 13.
    EXPECT_EQ(Stroke(3, {{10, 10}}, false), "9:10-10 10:9-11 11:10-10");
    // Two equal points make a segment of no length, which must draw the single disc and nothing
    // more.
    EXPECT_EQ(Stroke(4, {{10, 10}, {10, 10}}, false), "8:9-10 9..10:8-11 11:9-10");
    // A closed path of one point has nothing to close, so the flag changes nothing.
    EXPECT_EQ(Stroke(8, {{10, 10}}, true), "6:8-11 7:7-12 8..11:6-13 12:7-12 13:8-11");
}

TEST(WideStroke, NothingToDrawGivesAnEmptyRegion) {
    // The region starts with pixels in it so that NULLREGION below proves the call emptied it.
    Rgn rgn(RECT{0, 0, 5, 5});
    // A null array counts as no points even though the count says 3. Having nothing to draw is a
    // success with an empty region, unlike the refusals tested further down, which return false.
    EXPECT_TRUE(WideStrokeRegion(WidePen(5), nullptr, 3, false, rgn));
    EXPECT_EQ(rgn.kind(), NULLREGION);
    const StrokePoint p{1, 1};
    // Filled again, because the first call left it empty and this one must be seen to clear it
    // too.
    rgn.reset(RECT{0, 0, 5, 5});
    EXPECT_TRUE(WideStrokeRegion(WidePen(5), &p, 0, true, rgn));
    EXPECT_EQ(rgn.kind(), NULLREGION);
    // A pen of width 0 or 1 given here still covers its one pixel per point.
    EXPECT_EQ(Stroke(0, {{3, 4}}, false), "4:3-3");
    // Both end pixels are covered, so x = 3 to 6 gives four pixels, whereas LineTo with a thin pen
    // leaves out the last one.
    EXPECT_EQ(Stroke(1, {{3, 4}, {6, 4}}, false), "4:3-6");
}

TEST(WideStroke, TheLimitsOfThirtyTwoBitSpace) {
    // Near the top of 32-bit space the disc runs up to the last column a region can hold.
    const int64_t top = INT32_MAX;
    Rgn rgn;
    const StrokePoint corner[] = {{top - 2, top - 2}};
    // The whole disc would run from 2147483641 to 2147483648 in both directions. A region's right
    // and bottom edges are 32-bit and excluded, so the last pixel it can hold is INT32_MAX - 1, or
    // 2147483646, and the disc is cut there.
    ASSERT_TRUE(WideStrokeRegion(WidePen(8), corner, 1, false, rgn));
    EXPECT_EQ(SpansOf(rgn), "2147483641:2147483643-2147483646 2147483642:2147483642-2147483646 "
                            "2147483643..2147483646:2147483641-2147483646");
    // At the bottom of 32-bit space the rows and columns below INT32_MIN are left out.
    const StrokePoint low[] = {{INT32_MIN, INT32_MIN}, {INT32_MIN + 3, INT32_MIN}};
    // rgn still holds the previous disc, so the expected text also shows that a call replaces the
    // region and does not add to it. The bar's top row would lie above INT32_MIN and is dropped,
    // and its middle row loses the column at INT32_MIN - 1.
    ASSERT_TRUE(WideStrokeRegion(WidePen(3), low, 2, false, rgn));
    EXPECT_EQ(SpansOf(rgn), "-2147483648:-2147483648--2147483644 -2147483647:-2147483648--2147483645");

    // Points beyond what any surface can reach, and a pen too wide to describe, are refused.
    const StrokePoint far[] = {{int64_t{1} << 41, 0}, {0, 0}};
    // Refilled so that a refusal is seen to empty the region as well as return false.
    rgn.reset(RECT{0, 0, 5, 5});
    EXPECT_FALSE(WideStrokeRegion(WidePen(3), far, 2, false, rgn));
    EXPECT_EQ(rgn.kind(), NULLREGION);
    // corner was accepted with width 8 above, so here it is the width alone that is refused.
    EXPECT_FALSE(WideStrokeRegion(WidePen(INT32_MAX), corner, 1, false, rgn));
    EXPECT_EQ(rgn.kind(), NULLREGION);
}

TEST(WideStroke, AHugeOutlineIsRefusedQuicklyOrDescribedWithinABound) {
    // A diagonal across all of 32-bit space has 2^32 distinct rows: too many to describe...
    const StrokePoint across[] = {{INT32_MIN, INT32_MIN}, {INT32_MAX, INT32_MAX}};
    Rgn rgn;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(WideStrokeRegion(WidePen(5), across, 2, false, rgn));
    // The limit tells a refusal decided up front from one reached after walking through more than
    // four billion rows.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    // ...but the part inside a surface is the same as a short piece of the same direction.
    const RECT box{0, 0, 100, 100};
    // Only the rows and columns inside the box have to be described, so the path that was refused
    // above succeeds here.
    ASSERT_TRUE(WideStrokeRegionWithin(WidePen(5), across, 2, false, box, rgn));
    // Both paths lie on the diagonal y = x. The short one starts 50 pixels before the box and ends
    // 50 past it, far beyond the 2 pixels a width-5 disc reaches, so neither of its ends shows
    // inside the box.
    const StrokePoint piece[] = {{-50, -50}, {150, 150}};
    Rgn expected, inside;
    ASSERT_TRUE(WideStrokeRegion(WidePen(5), piece, 2, false, expected));
    pixman_region32_intersect_rect(inside.get(), expected.get(), 0, 0, 100, 100);
    EXPECT_EQ(SpansOf(rgn), SpansOf(inside));
    // Without this, two empty regions would compare equal and the test would pass with nothing
    // drawn.
    EXPECT_FALSE(SpansOf(rgn).empty());
}

TEST(WideStroke, VeryWidePensSeenThroughAWindow) {
    // tests/platform/probes/wide_large.cpp: a width-1001 segment from (0, 0) to (3000, 1000), seen through
    // small windows: the top of its round end, and the upper edge of its body.
    struct Window {
        // Right and bottom are excluded, so the first window holds rows -500 to -491 and columns
        // -100 to 99.
        RECT bound;
        const char *spans;
    } windows[] = {
        {{-100, -500, 100, -490},
         "-500:-22-22 -499:-38-38 -498:-49-49 -497:-59-59 -496:-66-66 -495:-73-73 -494:-80-80 "
         "-493:-86-86 -492:-91-91 -491:-97-97"},
        {{1400, -60, 1600, -50},
         "-60:1400-1403 -59:1400-1406 -58:1400-1409 -57:1400-1412 -56:1400-1415 -55:1400-1418 -54:1400-1421 "
         "-53:1400-1424 -52:1400-1427 -51:1400-1430"},
    };
    // The disc at (0, 0) starts 1001 / 2 = 500 rows up and is symmetric because the width is odd,
    // so its top row is -22 to 22. The line drops 1 row in 3 columns, so each row down the body's
    // upper edge gains 3 columns: 1403, 1406 and on to 1430. The 1400 on the left is only the
    // window's edge.
    const StrokePoint line[] = {{0, 0}, {3000, 1000}};
    for (const Window &w : windows) {
        Rgn rgn;
        ASSERT_TRUE(WideStrokeRegionWithin(WidePen(1001), line, 2, false, w.bound, rgn));
        EXPECT_EQ(SpansOf(rgn), w.spans);
    }
}

TEST(WideStroke, AVeryWidePen) {
    // Width 100000: one disc of 100000 rows, centred as every disc is (tests/platform/probes/wide_large.cpp:
    // the platform's disc at (0, 0) starts at row -50000 and at column -50000).
    const StrokePoint p[] = {{0, 0}, {10, 0}};
    Rgn rgn;
    ASSERT_TRUE(WideStrokeRegion(WidePen(100000), p, 2, false, rgn));
    const RECT e = rgn.extents();
    // The first disc's box spans -50000 to 49999. Extents exclude right and bottom, so bottom is
    // 50000, and right is 50010 because the second disc lies 10 columns further on.
    EXPECT_EQ(e.left, -50000);
    EXPECT_EQ(e.top, -50000);
    EXPECT_EQ(e.right, 50010);
    EXPECT_EQ(e.bottom, 50000);
    // Row 0 crosses both discs at their full width, so its span ends at 49999 + 10 = 50009. at()
    // throws if the row has no pixels.
    EXPECT_EQ(RowsOf(rgn).at(0).front(), std::make_pair(int64_t{-50000}, int64_t{50009}));
}

// A chain of one point per pixel round a full-screen ellipse, in order.
std::vector<StrokePoint> EllipseChain(int64_t w, int64_t h) {
    std::vector<StrokePoint> chain;
    // The half axes are measured between pixel centres, so x runs from 0 to w - 1: for w = 1920, a
    // is 959.5 and x ends at 1919.
    const double a = (w - 1) / 2.0, b = (h - 1) / 2.0;
    // One step moves x by at most 2 * pi * a / steps, which is less than pi / 8 or about 0.39 of a
    // pixel, and y likewise. Consecutive samples therefore land on the same pixel or on a
    // neighbour, and the chain has no gaps.
    const int steps = static_cast<int>(8 * (w + h));
    for (int i = 0; i < steps; i++) {
        const double t = 2 * M_PI * i / steps;
        const StrokePoint p{std::llround(a + a * std::cos(t)), std::llround(b + b * std::sin(t))};
        // Drops samples that fall on the pixel just added. The last point is not compared with the
        // first: for 61 by 37 both are (60, 18), so closing that chain adds a segment of no
        // length.
        if (chain.empty() || p.x != chain.back().x || p.y != chain.back().y) chain.push_back(p);
    }
    return chain;
}

TEST(WideStroke, ADenseChainIsTheUnionOfItsPieces) {
    // The one-pass span build gives the same pixels as adding the pieces one by one.
    const std::vector<StrokePoint> chain = EllipseChain(61, 37);
    for (int32_t width : {2, 5, 12}) {
        Rgn whole, pieces;
        ASSERT_TRUE(WideStrokeRegion(WidePen(width), chain.data(), chain.size(), true, whole));
        for (size_t i = 0; i < chain.size(); i++) {
            // The index wraps round, so the last piece runs back to the first point just as the
            // closed flag does for the whole chain. Leaving it out would compare a closed outline
            // with an open one.
            const StrokePoint seg[] = {chain[i], chain[(i + 1) % chain.size()]};
            Rgn one;
            ASSERT_TRUE(WideStrokeRegion(WidePen(width), seg, 2, false, one));
            // pixman allows the result to be one of the operands, so pieces grows in place from an
            // empty region.
            pixman_region32_union(pieces.get(), pieces.get(), one.get());
        }
        EXPECT_TRUE(pixman_region32_equal(whole.mut(), pieces.mut())) << "width " << width;
    }
}

TEST(WideStroke, AFullScreenEllipseChainIsFast) {
    const std::vector<StrokePoint> chain = EllipseChain(1920, 1080);
    Rgn rgn;
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(WideStrokeRegion(WidePen(5), chain.data(), chain.size(), true, rgn));
    const auto took = std::chrono::steady_clock::now() - start;
    // x runs from 0 to 1919 and a width-5 pen reaches 2 pixels each way: 0 - 2 = -2 on the left,
    // and 1919 + 2, plus one for the excluded edge, is 1922 on the right.
    EXPECT_EQ(rgn.extents().left, -2);
    EXPECT_EQ(rgn.extents().right, 1922);
    // Generous, for sanitizer builds; an optimized build takes a few milliseconds.
    EXPECT_LT(took, std::chrono::milliseconds(500));
}

TEST(WideStroke, OutlinesAreBuiltOnManyThreadsAtOnce) {
    // Nothing is shared between calls: four threads building different outlines get what one
    // thread gets.
    const std::vector<StrokePoint> chain = EllipseChain(301, 171);
    std::string alone[4];
    // The reference texts are made first, on this thread alone, for widths 2, 5, 8 and 11 over the
    // same chain.
    for (int t = 0; t < 4; t++) alone[t] = Stroke(2 + 3 * t, chain, true);
    std::string together[4];
    std::vector<std::thread> threads;
    // t is captured by value because the loop changes it while the threads run; the rest is
    // captured by reference. The chain is only read, and each thread writes only its own element
    // of together, so no lock is needed.
    for (int t = 0; t < 4; t++)
        threads.emplace_back([&, t] {
            for (int round = 0; round < 20; round++) {
                Rgn rgn;
                if (!WideStrokeRegion(WidePen(2 + 3 * t), chain.data(), chain.size(), true, rgn)) return;
                together[t] = SpansOf(rgn);
            }
        });
    // The texts may be read only after the joins, which also make the threads' writes visible
    // here.
    for (std::thread &th : threads) th.join();
    for (int t = 0; t < 4; t++) EXPECT_EQ(together[t], alone[t]) << "thread " << t;
}

}  // namespace
