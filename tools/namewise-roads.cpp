// Plays every forward road through the program, checks that each ends in a verdict, and writes
// the guide to the roads (Markdown) and their map (a Graphviz graph).
//
//     namewise-roads [--md FILE] [--dot FILE]
//     namewise-roads --strip-pdf-date FILE
//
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
                 "       namewise-roads --strip-pdf-date FILE\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv)
{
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
            std::ifstream in(value, std::ios::binary);
            const std::string pdf{std::istreambuf_iterator<char>(in), {}};
            if (!in.good() && !in.eof()) {
                std::cerr << "namewise-roads: cannot read " << value << "\n";
                return 1;
            }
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
