#pragma once

// Every window of the program: a handle for each, and its definition.

#include "ui/WindowDef.h"

#include <span>

namespace nw {

namespace win {

// clang-format off
enum Id : int {
    frmCultSplash,
    frmAccepted,
    frmEstablished,
    frmUnestablished,
    frmCatHelp,
    frmConsHelp,
    frmChimHelp,
    frmBotNameHelp,
    frmOrthHelp,
    frmProsHelp,
    frmTranslitHelp,
    frmCategory,
    frmPubDate,
    frmConserve,
    frmStartDate,
    frmPub,
    frmDescription,
    frmNameAgreed,
    frmHomo,
    frmPreviousCode,
    frmPriority,
    frmBotCorrect,
    frmLatin,
    frmBotName,
    frmBotName1,
    frmStyle,
    frmLongCode,
    frmLongName,
    frmOwnGenus,
    frmProscribed,
    frmConfuse,
    frmGrexParents,
    frmGrexNotho,
    frmChimSameGen,
    frmIntergen,
    frmChimParents,
    frmChimHomo,
    Count,
};
// clang-format on

}  // namespace win

namespace def {

extern const ui::WindowDef frmCultSplash;
extern const ui::WindowDef frmAccepted;
extern const ui::WindowDef frmEstablished;
extern const ui::WindowDef frmUnestablished;
extern const ui::WindowDef frmCatHelp;
extern const ui::WindowDef frmConsHelp;
extern const ui::WindowDef frmChimHelp;
extern const ui::WindowDef frmBotNameHelp;
extern const ui::WindowDef frmOrthHelp;
extern const ui::WindowDef frmProsHelp;
extern const ui::WindowDef frmTranslitHelp;
extern const ui::WindowDef frmCategory;
extern const ui::WindowDef frmPubDate;
extern const ui::WindowDef frmConserve;
extern const ui::WindowDef frmStartDate;
extern const ui::WindowDef frmPub;
extern const ui::WindowDef frmDescription;
extern const ui::WindowDef frmNameAgreed;
extern const ui::WindowDef frmHomo;
extern const ui::WindowDef frmPreviousCode;
extern const ui::WindowDef frmPriority;
extern const ui::WindowDef frmBotCorrect;
extern const ui::WindowDef frmLatin;
extern const ui::WindowDef frmBotName;
extern const ui::WindowDef frmBotName1;
extern const ui::WindowDef frmStyle;
extern const ui::WindowDef frmLongCode;
extern const ui::WindowDef frmLongName;
extern const ui::WindowDef frmOwnGenus;
extern const ui::WindowDef frmProscribed;
extern const ui::WindowDef frmConfuse;
extern const ui::WindowDef frmGrexParents;
extern const ui::WindowDef frmGrexNotho;
extern const ui::WindowDef frmChimSameGen;
extern const ui::WindowDef frmIntergen;
extern const ui::WindowDef frmChimParents;
extern const ui::WindowDef frmChimHomo;

}  // namespace def

// The definitions in the order of win::Id.
std::span<const ui::WindowDef* const> allWindows();

}  // namespace nw
