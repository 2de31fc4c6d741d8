// Drives the whole program headless: commands on standard input, events on standard output.

#include "ui/scripted/ScriptedRun.h"

#include <iostream>

int main()
{
    std::ios::sync_with_stdio(false);
    nw::runScripted(
        []() -> std::optional<std::string> {
            std::string line;
            if (!std::getline(std::cin, line))
                return std::nullopt;
            return line;
        },
        std::cout);
    return 0;
}
