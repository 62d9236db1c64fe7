// Writes the manual page zefx.1 from the command's own help texts, so the page never drifts
// from --help: zefx_manpage ZEFX OUT runs ZEFX --version, --help and each command's --help.
//
// The help texts follow a few layouts, each turned into its man page form: "usage: ..." lines
// make the synopsis, "  -x, --opt VALUE   what it does" lines (and "TERM   what it is" at
// the margin) become tagged paragraphs with their indented continuation lines, a line
// ending in ':' at the margin starts a subsection, anything else is running text.
#include <cctype>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string Run(const std::string &command) {
    std::string out;
    FILE *pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return out;
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
    if (pclose(pipe) != 0) throw std::runtime_error("'" + command + "' failed");
    return out;
}

std::vector<std::string> Lines(const std::string &text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Text made safe for roff: backslashes doubled into \e, a leading control character guarded.
std::string Escape(const std::string &text) {
    std::string out;
    for (char c : text) {
        if (c == '\\') {
            out += "\\e";
        } else {
            out += c;
        }
    }
    if (!out.empty() && (out[0] == '.' || out[0] == '\'')) out = "\\&" + out;
    return out;
}

// Option names and command lines: dashes are minus signs, so they can be copied and searched.
std::string Literal(const std::string &text) {
    std::string out;
    for (char c : Escape(text)) {
        if (c == '-') {
            out += "\\-";
        } else {
            out += c;
        }
    }
    return out;
}

std::string Trim(const std::string &s) {
    size_t a = s.find_first_not_of(' '), b = s.find_last_not_of(' ');
    return a == std::string::npos ? "" : s.substr(a, b - a + 1);
}

size_t Indent(const std::string &s) {
    size_t a = s.find_first_not_of(' ');
    return a == std::string::npos ? s.size() : a;
}

// The body of one help text, its usage lines taken out into `synopsis`.
std::string Body(const std::string &help, std::vector<std::string> &synopsis) {
    static const std::regex tagged(R"(^( {0,4})(\S.*?\S|\S)   +(\S.*)$)");
    std::ostringstream roff;
    std::vector<std::string> lines = Lines(help);
    bool inTag = false, paragraphOpen = false;
    size_t tagIndent = 0;
    for (size_t i = 0; i < lines.size(); i++) {
        const std::string &line = lines[i];
        if (line.rfind("usage: ", 0) == 0) {
            synopsis.push_back(line.substr(7));
            continue;
        }
        if (Trim(line).empty()) {
            inTag = false;
            paragraphOpen = false;
            continue;
        }
        std::smatch m;
        if (inTag && Indent(line) > tagIndent + 4) {
            roff << Escape(Trim(line)) << "\n";
            continue;
        }
        if (Indent(line) == 0 && line.back() == ':' && line.find("   ") == std::string::npos) {
            roff << ".SS " << Escape(line.substr(0, line.size() - 1)) << "\n";
            inTag = false;
            paragraphOpen = false;
            continue;
        }
        if (std::regex_match(line, m, tagged)) {
            roff << ".TP\n\\fB" << Literal(m[2].str()) << "\\fR\n" << Escape(m[3].str()) << "\n";
            inTag = true;
            tagIndent = m[1].length();
            paragraphOpen = false;
            continue;
        }
        if (!paragraphOpen) roff << ".PP\n";
        roff << Escape(Trim(line)) << "\n";
        paragraphOpen = true;
        inTag = false;
    }
    return roff.str();
}

}  // namespace

int main(int argc, char **argv) {
    if (argc != 3) {
        std::cerr << "usage: zefx_manpage ZEFX OUT\n";
        return 2;
    }
    const std::string zefx = std::string("'") + argv[1] + "'";
    try {
        std::string version = Trim(Lines(Run(zefx + " --version")).at(0));
        std::vector<std::string> synopsis;
        std::string overview = Body(Run(zefx + " --help"), synopsis);
        std::ostringstream commands;
        std::vector<std::string> commandSynopsis;
        for (const char *command : {"render", "list", "demo", "gallery"}) {
            std::vector<std::string> usage;
            std::string body = Body(Run(zefx + " " + command + " --help"), usage);
            std::string title = command;
            for (char &c : title) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            commands << ".SH \"ZEFX " << title << "\"\n";
            for (const std::string &u : usage) commands << ".B " << Literal(u) << "\n.br\n";
            commands << body;
            commandSynopsis.insert(commandSynopsis.end(), usage.begin(), usage.end());
        }
        std::ostringstream page;
        page << ".\\\" Made by zefx_manpage from the help texts of " << Escape(version) << "; edit those, not this.\n"
             << ".TH ZEFX 1 \"\" \"" << Escape(version) << "\" \"User Commands\"\n"
             << ".SH NAME\nzefx \\- animated transitions between two pictures, rendered to WebP, GIF, PNG or raw "
                "video\n"
             << ".SH SYNOPSIS\n";
        for (const std::string &u : commandSynopsis) page << ".B " << Literal(u) << "\n.br\n";
        page << ".B zefx \\-\\-help | \\-\\-version\n"
             << ".SH DESCRIPTION\n" << overview << commands.str()
             << ".SH \"SEE ALSO\"\n.BR ffmpeg (1),\n.BR cwebp (1)\n";
        // Written beside its place and renamed, so a failed run leaves no half page.
        std::string temporary = std::string(argv[2]) + ".tmp";
        {
            std::ofstream out(temporary, std::ios::binary);
            out << page.str();
            if (!out.flush()) throw std::runtime_error("cannot write " + temporary);
        }
        if (std::rename(temporary.c_str(), argv[2]) != 0) throw std::runtime_error(std::string("cannot write ") + argv[2]);
    } catch (const std::exception &e) {
        std::cerr << "zefx_manpage: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
