#pragma once

// Every forward road through the program, from New name to a verdict: the real flow and the
// real windows on the headless backend, each road played from a fresh start, every answer of
// every question window tried.

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace nw::roads {

// What the user does on one window: the commands, ending with the click, and how it reads.
struct Answer {
    std::vector<std::string> lines;
    std::string label;
    // The choices an answer that stands for several reads as one by one; empty for one.
    std::vector<std::string> parts;
};

// One question window on a road, with the flow state it was shown with and its answer.
struct Visit {
    int window = -1;
    std::int16_t intCategory = 0;
    std::int16_t intPubYear = 0;
    std::string answer;
    // The choices the answer stands for, where it stands for several; empty otherwise.
    std::vector<std::string> parts;
    // The question as the window showed it: its captions, with runs of spaces read as one.
    std::string question;
    // The option buttons and check boxes the window showed greyed, each with whether it was
    // ticked or selected.
    std::vector<std::pair<std::string, bool>> greyed;
};

struct Road {
    std::vector<Visit> visits;  // from the category question on
    int verdict = -1;
    std::string article;  // shown on the verdict; empty on one that shows none
};

struct Enumeration {
    std::vector<Road> roads;
    // Every article reference the flow state held on some road.
    std::set<std::string> stored;
    // Every answer of each question window, in the order they were first tried.
    std::map<int, std::vector<std::string>> answers;
    // Every window shown on some road, the opening window included.
    std::set<int> shown;
    // The most windows, verdict included, a road may show.
    std::size_t bound = 0;
    // What went wrong on the way; empty when every road ended in a verdict.
    std::vector<std::string> faults;
    // How many times the program was started.
    std::size_t plays = 0;
};

Enumeration enumerate();

// Window kinds, by their place in the registry.
bool isQuestion(int window);
bool isVerdict(int window);

}  // namespace nw::roads
