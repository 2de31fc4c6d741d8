// Plays every forward road through the program, checks that each ends in a verdict, and writes
// the guide to the roads (Markdown) and their map (a Graphviz graph).
//
//     namewise-roads [--md FILE] [--dot FILE]
//     namewise-roads --strip-pdf-date FILE
//     namewise-roads --a3 PDF OUT
//     namewise-roads --a4 PDF SVG OUT
//
// --a3 and --a4 put the one page of the map that Graphviz drew in PDF on one sheet of A3, or
// on two sheets of A4 cut where the SVG drawn from the same graph has room, in OUT.
// The last line printed gives the figures; the exit status is 0 when every check holds.

#include "tools/roads/Guide.h"
#include "tools/roads/Map.h"
#include "tools/roads/Roads.h"

#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

namespace {

bool write(const std::string& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary);
    out << text;
    out.close();
    if (!out) {
        std::cerr << "namewise-roads: cannot write " << path << "\n";
        return false;
    }
    return true;
}

int usage()
{
    std::cerr << "usage: namewise-roads [--md FILE] [--dot FILE]\n"
                 "       namewise-roads --strip-pdf-date FILE\n"
                 "       namewise-roads --a3 PDF OUT\n"
                 "       namewise-roads --a4 PDF SVG OUT\n";
    return 2;
}

}  // namespace

// Reads a whole file; false, with a message, when it cannot.
bool read(const std::string& path, std::string& text)
{
    std::ifstream in(path, std::ios::binary);
    text.assign(std::istreambuf_iterator<char>(in), {});
    if (!in.good() && !in.eof()) {
        std::cerr << "namewise-roads: cannot read " << path << "\n";
        return false;
    }
    return true;
}

int main(int argc, char** argv)
{
    const bool a3 = argc == 4 && std::string(argv[1]) == "--a3";
    const bool a4 = argc == 5 && std::string(argv[1]) == "--a4";
    if (a3 || a4) {
        std::string pdf, svg, error;
        if (!read(argv[2], pdf) || (a4 && !read(argv[3], svg)))
            return 1;
        const std::string out = a3 ? nw::roads::onA3(pdf, error) : nw::roads::onA4(pdf, svg, error);
        if (out.empty()) {
            std::cerr << "namewise-roads: " << error << "\n";
            return 1;
        }
        return write(argv[argc - 1], out) ? 0 : 1;
    }
    std::string md, dot;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (i + 1 >= argc)
            return usage();
        const std::string value = argv[++i];
        if (arg == "--md") {
            md = value;
        } else if (arg == "--dot") {
            dot = value;
        } else if (arg == "--strip-pdf-date" && argc == 3) {
            std::string pdf;
            if (!read(value, pdf))
                return 1;
            return write(value, nw::roads::withoutCreationDate(pdf)) ? 0 : 1;
        } else {
            return usage();
        }
    }

    const nw::roads::Enumeration e = nw::roads::enumerate();
    const nw::roads::Findings found = nw::roads::check(e);
    bool ok = found.faults.empty();
    if (!md.empty())
        ok = write(md, nw::roads::markdown(e)) && ok;
    if (!dot.empty())
        ok = write(dot, nw::roads::graph(e)) && ok;
    for (const std::string& f : found.faults)
        std::cout << "fault: " << f << "\n";
    std::cout << found.figures << ": " << (ok ? "pass" : "FAIL") << "\n";
    return ok ? 0 : 1;
}
