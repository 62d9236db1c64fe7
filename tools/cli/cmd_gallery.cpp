// zefx gallery --out DIR: every class, every plain code and a sample of each parametric
// family as small animated thumbnails on one page that works opened from disk.
#include "tools/cli/families.h"
#include "tools/cli/commands.h"
#include "tools/cli/demo_pictures.h"
#include "tools/cli/error.h"
#include "tools/cli/html.h"
#include "tools/cli/options.h"
#include "tools/cli/progress_bar.h"
#include "tools/cli/showcase.h"

#include <zefx/efx.h>

#include <cstdio>
#include <iostream>

namespace zefx::cli {

namespace {

const char kHelp[] = R"(usage: zefx gallery --out DIR

Renders every code of every effect class the library draws (a sample of each parametric
family) as a small animated WebP in DIR/thumbs/, and DIR/index.html showing them all with
each code and its motion. Classes not built yet are listed with their codes.

  --out DIR         where to write (required)
  --size WxH        thumbnail size (default 160x90)
  --quality Q       WebP quality 0..100 (default 70)
  --web-page URL    link the page that plays the transitions (scripts/build-web.sh OUT)
  -q, --quiet       no progress bar
  -h, --help        this help
)";

// Counts the thumbnails that loaded, for a reader and for headless checks of the page.
const char kLoadScript[] = R"(<script>
window.addEventListener('load', function () {
  var imgs = document.querySelectorAll('img.thumb'), ok = 0;
  imgs.forEach(function (i) { if (i.complete && i.naturalWidth > 0) ok++; });
  document.body.setAttribute('data-loaded', ok);
  document.body.setAttribute('data-total', imgs.length);
  document.getElementById('status').textContent = ok + ' of ' + imgs.length + ' thumbnails loaded';
});
</script>
)";

}  // namespace

int RunGallery(const Args &args) {
    ParsedOptions options("gallery", {{"out", true}, {"size", true}, {"quality", true}, {"web-page", true}, {"quiet", false}, {"q", false},
                                      {"help", false}, {"h", false}},
                          args);
    if (options.has("help") || options.has("h")) {
        std::cout << kHelp;
        return kExitOk;
    }
    if (!options.positionals().empty()) throw UsageError("gallery takes no pictures (see zefx gallery --help)");
    std::optional<std::string> out = options.text("out");
    if (!out) throw UsageError("gallery wants --out DIR");
    auto [width, height] = options.size("size", 1024).value_or(std::make_pair(160, 90));
    int quality = static_cast<int>(options.integer("quality", 70, 0, 100));
    bool quiet = options.has("quiet") || options.has("q");

    std::string dir = *out;
    MakeFolder(dir + "/thumbs");
    Picture day = DrawDayPicture(width, height), night = DrawNightPicture(width, height);
    std::vector<EffectClass> classes = EffectClasses();

    size_t todo = 0, done = 0;
    for (const EffectClass &c : classes)
        for (const EffectRange &r : c.ranges)
            todo += ShowcaseCodes(r).size();
    ProgressBar bar("gallery", !quiet && ProgressBar::StderrIsTerminal());
    ShowcaseStyle style;
    style.maxFrames = 24;
    style.holdMs = 500;

    std::string body;
    for (const EffectClass &c : classes) {
        body += "<section><h2>" + std::to_string(c.head) + " " + HtmlEscape(c.title) + "</h2>\n";
        if (!c.motion.empty()) body += "<p>" + HtmlEscape(c.motion) + "</p>\n";
        for (const EffectRange &r : c.ranges) {
            std::string span = r.first == r.last ? std::to_string(r.first)
                                                 : std::to_string(r.first) + "&ndash;" + std::to_string(r.last);
            body += "<h3>" + span + " " + HtmlEscape(r.name) +
                    (r.parametric ? " <span class=\"off\">(a sample of the family)</span>" : "") + "</h3>\n<div class=\"grid\">\n";
            for (int32_t code : ShowcaseCodes(r)) {
                std::string caption = "<figcaption><b>" + std::to_string(code) + "</b> " +
                                      HtmlEscape(DescribeCode(code)) + "</figcaption>";
                if (code == EFX_CODE_NOTHING) {
                    body += "<figure class=\"off\">" + caption + "</figure>\n";
                    continue;
                }
                std::string name = "thumbs/" + std::to_string(code) + ".webp";
                std::unique_ptr<FrameSink> sink = MakeWebpSink(dir + "/" + name, quality);
                sink->Begin(width, height);
                AddShowcase(*sink, day, night, code, style);
                sink->Finish();
                bar.Update(static_cast<double>(++done) / static_cast<double>(todo));
                body += "<figure><img class=\"thumb\" src=\"" + name + "\" width=\"" + std::to_string(width) +
                        "\" height=\"" + std::to_string(height) + "\" alt=\"effect " + std::to_string(code) + "\">" +
                        caption + "</figure>\n";
            }
            body += "</div>\n";
        }
        body += "</section>\n";
    }
    std::string webLink;
    if (std::optional<std::string> web = options.text("web-page"))
        webLink = "<p><a href=\"" + HtmlEscape(*web) + "\">Play every transition in the browser</a></p>\n";
    std::string html = "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\"><title>zefx gallery</title>\n"
                       "<style>body{font-family:sans-serif;margin:1.5em;background:#f4f4f8;color:#223}"
                       ".grid{display:flex;flex-wrap:wrap;gap:12px}figure{margin:0;width:" +
                       std::to_string(std::max(width, 120)) +
                       "px;font-size:12px}figure img{display:block;border:1px solid #99a}"
                       ".off{color:#889}#status{color:#556}</style></head><body>\n"
                       "<h1>zefx gallery</h1>\n<p id=\"status\"></p>\n" +
                       webLink + body + kLoadScript + "</body></html>\n";
    std::string page = dir + "/index.html";
    WriteTextFile(page, html);
    std::printf("%s\n", page.c_str());
    return kExitOk;
}

}  // namespace zefx::cli
