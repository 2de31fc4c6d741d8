/*
 * Takes plant names one after another through a series of tests, laid out as three tables of steps
 * that run() walks. Main's table drives the session and calls the other two as branches, one for
 * graft chimaeras and one for epithets. After each window, intNav, the window's Tag or the shared
 * state picks the next row. A branch tells Main its outcome through that state: blnFailed for a
 * failed name, intNav still 1 for a Back on its first window.
 */
#include "flow/mdlMain.h"

#include "flow/Steps.h"
#include "screens/Windows.h"

namespace nw::flow {

namespace {

using namespace win;

// Each table below has one entry per step, in two lines: the step, its guard and the step to
// go to when the guard is false, the article stored before the window, and the window shown
// or the procedure called; then Back (intNav 1), whether intNav 2 enters the same step again,
// and where any other answer leads. {} marks what a step does not have; Return leaves the
// procedure.

// Main's steps.
namespace M {
// run() takes row step - 1, so Period (5) is kSteps[4]: a new step needs its name here and its row
// at the same place in the table.
enum class StepId {
    Return,
    Opening,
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
using enum StepId;

bool chimaera(const Program& p) { return p.state.intCategory == category::GraftChimaera; }
bool grex(const Program& p) { return p.state.intCategory == category::Grex; }
bool after2009(const Program& p) { return p.state.intPubYear > period::To2009; }
// Codes 0 to 5: a graft chimaera examined as such keeps 6 after its branch.
bool notChimaera(const Program& p) { return p.state.intCategory < category::GraftChimaera; }
// Codes 0 to 2 with a year code of 1972 or later; 1958 itself is not over the limit and goes to
// Agreement.
bool needsDescription(const Program& p)
{
    return p.state.intCategory < category::Grex && p.state.intPubYear > period::To1958;
}

// Clears the flags the last name left; intCategory, intPubYear and strArticle stay as they were.
void newName(Program& p)
{
    p.state.blnRetainsBotName = kFalse;
    p.state.blnStatutory = kFalse;
    // Left at kTrue, this would make ifFailed turn the next name away after either branch, even if
    // it passed there.
    p.state.blnFailed = kFalse;
    p.state.intNav = 0;
}

// Trade designations and trademarks go straight to the unestablished verdict.
StepId categoryAnswer(Program& p)
{
    if (p.state.intCategory == category::TradeDesignation) {
        // The article depends on the category, so it is stored here: TradeVerdict's row has none,
        // and run() then leaves strArticle alone.
        p.state.strArticle = "13.1";
        return TradeVerdict;
    }
    if (p.state.intCategory == category::Trademark) {
        p.state.strArticle = "App.X h";
        return TradeVerdict;
    }
    return Period;
}

// A graft chimaera examined like a cultivar goes back through its own branch, as a chimaera.
StepId epithetBack(Program& p)
{
    if (p.state.intCategory == category::ChimaeraAsCultivar) {
        // The code must be 6 again before the jump: with 0, ChimaeraBranch's guard would be false
        // and lead through GrexParentage to EpithetBranch again, so Back would get nowhere.
        p.state.intCategory = category::GraftChimaera;
        return ChimaeraBranch;
    }
    return p.state.intCategory == category::Grex ? GrexParentage : StartingDate;
}

// GrexParentage shows its window only to a grex. With code 1 its false guard leads on to
// EpithetBranch, so Back from Publication starts the epithet questions over at BotCorrect.
StepId publicationBack(Program& p)
{
    // botName1Answer may have set this on the way here; a second pass can end without reaching
    // that step, and the old value would then stand.
    p.state.blnRetainsBotName = kFalse;
    return p.state.intCategory == category::GraftChimaera ? ChimaeraBranch : GrexParentage;
}

// Agreement is closed to code 6: its false guard would lead straight back to Priority, and Back
// would have no effect.
StepId priorityBack(Program& p)
{
    return p.state.intCategory == category::GraftChimaera ? Publication : Agreement;
}

// clang-format off
constexpr Step<StepId> kSteps[] = {
    // step              guard             if false       article            shows or calls
    //                   back              on 2   otherwise
    {Opening,            {},               {},            {},                frmCultSplash,
                         {},               {},    NewName},
    {NewName,            {},               {},            {},                newName,
                         {},               {},    Category},
    {Category,           {},               {},            {},                frmCategory,
                         Opening,          {},    categoryAnswer},
    {TradeVerdict,       {},               {},            {},                frmUnestablished,
                         {},               {},    NewName},
    {Period,             {},               {},            {},                frmPubDate,
                         Category,         {},    Conservation},
    {Conservation,       {},               {},            "19",              frmConserve,
                         Period,           again, onTag<"restart", NewName, StartingDate>},
    {StartingDate,       {},               {},            "18.1",            frmStartDate,
                         Conservation,     again, onTag<"fail", NewName, ChimaeraBranch>},
    {ChimaeraBranch,     chimaera,         GrexParentage, {},                CheckChimaera,
                         StartingDate,     again, ifFailed<NewName, GrexParentage>},
    {GrexParentage,      grex,             EpithetBranch, "27.3, 27.4",      frmGrexParents,
                         Conservation,     again, onTag<"fail", NewName, GrexEpithet>},
    {GrexEpithet,        after2009,        EpithetBranch, "23.5",            frmGrexNotho,
                         GrexParentage,    again, onTag<"fail", NewName, EpithetBranch>},
    {EpithetBranch,      notChimaera,      Publication,   {},                CheckEpithet,
                         epithetBack,      {},    ifFailed<NewName, Publication>},
    {Publication,        {},               {},            "25.1-25.3, 26.1", frmPub,
                         publicationBack,  again, onTag<"fail", NewName, Description>},
    {Description,        needsDescription, Agreement,     "27.2",            frmDescription,
                         Publication,      again, onTag<"N", NewName, Agreement>},
    {Agreement,          notChimaera,      Priority,      {},                frmNameAgreed,
                         Publication,      again, onTag<"fail", NewName, Homonymy>},
    {Homonymy,           {},               {},            "30.1",            frmHomo,
                         Agreement,        again, onTag<"Y", NewName, EarlierReplacement>},
    {EarlierReplacement, {},               {},            "31.5",            frmPreviousCode,
                         Homonymy,         again, onTag<"Y", NewName, Priority>},
    {Priority,           {},               {},            "29.1, 29.2",      frmPriority,
                         priorityBack,     again, NewName},
};
// clang-format on
static_assert(wellFormed(kSteps));

}  // namespace M

// CheckChimaera's steps.
namespace C {
enum class StepId { Return, SameGenus, Intergeneric, Parents, Homonym };
using enum StepId;

// Reads the Tag of SameGenus's window, not of the step it guards, so that step has to be answered
// first.
bool otherGenera(const Program& p) { return tagIs(p, frmChimSameGen, "no"); }

// clang-format off
constexpr Step<StepId> kSteps[] = {
    // step        guard         if false article shows or calls
    //             back          on 2   otherwise
    {SameGenus,    {},           {},      {},     frmChimSameGen,
                   Return,       {},    onTag<"yes", Return, Intergeneric>},
    {Intergeneric, otherGenera,  Parents, {},     frmIntergen,
                   SameGenus,    {},    onTag<"E", Return, Parents>},
    {Parents,      {},           {},      "27.3", frmChimParents,
                   Intergeneric, again, failOn<"fail", Homonym>},
    {Homonym,      {},           {},      "24.3", frmChimHomo,
                   Parents,      again, failOn<"fail", Return>},
};
// clang-format on
static_assert(wellFormed(kSteps));

}  // namespace C

// CheckEpithet's steps.
namespace E {
enum class StepId {
    Return,
    BotCorrect,
    // The answer "latin" leads to BotName and BotName1, whose answers end the procedure; short of
    // a Back to this step, such a name never meets Style or the steps after it.
    Latin,
    BotName,
    BotName1,
    Style,
    LongCode,
    LongName,
    // Reached only through LongName's answer, so its guard need not repeat the tests for words and
    // for a year after 1995.
    OwnGenus,
    Proscribed,
    Confuse,
};
using enum StepId;

bool cultivar(const Program& p) { return examinedAsCultivar(p.state); }
bool cultivarCode(const Program& p) { return tagIs(p, frmStyle, "code") && cultivar(p); }
// No category is tested, so groups and grexes pass too. With 1995 this is false, and run() goes to
// Proscribed, past OwnGenus as well.
bool wordsAfter1995(const Program& p)
{
    return tagIs(p, frmStyle, "word") && p.state.intPubYear > period::To1995;
}
bool cultivarWordsAfter1958(const Program& p)
{
    return tagIs(p, frmStyle, "word") && p.state.intPubYear > period::To1958 && cultivar(p);
}

// "N" ends the branch without failing, so Main goes on to Publication; "U" sets blnFailed and
// returns; any other answer asks BotName1.
StepId botNameAnswer(Program& p, win::Id window)
{
    if (tagIs(p, window, "N"))
        return Return;
    return failOn<"U", BotName1>(p, window);
}

// Returns whatever the answer. Here "N" fails the name, unlike in botNameAnswer, and a Tag other
// than "N" or "Y" changes neither flag.
StepId botName1Answer(Program& p, win::Id window)
{
    if (tagIs(p, window, "N"))
        p.state.blnFailed = kTrue;
    if (tagIs(p, window, "Y"))
        p.state.blnRetainsBotName = kTrue;
    return Return;
}

// clang-format off
constexpr Step<StepId> kSteps[] = {
    // step      guard                   if false    article        shows or calls
    //           back                    on 2   otherwise
    {BotCorrect, {},                     {},         {},            frmBotCorrect,
                 Return,                 {},    Latin},
    {Latin,      {},                     {},         {},            frmLatin,
                 BotCorrect,             {},    onTag<"latin", BotName, Style>},
    {BotName,    {},                     {},         "21.11",       frmBotName,
                 Latin,                  again, botNameAnswer},
    {BotName1,   {},                     {},         "21.5",        frmBotName1,
                 BotName,                again, botName1Answer},
    {Style,      {},                     {},         "21.15",       frmStyle,
                 Latin,                  again, failOn<"fail", LongCode>},
    {LongCode,   cultivarCode,           LongName,   "21.25",       frmLongCode,
                 Style,                  again, failOn<"Y", LongName>},
    {LongName,   wordsAfter1995,         Proscribed, "21.13",       frmLongName,
                 Style,                  again, failOn<"Y", OwnGenus>},
    {OwnGenus,   cultivar,               Proscribed, "21.20",       frmOwnGenus,
                 LongName,               again, failOn<"Y", Proscribed>},
    {Proscribed, {},                     {},         "21.16-21.19", frmProscribed,
                 Style,                  again, failOn<"fail", Confuse>},
    {Confuse,    cultivarWordsAfter1958, Return,     "21.22-21.24", frmConfuse,
                 Proscribed,             again, failOn<"fail", Return>},
};
// clang-format on
static_assert(wellFormed(kSteps));

}  // namespace E

}  // namespace

// No row of this table leads to Return, so the loop goes on from name to name until the process
// ends.
void Main(Program& p) { run(p, M::kSteps, M::Opening); }

// Starts at SameGenus on each call, and relies on newName to have cleared blnFailed.
void CheckChimaera(Program& p) { run(p, C::kSteps, C::SameGenus); }

// Back on BotCorrect returns with intNav still 1, which makes Main's row call epithetBack. The
// other ways out leave a different value, since each row here reads Back before its answer.
void CheckEpithet(Program& p) { run(p, E::kSteps, E::BotCorrect); }

}  // namespace nw::flow
