// zefx demo [--out DIR]: a tour of one or two codes of every built class, between two
// pictures the library draws itself, as one animated WebP and a page that shows it.
#include "tools/cli/families.h"
#include "tools/cli/commands.h"
#include "tools/cli/atomic_file.h"
#include "tools/cli/demo_pictures.h"
#include "tools/cli/encode_png.h"
#include "tools/cli/error.h"
#include "tools/cli/html.h"
#include "tools/cli/options.h"
#include "tools/cli/progress_bar.h"
#include "tools/cli/showcase.h"

#include <cstdio>
#include <iostream>

namespace zefx::cli {

namespace {

const char kHelp[] = R"(usage: zefx demo [--out DIR]

Draws two pictures with the library itself, renders a tour of one or two codes of every
effect class the library draws into DIR/tour.webp, writes DIR/index.html that shows it
with the codes, and prints the page's path. Needs no input files and no network.
The two pictures are also saved, at 1280x720, as DIR/day.png and DIR/night.png, to try
zefx render on.

  --out DIR      where to write (default ./zefx-demo)
  --size WxH     size of the tour (default 480x270)
  --quality Q    WebP quality 0..100 (default 80)
  -q, --quiet    no progress bar
  -h, --help     this help
)";

struct Segment {
    int32_t code;
    std::string className;
    double startMs;
};

// One or two codes of each class: the first code of its first range and, from its last
// range, a mixture of the family or a code from the middle of the range.
std::vector<std::pair<int32_t, std::string>> TourCodes(const std::vector<EffectClass> &classes) {
    std::vector<std::pair<int32_t, std::string>> codes;
    for (const EffectClass &c : classes) {
        if (c.head == 1000) continue;
        if (c.ranges.empty()) continue;
        std::vector<int32_t> first = ShowcaseCodes(c.ranges.front()), last = ShowcaseCodes(c.ranges.back());
        codes.emplace_back(first.front(), c.title);
        int32_t second = c.ranges.back().parametric ? last[4] : last[last.size() / 2];
        if (second != first.front()) codes.emplace_back(second, c.title);
    }
    if (codes.empty()) codes.emplace_back(1000, "basic copies");
    return codes;
}

// The demo's pictures at a video size, for the render examples of the README.
void SaveTryOutPictures(const std::string &dir) {
    const int32_t w = 1280, h = 720;
    for (auto [name, picture] : {std::pair{"day.png", DrawDayPicture(w, h)}, std::pair{"night.png", DrawNightPicture(w, h)}}) {
        AtomicFile file(dir + "/" + name);
        WritePng(file.stream(), file.path(), picture.pixels.data(), w, h);
        file.Commit();
    }
}

}  // namespace

int RunDemo(const Args &args) {
    ParsedOptions options("demo", {{"out", true}, {"size", true}, {"quality", true}, {"quiet", false}, {"q", false},
                                   {"help", false}, {"h", false}},
                          args);
    if (options.has("help") || options.has("h")) {
        std::cout << kHelp;
        return kExitOk;
    }
    if (!options.positionals().empty()) throw UsageError("demo takes no pictures (see zefx demo --help)");
    std::string dir = options.text("out").value_or("zefx-demo");
    auto [width, height] = options.size("size", 4096).value_or(std::make_pair(480, 270));
    int quality = static_cast<int>(options.integer("quality", 80, 0, 100));
    bool quiet = options.has("quiet") || options.has("q");

    MakeFolder(dir);
    SaveTryOutPictures(dir);
    Picture day = DrawDayPicture(width, height), night = DrawNightPicture(width, height);
    std::vector<EffectClass> classes = EffectClasses();
    std::vector<std::pair<int32_t, std::string>> tour = TourCodes(classes);

    std::unique_ptr<FrameSink> sink = MakeWebpSink(dir + "/tour.webp", quality);
    sink->Begin(width, height);
    ShowcaseStyle style;
    ProgressBar bar("demo", !quiet && ProgressBar::StderrIsTerminal());
    std::vector<Segment> segments;
    double startMs = 0;
    for (size_t i = 0; i < tour.size(); i++) {
        segments.push_back({tour[i].first, tour[i].second, startMs});
        bool forward = i % 2 == 0;
        struct Timer : FrameSink {
            FrameSink &inner;
            double &clock;
            Timer(FrameSink &s, double &c) : inner(s), clock(c) {}
            void Begin(int32_t, int32_t) override {}
            void Add(const uint32_t *p, double d, int64_t n) override {
                inner.Add(p, d, n);
                clock += d * static_cast<double>(n);
            }
            void Finish() override {}
        } timer(*sink, startMs);
        AddShowcase(timer, forward ? day : night, forward ? night : day, tour[i].first, style);
        bar.Update(static_cast<double>(i + 1) / static_cast<double>(tour.size()));
    }
    sink->Finish();

    std::string html =
        "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\"><title>zefx demo</title>\n"
        "<style>body{font-family:sans-serif;margin:2em;background:#f4f4f8;color:#223}"
        "img{display:block;border:1px solid #99a;margin:1em 0}td,th{padding:.2em .8em;text-align:left}"
        ".off{color:#889}</style></head><body>\n<h1>zefx: a tour of the transitions</h1>\n"
        "<p>Both pictures were drawn by the library's drawing layer; every transition below was rendered by "
        "<code>Z_EfxEffectBlt</code>.</p>\n<img id=\"tour\" src=\"tour.webp\" width=\"" +
        std::to_string(width) + "\" height=\"" + std::to_string(height) +
        "\" alt=\"the tour\">\n<table><tr><th>at</th><th>code</th><th>class</th><th>motion</th></tr>\n";
    for (const Segment &s : segments) {
        char at[32];
        std::snprintf(at, sizeof at, "%.1f s", s.startMs / 1000.0);
        html += "<tr><td>" + std::string(at) + "</td><td>" + std::to_string(s.code) + "</td><td>" +
                HtmlEscape(s.className) + "</td><td>" + HtmlEscape(DescribeCode(s.code)) + "</td></tr>\n";
    }
    html += "</table>\n";
    html += "</body></html>\n";
    std::string page = dir + "/index.html";
    WriteTextFile(page, html);
    std::printf("%s\n", page.c_str());
    return kExitOk;
}

}  // namespace zefx::cli
