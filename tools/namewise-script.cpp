// Drives the whole program headless: commands on standard input, events on standard output.
// Exits 0 at End or at the end of input, and 1 with one line on standard error when the input
// cannot be read or the events cannot be written.

#include "tools/ScriptedRun.h"

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <iostream>

int main()
{
    std::ios::sync_with_stdio(false);
    nw::ui::LineReader reader([](char* buffer, std::size_t size) -> long {
        return static_cast<long>(::read(STDIN_FILENO, buffer, size));
    });
    int error = 0;
    switch (nw::runScripted([&reader] { return reader.next(); }, std::cout, &error)) {
    case nw::RunEnd::Finished:
        return 0;
    case nw::RunEnd::InputUnreadable:
        std::fprintf(stderr, "namewise-script: cannot read the input: %s\n", std::strerror(error));
        return 1;
    case nw::RunEnd::OutputLost:
        std::fprintf(stderr, "namewise-script: cannot write the events\n");
        return 1;
    }
    return 1;
}
