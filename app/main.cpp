// Namewise, on the scripted host: commands from the terminal, events to the terminal.

#include "ui/scripted/ScriptedRun.h"

#include <iostream>

int main()
{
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
