// Every tests/scripts/NAME.script runs through the real program; its transcript must equal
// NAME.expected line for line.

#include "tools/ScriptedRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;

std::string slurp(const fs::path& p)
{
    // Binary mode keeps line endings as stored, so a stray carriage return counts as a difference.
    // A file that cannot be opened comes back as an empty string, not as an error.
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::vector<std::string> scriptNames()
{
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(NW_SCRIPTS_DIR))
        if (e.path().extension() == ".script")
            names.push_back(e.path().stem().string());
    // The directory is iterated in no specified order; sorting keeps the order of the tests
    // stable.
    std::sort(names.begin(), names.end());
    return names;
}

class Script : public testing::TestWithParam<std::string> {};

TEST_P(Script, TranscriptMatches)
{
    const fs::path dir(NW_SCRIPTS_DIR);
    const std::string script = slurp(dir / (GetParam() + ".script"));
    const fs::path expected = dir / (GetParam() + ".expected");
    // Without this check a missing file would be read as empty text and look like a wrong
    // transcript.
    ASSERT_TRUE(fs::exists(expected)) << expected;
    EXPECT_EQ(nw::transcript(script), slurp(expected));
}

INSTANTIATE_TEST_SUITE_P(Roads, Script, testing::ValuesIn(scriptNames()), [](const auto& info) {
    std::string n = info.param;
    // gtest takes only letters, digits and underscores here, and names must be unique: "a-b" and
    // "a_b" would clash.
    for (char& c : n)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return n;
});

}  // namespace
