// Every face the windows are drawn with comes from a package that the Debian package depends
// on (packaging/depends.txt): a face whose package were dropped there would be missing on a
// machine that installs only the package, and another face would stand in unseen.

#include "screens/Windows.h"
#include "ui/qt/Fonts.h"

#include <QRawFont>

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// The lines a shell command prints.
std::vector<std::string> linesOf(const std::string& command)
{
    // A line counts only once its newline has arrived; an empty result also stands for a command
    // that could not be started.
    std::vector<std::string> out;
    FILE* p = popen(command.c_str(), "r");
    if (!p)
        return out;
    std::string line;
    // The character is kept as an int so that EOF stays distinct from a byte of value 255.
    for (int c; (c = std::fgetc(p)) != EOF;)
        if (c == '\n') {
            out.push_back(line);
            line.clear();
        } else {
            line += static_cast<char>(c);
        }
    pclose(p);
    return out;
}

std::string quotedForShell(const std::string& s)
{
    std::string q = "'";
    // A single quote cannot be escaped inside single quotes, so it closes the string, adds an
    // escaped quote and reopens it: it's becomes 'it'\''s'.
    for (char c : s)
        q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

std::set<std::string> dependedOn()
{
    std::set<std::string> packages;
    std::ifstream in(NW_SOURCE_DIR "/packaging/depends.txt");
    // Lines are kept whole, so an entry matches only if it is the bare package name.
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] != '#')
            packages.insert(line);
    return packages;
}

TEST(FontPackages, EveryFaceDrawnComesFromAPackageTheDebianPackageDependsOn)
{
    nw::ui::qt::FontBook fonts;
    std::set<std::string> families;
    // Collects the family of the font actually loaded, not the one asked for, so a substitute
    // shows up under its own name.
    const auto add = [&](const std::optional<nw::ui::FontDef>& own,
                         const std::optional<nw::ui::FontDef>& window) {
        families.insert(
            QRawFont::fromFont(fonts.face(own, window).font).familyName().toStdString());
    };
    add(std::nullopt, std::nullopt);  // the default dialog font
    for (const nw::ui::WindowDef* w : nw::allWindows()) {
        add(std::nullopt, w->font);
        for (const nw::ui::ControlDef& c : w->controls)
            add(c.font, w->font);
    }
    ASSERT_GE(families.size(), 3u) << "a stand-in face is missing on this machine";

    const std::set<std::string> depends = dependedOn();
    // An unreadable list gives an empty set and stops the test here, before every face is
    // reported.
    ASSERT_FALSE(depends.empty());
    // Each family's files, then the packages of them all in one query.
    std::map<std::string, std::vector<std::string>> files;
    std::string all;
    for (const std::string& family : families)
        for (const std::string& file :
             linesOf("fc-list --format '%{file}\\n' " + quotedForShell(family))) {
            files[family].push_back(file);
            all += ' ';
            all += quotedForShell(file);
        }
    std::map<std::string, std::set<std::string>> owners;  // file -> packages
    // Files that no package owns only cause error messages, which are dropped; they get no entry
    // in owners.
    for (const std::string& line : linesOf("dpkg-query -S" + all + " 2>/dev/null")) {
        const std::size_t colon = line.find(": ");
        if (colon == std::string::npos)
            continue;
        for (std::size_t at = 0; at < colon;) {
            // For "a:amd64, b:amd64: /f" the colon is at 16, as the earlier ones have no space
            // after them. The first pass ends at 7 and stores a; the second finds no comma, ends
            // at 16 and stores b.
            const std::size_t comma = std::min(line.find(", ", at), colon);
            const std::string package = line.substr(at, comma - at);
            owners[line.substr(colon + 2)].insert(package.substr(0, package.find(':')));
            at = comma + 2;
        }
    }
    for (const std::string& family : families) {
        std::set<std::string> packages;
        // A file without an owner adds an empty set here, so it does not count against its family.
        for (const std::string& file : files[family])
            packages.insert(owners[file].begin(), owners[file].end());
        ASSERT_FALSE(packages.empty()) << "no package holds the face " << family;
        std::string names;
        bool held = false;
        for (const std::string& p : packages) {
            names += " " + p;
            // One listed package among the owners is enough.
            held = held || depends.contains(p);
        }
        EXPECT_TRUE(held) << family << " comes from" << names
                          << ", which packaging/depends.txt does not name";
    }
}

}  // namespace
