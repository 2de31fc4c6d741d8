#include "tools/roads/Map.h"

#include "screens/Windows.h"
#include "tools/roads/Atlas.h"
#include "tools/roads/Describe.h"
#include "tools/roads/Words.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <map>
#include <optional>
#include <sstream>

namespace nw::roads {

namespace {

// A window's colour, lightened for paper so that black text stands out on it.
std::string paperColour(ui::Rgb rgb)
{
    char buf[8];
    const auto light = [&](int shift) { return 0xFF - (0xFF - ((rgb >> shift) & 0xFF)) * 3 / 10; };
    std::snprintf(buf, sizeof buf, "#%02X%02X%02X", light(16), light(8), light(0));
    return buf;
}

// The colour of the verdict's band.
std::string verdictColour(int window)
{
    const ui::WindowDef& def = *allWindows()[static_cast<std::size_t>(window)];
    ui::Rgb rgb = def.backColor;
    for (const ui::ControlDef& c : def.controls)
        if (c.kind == ui::ControlKind::Shape && c.backColor) {
            rgb = *c.backColor;
            break;
        }
    return paperColour(rgb);
}

std::string questionColour() { return paperColour(allWindows()[win::frmCategory]->backColor); }

// A name as the map reads it: the ways a graft chimaera is examined in short.
std::string mapName(const Atlas& atlas, int c)
{
    if (c == categoryOrder(0))
        return atlas.categoryNames.at(6) + " as an epithet";
    if (c == kIntergeneric)
        return atlas.categoryNames.at(6) + " as an intergeneric name";
    return atlas.categoryNames.at(c);
}

// How conditions read on the map.
Readers mapReaders(const Atlas& atlas)
{
    return {
        [&atlas] {
            return Dimension{[&atlas](const std::vector<int>& v) {
                std::vector<std::string> w;
                for (int c : v)
                    w.push_back(mapName(atlas, c));
                return wordList(w);
            }};
        },
        [&atlas] { return atlas.periodDim(); },
        [&atlas](int window) {
            return Dimension{[&atlas, window](const std::vector<int>& v) {
                std::vector<std::string> w;
                for (int a : v)
                    w.push_back(a < 0 ? "not asked " + question(window)
                                      : atlas.e.answers.at(window)[static_cast<std::size_t>(a)]);
                return wordList(w);
            }};
        },
    };
}

// Breaks a text at spaces into lines of about `width` characters.
std::string wrap(const std::string& text, std::size_t width, const std::string& newline)
{
    std::string out, line;
    std::size_t pos = 0;
    while (pos <= text.size()) {
        std::size_t sp = text.find(' ', pos);
        if (sp == std::string::npos)
            sp = text.size();
        const std::string word = text.substr(pos, sp - pos);
        if (!line.empty() && line.size() + 1 + word.size() > width) {
            out += line + newline;
            line.clear();
        }
        line += (line.empty() ? "" : " ") + word;
        pos = sp + 1;
    }
    return out + line;
}

std::string dotText(const std::string& s)
{
    std::string out;
    for (char c : s) {
        if (c == '"' || c == '\\')
            out += '\\';
        out += c;
    }
    return out;
}

std::string htmlText(const std::string& s)
{
    std::string out;
    for (char c : s)
        out += c == '&' ? "&amp;" : c == '<' ? "&lt;" : c == '>' ? "&gt;" : std::string(1, c);
    return out;
}

// A text broken at spaces into lines of about `width` characters, for a table cell.
std::string htmlLines(const std::string& text, std::size_t width)
{
    const std::string lines = wrap(text, width, "\n");
    std::string out;
    std::size_t at = 0;
    for (std::size_t nl = lines.find('\n'); nl != std::string::npos; nl = lines.find('\n', at)) {
        out += htmlText(lines.substr(at, nl - at)) + "<br/>";
        at = nl + 1;
    }
    return out + htmlText(lines.substr(at));
}

// A question's short form, and the words some category sees instead.
std::string nodeQuestion(const Atlas& atlas, int window)
{
    std::string text = question(window);
    for (const auto& [category, words] : otherShortQuestions(window))
        text += " (" + atlas.categoryNames.at(categoryOrder(category)) + ": " + std::string(words) +
                ")";
    return text;
}

// How much room a text has inside its cell, in points, on each side: a browser may draw the
// face a little wider than Graphviz measured it.
constexpr const char* kCellPadding = "2";

// A box's name in the graph: its question, which a browser shows over it.
std::string nodeId(const Atlas& atlas, int window)
{
    return "\"" + dotText(nodeQuestion(atlas, window)) + "\"";
}

// The title of the map, and what its colours and frames mean.
std::string legend()
{
    const auto cell = [](const std::string& colour, const std::string& text) {
        return "<td bgcolor=\"" + colour + "\" cellpadding=\"" + kCellPadding + "\">" + text +
               "</td>";
    };
    return "<table border=\"0\" cellspacing=\"4\" cellpadding=\"0\">"
           "<tr><td colspan=\"6\"><font point-size=\"20\">Namewise: every road from New name to a "
           "verdict</font></td></tr><tr>" +
           cell(questionColour(), "A question, with the<br/>answers that end there") +
           cell(verdictColour(win::frmAccepted), "Accepted") +
           cell(verdictColour(win::frmEstablished),
                "Established, another<br/>name has precedence") +
           cell(verdictColour(win::frmUnestablished), "Unestablished, with<br/>its article") +
           cell("#EEEEEE", "Questions only one<br/>category meets") +
           "<td>An arrow: the answers that go on,<br/>and the names, periods or<br/>earlier "
           "answers that take it</td></tr></table>";
}

std::string conditionWords(const Arrow& a)
{
    return a.condition == kOtherwise ? a.condition : "if " + a.condition;
}

}  // namespace

Findings check(const Enumeration& e)
{
    Findings v{e.faults, {}};
    // The windows a user sees on a road: the opening window, its questions and the verdict.
    std::size_t fewest = 0, most = 0;
    std::set<std::string> shown;
    for (const Road& r : e.roads) {
        const std::size_t seen = r.visits.size() + 2;
        fewest = fewest == 0 ? seen : std::min(fewest, seen);
        most = std::max(most, seen);
        if (!r.article.empty())
            shown.insert(r.article);
        for (const Visit& visit : r.visits) {
            if (visit.question.empty()) {
                v.faults.push_back("a road shows " + nameOf(visit.window) + " with no question");
                break;
            }
            for (const auto& [control, value] : visit.greyed)
                if (!greyedReason(visit.window, control)) {
                    v.faults.push_back(nameOf(visit.window) + " greys " + control +
                                       " with no reason given");
                    break;
                }
        }
    }
    std::size_t questions = 0, questionsShown = 0, verdicts = 0, verdictsShown = 0;
    for (int w = 0; w < win::Count; ++w) {
        const bool seen = e.shown.contains(w);
        if (isQuestion(w)) {
            ++questions;
            questionsShown += seen;
            if (!seen)
                v.faults.push_back("no road asks " + nameOf(w));
            else if (!shortQuestion(w, -1))
                v.faults.push_back("no short form of the question of " + nameOf(w));
            for (std::string_view c : questionControls(w)) {
                const auto& controls = allWindows()[static_cast<std::size_t>(w)]->controls;
                if (std::none_of(controls.begin(), controls.end(),
                                 [&](const ui::ControlDef& d) { return d.name == c; }))
                    v.faults.push_back(nameOf(w) + " has no control " + std::string(c));
            }
        } else if (isVerdict(w)) {
            ++verdicts;
            verdictsShown += seen;
            if (!seen)
                v.faults.push_back("no road ends on " + nameOf(w));
        } else if (seen && w != win::frmCultSplash) {
            v.faults.push_back("a road opens " + nameOf(w));
        }
    }
    std::size_t articlesShown = 0;
    for (const std::string& a : e.stored) {
        if (shown.contains(a))
            ++articlesShown;
        else
            v.faults.push_back("the article reference \"" + a + "\" is stored but never shown");
    }
    if (e.roads.empty())
        v.faults.push_back("no road");
    v.figures = std::to_string(e.roads.size()) + " roads, each ending in a verdict; a user sees " +
                std::to_string(fewest) + " to " + std::to_string(most) +
                " windows on one, the opening window and the verdict included; " +
                std::to_string(questionsShown) + " of " + std::to_string(questions) +
                " question windows and " + std::to_string(verdictsShown) + " of " +
                std::to_string(verdicts) + " verdicts reached; " + std::to_string(articlesShown) +
                " of " + std::to_string(e.stored.size()) + " article references shown";
    return v;
}

std::string graph(const Enumeration& e)
{
    const Atlas atlas(e);
    const std::vector<Arrow> all = arrows(atlas, mapReaders(atlas));
    const std::string font = "DejaVu Sans";

    // The map stands in two columns: the questions up to the gate, the question every road
    // that goes on to the last question passes, and from the gate on. Roads into the gate end
    // in a connector at the foot of the first column.
    std::map<int, std::size_t> depth;
    std::size_t deepest = 0;
    for (const Road& r : e.roads)
        for (std::size_t i = 0; i < r.visits.size(); ++i) {
            depth[r.visits[i].window] = std::max(depth[r.visits[i].window], i);
            deepest = std::max(deepest, i);
        }
    const int last = windowsInOrder(e, {}).back();
    int gate = -1;
    for (const auto& [window, d] : depth) {
        const int w = window;  // a lambda of clang 14 cannot capture a structured binding
        const bool everyRoad = std::all_of(e.roads.begin(), e.roads.end(), [&](const Road& r) {
            const auto on = [&](int x) {
                return std::any_of(r.visits.begin(), r.visits.end(),
                                   [&](const Visit& v) { return v.window == x; });
            };
            return !on(last) || on(w);
        });
        const auto off = [&](int x) {
            return std::abs(static_cast<long>(2 * depth[x]) - static_cast<long>(deepest));
        };
        if (everyRoad && d > 0 && (gate < 0 || off(w) < off(gate)))
            gate = w;
    }
    std::set<int> second;  // the windows of the second column
    for (const Road& r : e.roads) {
        bool past = false;
        for (const Visit& v : r.visits) {
            past = past || v.window == gate;
            if (past)
                second.insert(v.window);
        }
    }

    // Every question is a box with its answers under it: a verdict's answers in its colour,
    // the others each with the arrow that leaves from them.
    std::map<int, std::string> rows;
    std::vector<std::string> edges;
    bool connector = false;
    const std::string connectorText =
        "on to \\\"" + dotText(question(gate)) + "\\\"\\nat the top of the right-hand column";
    const std::string entryText = "from the foot of the left-hand column";
    const std::string connectorId = "\"" + connectorText + "\"";
    const std::string entryId = "\"" + entryText + "\"";
    for (const Arrow& a : all) {
        std::string text = arrowWords(a);
        if (!a.condition.empty())
            text += ", " + conditionWords(a);
        if (isVerdict(a.to.window)) {
            text += ": " + verdictWord(a.to.window);
            // The reference stays on one line.
            std::string article = articleWords(a.to.article);
            for (std::size_t sp = article.find(' '); sp != std::string::npos;
                 sp = article.find(' ', sp))
                article.replace(sp, 1, "\u00A0");
            if (!article.empty())
                text += ", " + article;
            rows[a.from] += "<tr><td bgcolor=\"" + verdictColour(a.to.window) + "\">" +
                            htmlLines(text, 40) + "</td></tr>";
            continue;
        }
        std::string to = nodeId(atlas, a.to.window);
        if (a.to.window == gate && !second.contains(a.from)) {
            to = connectorId;
            connector = true;
        }
        // A space either side of every line keeps the line of the arrow off the words.
        std::string label;
        const std::string lines = wrap(dotText(text), 26, "\n");
        for (std::size_t at = 0; at <= lines.size();) {
            std::size_t nl = lines.find('\n', at);
            if (nl == std::string::npos)
                nl = lines.size();
            label += (label.empty() ? "" : "\\n") + std::string("\u00A0") +
                     lines.substr(at, nl - at) + "\u00A0";
            at = nl + 1;
        }
        edges.push_back("  " + nodeId(atlas, a.from) + " -> " + to + " [label=\"" + label + "\"];");
    }

    // Windows only one category passes stand in a frame named after it.
    std::map<int, std::set<int>> users;
    for (const Road& r : e.roads)
        for (const Visit& v : r.visits)
            users[v.window].insert(atlas.roadCategory(r));
    std::map<int, std::vector<int>> clusters;
    std::string g;
    g += "digraph roads {\n";
    g += "  graph [fontname=\"" + font +
         "\", fontsize=8.5, labelloc=t, rankdir=TB, nodesep=0.1, ranksep=0.06, margin=0.1, "
         "label=<" +
         legend() + ">];\n";
    g += "  node [fontname=\"" + font +
         "\", fontsize=8, shape=box, style=\"rounded,filled\", fillcolor=\"" + questionColour() +
         "\", margin=\"0.07,0.03\"];\n";
    g += "  edge [fontname=\"" + font + "\", fontsize=8, arrowsize=0.6];\n";
    std::vector<int> windows;
    for (const Arrow& a : all)
        if (std::find(windows.begin(), windows.end(), a.from) == windows.end())
            windows.push_back(a.from);
    std::vector<std::string> loose;
    std::vector<int> clusterOrder;
    for (int w : windows) {
        const std::string box =
            nodeId(atlas, w) + " [label=<<table border=\"0\" cellspacing=\"0\" cellpadding=\"" +
            kCellPadding + "\"><tr><td><font point-size=\"9\">" +
            htmlLines(nodeQuestion(atlas, w), 30) + "</font></td></tr>" + rows[w] + "</table>>];";
        const std::set<int>& u = users[w];
        if (u.size() == 1 && u.size() < atlas.categories.size()) {
            if (!clusters.contains(*u.begin()))
                clusterOrder.push_back(*u.begin());
            clusters[*u.begin()].push_back(static_cast<int>(loose.size()));
        }
        loose.push_back(box);
    }
    std::set<std::size_t> framed;
    for (std::size_t i = 0; i < clusterOrder.size(); ++i) {
        g += "  subgraph cluster_" + std::to_string(i) + " {\n";
        g += "    label=\"" + dotText(atlas.categories[static_cast<std::size_t>(clusterOrder[i])]) +
             "\"; labeljust=l; fontsize=13; style=\"rounded,filled\"; fillcolor=\"#EEEEEE\"; "
             "color=\"#EEEEEE\";\n";
        for (int k : clusters[clusterOrder[i]]) {
            g += "    " + loose[static_cast<std::size_t>(k)] + "\n";
            framed.insert(static_cast<std::size_t>(k));
        }
        g += "  }\n";
    }
    for (std::size_t k = 0; k < loose.size(); ++k)
        if (!framed.contains(k))
            g += "  " + loose[k] + "\n";
    if (connector) {
        g += "  " + connectorId + " [label=" + connectorId +
             ", style=\"filled,dashed\", fillcolor=\"#FFFFFF\"];\n";
        g += "  " + entryId + " [label=" + entryId +
             ", style=\"filled,dashed\", fillcolor=\"#FFFFFF\"];\n";
        g += "  " + entryId + " -> " + nodeId(atlas, gate) + ":n;\n";
    }
    for (const std::string& edge : edges)
        g += edge + "\n";
    g += "}\n";
    return g;
}

namespace {

std::string number(double v)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", v);
    return buf;
}

// A scale or a shift, to the thousandth of a point across the sheet.
std::string fine(double v)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.5f", v);
    return buf;
}

// One sheet of paper: the drawing scaled by `scale`, moved by `dx`, `dy` and cut to the
// printable part of the sheet.
struct Sheet {
    Paper paper;
    double scale, dx, dy;
    // The part of the sheet that shows the drawing: left, bottom, width, height.
    double clip[4];
};

// The one page of the PDF drawn on each sheet in turn; the objects are numbered again in the
// table that finds them.
std::string onSheets(const std::string& pdf, const std::vector<Sheet>& sheets, std::string& error)
{
    const std::string pageKey = "<< /Type /Page ";
    const std::size_t page = pdf.find(pageKey);
    const std::size_t pageEnd = pdf.find("endobj", page);
    const std::size_t media = pdf.find("/MediaBox [", page);
    const std::size_t mediaEnd = pdf.find(']', media);
    const std::size_t contents = pdf.find("/Contents ", page);
    const std::size_t contentsEnd = pdf.find(" R", contents);
    const std::string kids = "/Kids [ ";
    const std::size_t kidsAt = pdf.find(kids);
    const std::size_t kidsEnd = pdf.find(']', kidsAt);
    const std::size_t count = pdf.find("/Count 1", kidsAt);
    const std::size_t xref = pdf.rfind("\nxref\n");
    const std::size_t trailer = pdf.find("trailer\n", xref);
    const std::size_t size = pdf.find("/Size ", trailer);
    if (page == std::string::npos || pageEnd == std::string::npos || media > pageEnd ||
        contents > pageEnd || kidsAt == std::string::npos || count == std::string::npos ||
        xref == std::string::npos || trailer == std::string::npos || size == std::string::npos ||
        pdf.find(pageKey, page + 1) != std::string::npos) {
        error = "the PDF is not one page as Graphviz draws it";
        return {};
    }
    std::size_t pageStart = pdf.rfind(" 0 obj", page);
    std::size_t numberStart = pageStart;
    while (numberStart > 0 && pdf[numberStart - 1] >= '0' && pdf[numberStart - 1] <= '9')
        --numberStart;
    const std::string content = pdf.substr(contents + 10, contentsEnd + 2 - contents - 10);
    int next = std::stoi(pdf.substr(size + 6));

    // Each sheet: a page, and the two short streams that place the drawing on it.
    std::string kidList, more;
    const auto stream = [&](const std::string& text) {
        const int n = next++;
        more += std::to_string(n) + " 0 obj\n<< /Length " + std::to_string(text.size()) +
                " >>\nstream\n" + text + "\nendstream\nendobj\n";
        return n;
    };
    const std::string head = pdf.substr(page, media - page);
    const std::string middle = pdf.substr(mediaEnd + 1, contents - mediaEnd - 1);
    const std::string tail = pdf.substr(contentsEnd + 2, pageEnd - contentsEnd - 2);
    std::string firstPage;
    for (std::size_t i = 0; i < sheets.size(); ++i) {
        const Sheet& sh = sheets[i];
        const int before =
            stream("q " + number(sh.clip[0]) + " " + number(sh.clip[1]) + " " + number(sh.clip[2]) +
                   " " + number(sh.clip[3]) + " re W n " + fine(sh.scale) + " 0 0 " +
                   fine(sh.scale) + " " + fine(sh.dx) + " " + fine(sh.dy) + " cm");
        const int after = stream("Q");
        const std::string dict = head + "/MediaBox [ 0 0 " + number(sh.paper.width) + " " +
                                 number(sh.paper.height) + " ]" + middle + "/Contents [ " +
                                 std::to_string(before) + " 0 R " + content + " " +
                                 std::to_string(after) + " 0 R ]" + tail;
        if (i == 0) {
            firstPage = dict;
            kidList = pdf.substr(numberStart, pageStart - numberStart) + " 0 R";
        } else {
            const int n = next++;
            more += std::to_string(n) + " 0 obj\n" + dict + "endobj\n";
            kidList += " " + std::to_string(n) + " 0 R";
        }
    }
    // The page, the list of pages and their count, wherever they stand, then the new objects.
    struct Edit {
        std::size_t at, length;
        std::string text;
    };
    std::vector<Edit> edits = {
        {page, pageEnd - page, firstPage},
        {kidsAt + kids.size(), kidsEnd - kidsAt - kids.size(), kidList + " "},
        {count, 8, "/Count " + std::to_string(sheets.size())},
    };
    std::sort(edits.begin(), edits.end(), [](const Edit& a, const Edit& b) { return a.at > b.at; });
    std::string body = pdf.substr(0, xref + 1);
    for (const Edit& e : edits)
        body.replace(e.at, e.length, e.text);
    body += more;
    // The table of where each object starts.
    std::map<int, std::size_t> offsets;
    for (std::size_t at = 0; (at = body.find(" 0 obj\n", at)) != std::string::npos; ++at) {
        std::size_t start = at;
        while (start > 0 && body[start - 1] >= '0' && body[start - 1] <= '9')
            --start;
        if (start == at || (start > 0 && body[start - 1] != '\n'))
            continue;
        offsets[std::stoi(body.substr(start, at - start))] = start;
    }
    const int objects = offsets.empty() ? 1 : offsets.rbegin()->first + 1;
    std::string table = "xref\n0 " + std::to_string(objects) + "\n0000000000 65535 f \n";
    for (int n = 1; n < objects; ++n) {
        char line[32];
        const auto o = offsets.find(n);
        if (o == offsets.end())
            std::snprintf(line, sizeof line, "0000000000 65535 f \n");
        else
            std::snprintf(line, sizeof line, "%010zu 00000 n \n", o->second);
        table += line;
    }
    std::string rest = pdf.substr(trailer);
    const std::size_t sizeAt = rest.find("/Size ");
    const std::size_t sizeEnd = rest.find_first_not_of("0123456789", sizeAt + 6);
    rest = rest.substr(0, sizeAt) + "/Size " + std::to_string(objects) + rest.substr(sizeEnd);
    const std::size_t startxref = rest.find("startxref\n");
    if (startxref == std::string::npos) {
        error = "the PDF has no startxref";
        return {};
    }
    return body + table + rest.substr(0, startxref) + "startxref\n" + std::to_string(body.size()) +
           "\n%%EOF\n";
}

// The size of the drawing, from the one page Graphviz gave it.
bool drawingSize(const std::string& pdf, double& w, double& h, std::string& error)
{
    const std::size_t media = pdf.find("/MediaBox [");
    double l = 0, b = 0;
    if (media == std::string::npos ||
        std::sscanf(pdf.c_str() + media, "/MediaBox [ %lf %lf %lf %lf", &l, &b, &w, &h) != 4 ||
        l != 0 || b != 0 || w <= 0 || h <= 0) {
        error = "the PDF has no page size";
        return false;
    }
    return true;
}

// The scale that fits a drawing into the printable part of a sheet, at most full size; 0,
// with `error` set, when its smallest type would come out smaller than kSmallestType.
double fit(double w, double h, const Paper& paper, const char* sheet, std::string& error)
{
    const double scale = std::min(
        {1.0, (paper.width - 2 * kPrintMargin) / w, (paper.height - 2 * kPrintMargin) / h});
    if (scale * kMapType < kSmallestType) {
        error = "the map is too large for " + std::string(sheet) + ": its smallest type would be " +
                number(scale * kMapType) + " pt, less than " + number(kSmallestType) + " pt";
        return 0;
    }
    return scale;
}

}  // namespace

std::string onA3(const std::string& pdf, std::string& error)
{
    double w = 0, h = 0;
    if (!drawingSize(pdf, w, h, error))
        return {};
    const double s = fit(w, h, kA3, "A3", error);
    if (s == 0)
        return {};
    const double m = kPrintMargin;
    return onSheets(pdf,
                    {{kA3,
                      s,
                      (kA3.width - s * w) / 2,
                      (kA3.height - s * h) / 2,
                      {m, m, kA3.width - 2 * m, kA3.height - 2 * m}}},
                    error);
}

std::optional<double> cutHeight(const std::string& svg)
{
    // Graphviz draws the SVG and the PDF from one layout: a point of the layout stands
    // `below` points below the top of the page, where the SVG moves its drawing down.
    const std::string move = "class=\"graph\" transform=\"scale(1 1) rotate(0) translate(";
    const std::size_t at = svg.find(move);
    const std::size_t size = svg.find("height=\"");
    if (at == std::string::npos || size == std::string::npos)
        return std::nullopt;
    double x = 0, below = 0;
    const double height = std::atof(svg.c_str() + size + 8);
    if (std::sscanf(svg.c_str() + at + move.size(), "%lf %lf", &x, &below) != 2 || height <= 0)
        return std::nullopt;

    // What is taken, from the top of the page down: every text and every box.
    std::vector<std::pair<double, double>> taken;
    bool shapes = false;  // in a box, not on an arrow or a frame
    std::istringstream lines(svg);
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("<g id=")) {
            // A category's grey frame may be cut; its name, like every text, may not.
            shapes = line.find("class=\"node\"") != std::string::npos;
        }
        if (line.starts_with("<text ")) {
            const std::size_t y = line.find(" y=\"");
            const std::size_t f = line.find("font-size=\"");
            if (y == std::string::npos || f == std::string::npos)
                continue;
            const double base = std::atof(line.c_str() + y + 4) + below;
            const double type = std::atof(line.c_str() + f + 11);
            taken.emplace_back(base - type, base + type / 3);
        } else if (shapes && (line.starts_with("<path ") || line.starts_with("<polygon "))) {
            // The corners of a polygon, or the points of a path; not its dashes.
            const std::string key = line.starts_with("<path ") ? " d=\"" : " points=\"";
            const std::size_t from = line.find(key);
            if (from == std::string::npos)
                continue;
            const std::size_t start = from + key.size();
            const std::string points = line.substr(start, line.find('"', start) - start);
            double top = 1e9, foot = -1e9;
            for (std::size_t c = points.find(','); c != std::string::npos;
                 c = points.find(',', c + 1)) {
                const double y = std::atof(points.c_str() + c + 1) + below;
                top = std::min(top, y);
                foot = std::max(foot, y);
            }
            if (top <= foot)
                taken.emplace_back(top, foot);
        }
    }
    std::sort(taken.begin(), taken.end());
    // The widest free band nearest the middle, by how far its middle lies from the page's.
    // Only between two things taken: not above the first.
    std::optional<double> best;
    double reach = taken.empty() ? 0 : taken.front().first;
    for (const auto& [top, foot] : taken) {
        if (top - reach >= kCutBand) {
            const double middle = (reach + top) / 2;
            if (!best || std::abs(middle - height / 2) < std::abs(*best - height / 2))
                best = middle;
        }
        reach = std::max(reach, foot);
    }
    if (!best)
        return std::nullopt;
    return height - *best;
}

std::string onA4(const std::string& pdf, const std::string& svg, std::string& error)
{
    double w = 0, h = 0;
    if (!drawingSize(pdf, w, h, error))
        return {};
    const std::optional<double> cut = cutHeight(svg);
    if (!cut) {
        error = "the map has no band free of boxes and text to be cut in two along";
        return {};
    }
    // The part above the cut on the first sheet, its top at the top margin; the part below on
    // the second, the cut at its top margin; each sheet shows its part only.
    const double s = fit(w, std::max(h - *cut, *cut), kA4Landscape, "two sheets of A4", error);
    if (s == 0)
        return {};
    const Paper& p = kA4Landscape;
    const double m = kPrintMargin;
    const double dx = (p.width - s * w) / 2;
    const double top = p.height - m - s * h;
    const double edge = top + s * *cut;  // where the cut stands on the first sheet
    return onSheets(
        pdf,
        {{p, s, dx, top, {m, edge, p.width - 2 * m, p.height - m - edge}},
         {p, s, dx, p.height - m - s * *cut, {m, m, p.width - 2 * m, p.height - 2 * m}}},
        error);
}

std::string withoutCreationDate(std::string pdf)
{
    const std::string key = "/CreationDate (";
    for (std::size_t at = pdf.find(key); at != std::string::npos; at = pdf.find(key, at)) {
        const std::size_t close = pdf.find(')', at);
        if (close == std::string::npos)
            break;
        std::fill(pdf.begin() + static_cast<std::ptrdiff_t>(at),
                  pdf.begin() + static_cast<std::ptrdiff_t>(close) + 1, ' ');
        at = close;
    }
    return pdf;
}

}  // namespace nw::roads
