#include "flow/mdlMain.h"

#include "flow/Steps.h"
#include "screens/Windows.h"

namespace nw::flow {

namespace {

bool tagIs(Program& p, win::Id w, std::string_view value) { return p.host.tag(w) == value; }

bool failed(const Program& p) { return p.state.blnFailed == kTrue; }

// Main's steps.
namespace M {
enum : int {
    Opening = 1,
    NewName,
    Category,
    TradeVerdict,
    Period,
    Conservation,
    StartingDate,
    ChimaeraBranch,
    GrexParentage,
    GrexEpithet,
    EpithetBranch,
    Publication,
    Description,
    Agreement,
    Homonymy,
    EarlierReplacement,
    Priority,
};
}

void newName(Program& p)
{
    p.state.blnRetainsBotName = kFalse;
    p.state.blnStatutory = kFalse;
    p.state.blnFailed = kFalse;
    p.state.intNav = 0;
}

template <int N> int to(Program&) { return N; }

// clang-format off
constexpr Step kMain[] = {
    {.number = M::Opening, .window = win::frmCultSplash, .readsNav = false, .answer = to<M::NewName>},
    {.number = M::NewName, .action = newName, .readsNav = false, .answer = to<M::Category>},
    {.number = M::Category, .window = win::frmCategory, .back = to<M::Opening>,
     .answer = [](Program& p) {
         if (p.state.intCategory == 4) { p.state.strArticle = "13.1"; return int{M::TradeVerdict}; }
         if (p.state.intCategory == 5) { p.state.strArticle = "App.X h"; return int{M::TradeVerdict}; }
         return int{M::Period};
     }},
    {.number = M::TradeVerdict, .window = win::frmUnestablished, .readsNav = false, .answer = to<M::NewName>},
    {.number = M::Period, .window = win::frmPubDate, .back = to<M::Category>, .answer = to<M::Conservation>},
    {.number = M::Conservation, .article = "19", .window = win::frmConserve, .back = to<M::Period>, .again = true,
     .answer = [](Program& p) { return tagIs(p, win::frmConserve, "restart") ? int{M::NewName} : int{M::StartingDate}; }},
    {.number = M::StartingDate, .article = "18.1", .window = win::frmStartDate, .back = to<M::Conservation>, .again = true,
     .answer = [](Program& p) { return tagIs(p, win::frmStartDate, "fail") ? int{M::NewName} : int{M::ChimaeraBranch}; }},
    {.number = M::ChimaeraBranch, .guard = [](const Program& p) { return p.state.intCategory == 6; }, .ifFalse = M::GrexParentage,
     .action = CheckChimaera, .back = to<M::StartingDate>, .again = true,
     .answer = [](Program& p) { return failed(p) ? int{M::NewName} : int{M::GrexParentage}; }},
    {.number = M::GrexParentage, .guard = [](const Program& p) { return p.state.intCategory == 3; }, .ifFalse = M::EpithetBranch,
     .article = "27.3, 27.4", .window = win::frmGrexParents, .back = to<M::Conservation>, .again = true,
     .answer = [](Program& p) { return tagIs(p, win::frmGrexParents, "fail") ? int{M::NewName} : int{M::GrexEpithet}; }},
    {.number = M::GrexEpithet, .guard = [](const Program& p) { return p.state.intPubYear > 2009; }, .ifFalse = M::EpithetBranch,
     .article = "23.5", .window = win::frmGrexNotho, .back = to<M::GrexParentage>, .again = true,
     .answer = [](Program& p) { return tagIs(p, win::frmGrexNotho, "fail") ? int{M::NewName} : int{M::EpithetBranch}; }},
    {.number = M::EpithetBranch, .guard = [](const Program& p) { return p.state.intCategory < 6; }, .ifFalse = M::Publication,
     .action = CheckEpithet,
     .back = [](Program& p) {
         if (p.state.intCategory == 0) { p.state.intCategory = 6; return int{M::ChimaeraBranch}; }
         return p.state.intCategory == 3 ? int{M::GrexParentage} : int{M::StartingDate};
     },
     .answer = [](Program& p) { return failed(p) ? int{M::NewName} : int{M::Publication}; }},
    {.number = M::Publication, .article = "25.1-25.3, 26.1", .window = win::frmPub,
     .back = [](Program& p) {
         p.state.blnRetainsBotName = kFalse;
         return p.state.intCategory == 6 ? int{M::ChimaeraBranch} : int{M::GrexParentage};
     },
     .again = true,
     .answer = [](Program& p) { return tagIs(p, win::frmPub, "fail") ? int{M::NewName} : int{M::Description}; }},
    {.number = M::Description, .guard = [](const Program& p) { return p.state.intCategory < 3 && p.state.intPubYear > 1958; },
     .ifFalse = M::Agreement, .article = "27.2", .window = win::frmDescription, .back = to<M::Publication>, .again = true,
     .answer = [](Program& p) { return tagIs(p, win::frmDescription, "N") ? int{M::NewName} : int{M::Agreement}; }},
    {.number = M::Agreement, .guard = [](const Program& p) { return p.state.intCategory < 6; }, .ifFalse = M::Priority,
     .window = win::frmNameAgreed, .back = to<M::Publication>, .again = true,
     .answer = [](Program& p) { return tagIs(p, win::frmNameAgreed, "fail") ? int{M::NewName} : int{M::Homonymy}; }},
    {.number = M::Homonymy, .article = "30.1", .window = win::frmHomo, .back = to<M::Agreement>, .again = true,
     .answer = [](Program& p) { return tagIs(p, win::frmHomo, "Y") ? int{M::NewName} : int{M::EarlierReplacement}; }},
    {.number = M::EarlierReplacement, .article = "31.5", .window = win::frmPreviousCode, .back = to<M::Homonymy>, .again = true,
     .answer = [](Program& p) { return tagIs(p, win::frmPreviousCode, "Y") ? int{M::NewName} : int{M::Priority}; }},
    {.number = M::Priority, .article = "29.1, 29.2", .window = win::frmPriority,
     .back = [](Program& p) { return p.state.intCategory == 6 ? int{M::Publication} : int{M::Agreement}; },
     .again = true, .answer = to<M::NewName>},
};
// clang-format on
static_assert(numberedInOrder(kMain));

// CheckChimaera's steps.
namespace C {
enum : int { SameGenus = 1, Intergeneric, Parents, Homonym };
}

// clang-format off
constexpr Step kChimaera[] = {
    {.number = C::SameGenus, .window = win::frmChimSameGen, .back = to<kReturn>,
     .answer = [](Program& p) { return tagIs(p, win::frmChimSameGen, "yes") ? kReturn : int{C::Intergeneric}; }},
    {.number = C::Intergeneric, .guard = [](const Program& p) { return p.host.tag(win::frmChimSameGen) == "no"; },
     .ifFalse = C::Parents, .window = win::frmIntergen, .back = to<C::SameGenus>,
     .answer = [](Program& p) { return tagIs(p, win::frmIntergen, "E") ? kReturn : int{C::Parents}; }},
    {.number = C::Parents, .article = "27.3", .window = win::frmChimParents, .back = to<C::Intergeneric>, .again = true,
     .answer = [](Program& p) {
         if (!tagIs(p, win::frmChimParents, "fail")) return int{C::Homonym};
         p.state.blnFailed = kTrue;
         return kReturn;
     }},
    {.number = C::Homonym, .article = "24.3", .window = win::frmChimHomo, .back = to<C::Parents>, .again = true,
     .answer = [](Program& p) {
         if (tagIs(p, win::frmChimHomo, "fail")) p.state.blnFailed = kTrue;
         return kReturn;
     }},
};
// clang-format on
static_assert(numberedInOrder(kChimaera));

// CheckEpithet's steps.
namespace E {
enum : int {
    BotCorrect = 1,
    Latin,
    BotName,
    BotName1,
    Style,
    LongCode,
    LongName,
    OwnGenus,
    Proscribed,
    Confuse
};
}

int failAndReturn(Program& p)
{
    p.state.blnFailed = kTrue;
    return kReturn;
}

bool styleIs(const Program& p, std::string_view value)
{
    return p.host.tag(win::frmStyle) == value;
}

// clang-format off
constexpr Step kEpithet[] = {
    {.number = E::BotCorrect, .window = win::frmBotCorrect, .back = to<kReturn>, .answer = to<E::Latin>},
    {.number = E::Latin, .window = win::frmLatin, .back = to<E::BotCorrect>,
     .answer = [](Program& p) { return tagIs(p, win::frmLatin, "latin") ? int{E::BotName} : int{E::Style}; }},
    {.number = E::BotName, .article = "21.11", .window = win::frmBotName, .back = to<E::Latin>, .again = true,
     .answer = [](Program& p) {
         if (tagIs(p, win::frmBotName, "N")) return kReturn;
         if (tagIs(p, win::frmBotName, "U")) return failAndReturn(p);
         return int{E::BotName1};
     }},
    {.number = E::BotName1, .article = "21.5", .window = win::frmBotName1, .back = to<E::BotName>, .again = true,
     .answer = [](Program& p) {
         if (tagIs(p, win::frmBotName1, "N")) p.state.blnFailed = kTrue;
         if (tagIs(p, win::frmBotName1, "Y")) p.state.blnRetainsBotName = kTrue;
         return kReturn;
     }},
    {.number = E::Style, .article = "21.15", .window = win::frmStyle, .back = to<E::Latin>, .again = true,
     .answer = [](Program& p) { return tagIs(p, win::frmStyle, "fail") ? failAndReturn(p) : int{E::LongCode}; }},
    {.number = E::LongCode, .guard = [](const Program& p) { return styleIs(p, "code") && p.state.intCategory < 2; },
     .ifFalse = E::LongName, .article = "21.25", .window = win::frmLongCode, .back = to<E::Style>, .again = true,
     .answer = [](Program& p) { return tagIs(p, win::frmLongCode, "Y") ? failAndReturn(p) : int{E::LongName}; }},
    {.number = E::LongName, .guard = [](const Program& p) { return styleIs(p, "word") && p.state.intPubYear > 1995; },
     .ifFalse = E::Proscribed, .article = "21.13", .window = win::frmLongName, .back = to<E::Style>, .again = true,
     .answer = [](Program& p) { return tagIs(p, win::frmLongName, "Y") ? failAndReturn(p) : int{E::OwnGenus}; }},
    {.number = E::OwnGenus, .guard = [](const Program& p) { return p.state.intCategory < 2; },
     .ifFalse = E::Proscribed, .article = "21.20", .window = win::frmOwnGenus, .back = to<E::LongName>, .again = true,
     .answer = [](Program& p) { return tagIs(p, win::frmOwnGenus, "Y") ? failAndReturn(p) : int{E::Proscribed}; }},
    {.number = E::Proscribed, .article = "21.16-21.19", .window = win::frmProscribed, .back = to<E::Style>, .again = true,
     .answer = [](Program& p) { return tagIs(p, win::frmProscribed, "fail") ? failAndReturn(p) : int{E::Confuse}; }},
    {.number = E::Confuse,
     .guard = [](const Program& p) { return styleIs(p, "word") && p.state.intPubYear > 1958 && p.state.intCategory < 2; },
     .ifFalse = kReturn, .article = "21.22-21.24", .window = win::frmConfuse, .back = to<E::Proscribed>, .again = true,
     .answer = [](Program& p) {
         if (tagIs(p, win::frmConfuse, "fail")) p.state.blnFailed = kTrue;
         return kReturn;
     }},
};
// clang-format on
static_assert(numberedInOrder(kEpithet));

}  // namespace

void Main(Program& p) { run(p, kMain, M::Opening); }

void CheckChimaera(Program& p) { run(p, kChimaera, C::SameGenus); }

void CheckEpithet(Program& p) { run(p, kEpithet, E::BotCorrect); }

}  // namespace nw::flow
