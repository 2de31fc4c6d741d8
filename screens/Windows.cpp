#include "screens/Windows.h"

namespace nw {

namespace {

const ui::WindowDef* const kWindows[] = {
    &def::frmCultSplash,  &def::frmAccepted,    &def::frmEstablished,  &def::frmUnestablished,
    &def::frmCatHelp,     &def::frmConsHelp,    &def::frmChimHelp,     &def::frmBotNameHelp,
    &def::frmOrthHelp,    &def::frmProsHelp,    &def::frmTranslitHelp, &def::frmCategory,
    &def::frmPubDate,     &def::frmConserve,    &def::frmStartDate,    &def::frmPub,
    &def::frmDescription, &def::frmNameAgreed,  &def::frmHomo,         &def::frmPreviousCode,
    &def::frmPriority,    &def::frmBotCorrect,  &def::frmLatin,        &def::frmBotName,
    &def::frmBotName1,    &def::frmStyle,       &def::frmLongCode,     &def::frmLongName,
    &def::frmOwnGenus,    &def::frmProscribed,  &def::frmConfuse,      &def::frmGrexParents,
    &def::frmGrexNotho,   &def::frmChimSameGen, &def::frmIntergen,     &def::frmChimParents,
    &def::frmChimHomo,
};

static_assert(std::size(kWindows) == win::Count);

}  // namespace

std::span<const ui::WindowDef* const> allWindows() { return kWindows; }

}  // namespace nw
