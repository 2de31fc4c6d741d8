// Built by the tests as it stands, where it must build, and with one of the faults below
// defined, where it must fail to: a flow table that names a step where a window goes, a window
// where a step goes, a step of another procedure, or reads a Tag after a step that shows none.

#include "flow/Steps.h"

namespace {

using namespace nw;
using namespace nw::flow;
using namespace nw::win;

namespace other {
enum class StepId { Return, Elsewhere };
}  // namespace other

enum class StepId { Return, First, Second };
using enum StepId;

void act(Program&) {}

// clang-format off
constexpr Step<StepId> kSteps[] = {
#if defined(NW_STEP_FOR_WINDOW)
    {First,  {}, {}, {}, Second,
             Return, {}, Second},
#elif defined(NW_WINDOW_FOR_STEP)
    {First,  {}, {}, {}, frmCategory,
             Return, {}, frmPubDate},
#elif defined(NW_STEP_OF_ANOTHER_PROCEDURE)
    {First,  {}, {}, {}, frmCategory,
             Return, {}, other::StepId::Elsewhere},
#else
    {First,  {}, {}, {}, frmCategory,
             Return, {}, onTag<"fail", Return, Second>},
#endif
#if defined(NW_TAG_AFTER_AN_ACTION)
    {Second, {}, {}, {}, act,
             First,  {}, onTag<"fail", Return, First>},
#else
    {Second, {}, {}, {}, act,
             First,  {}, Return},
#endif
};
// clang-format on
static_assert(wellFormed(kSteps), "a table that run() cannot follow");

}  // namespace
