// The labels that are filled with a colour, and the colour of each, as the windows store them:
// every other label is transparent. A label turned white, or another colour, or transparent,
// would still be drawn as its definition says, so only a list of the stored colours shows it.

#include "screens/Windows.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>

namespace nw {
namespace {

constexpr ui::Rgb kWhite = 0xFFFFFF;
constexpr ui::Rgb kCyan = 0x00FFFF;

// window, label -> background colour
// clang-format off
const std::map<std::pair<std::string, std::string>, ui::Rgb> kOpaque = {
    {{"frmCategory", "lblGrex"}, kCyan},
    {{"frmStartDate", "Label1"}, kWhite},
    {{"frmStartDate", "lblInfo"}, kWhite},
    {{"frmChimSameGen", "lblQuery"}, kWhite},
    {{"frmIntergen", "lblInfo"}, kWhite},
    {{"frmChimHomo", "Label1"}, kWhite},
    {{"frmBotCorrect", "Label2"}, kWhite},
    {{"frmLatin", "lblInfo"}, kWhite},
    {{"frmBotName", "lblInfo"}, kWhite},
    {{"frmBotName1", "lblInfo"}, kWhite},
    {{"frmLongName", "lblInfo2"}, kWhite},
    {{"frmOwnGenus", "lblInfo"}, kWhite},
    {{"frmPub", "lblNote3"}, kWhite},
    {{"frmDescription", "lblQuery2"}, kWhite},
    {{"frmDescription", "lblQuery1"}, kWhite},
    {{"frmPriority", "lblQuery1"}, kWhite},
    {{"frmAccepted", "lblInfo1"}, kWhite},
    {{"frmEstablished", "lblTitle"}, kWhite},
    {{"frmUnestablished", "lblTitle"}, kWhite},
    {{"frmUnestablished", "lblTradeDes"}, kWhite},
};
// clang-format on

std::string hex(ui::Rgb c)
{
    char s[8];
    std::snprintf(s, sizeof s, "#%06X", c);
    return s;
}

TEST(OpaqueLabels, AreTheStoredOnesInTheirStoredColours)
{
    std::map<std::pair<std::string, std::string>, ui::Rgb> found;
    for (const ui::WindowDef* w : allWindows())
        for (const ui::ControlDef& c : w->controls) {
            if (c.kind != ui::ControlKind::Label || c.backStyle == 0)
                continue;
            const std::pair<std::string, std::string> key{std::string(w->name),
                                                          std::string(c.name)};
            ASSERT_TRUE(c.backColor.has_value())
                << key.first << "." << key.second << " is opaque without a colour of its own";
            found[key] = *c.backColor;
        }
    for (const auto& [key, colour] : kOpaque) {
        const auto it = found.find(key);
        if (it == found.end())
            ADD_FAILURE() << key.first << "." << key.second << " is not opaque";
        else
            EXPECT_EQ(hex(it->second), hex(colour)) << key.first << "." << key.second;
    }
    for (const auto& [key, colour] : found)
        EXPECT_TRUE(kOpaque.contains(key)) << key.first << "." << key.second << " is opaque ("
                                           << hex(colour) << "), where it is stored transparent";
}

}  // namespace
}  // namespace nw
