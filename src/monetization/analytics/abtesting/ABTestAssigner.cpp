/*
 * Loads the tests from JSON into the shared list of `ABTesting`, draws their variations and
 * returns name and value pairs.
 */
#include "monetization/analytics/abtesting/ABTestAssigner.h"

#include "monetization/analytics/abtesting/ABTesting.h"

namespace Corvana::Framework
{

ABTestAssigner::~ABTestAssigner()
{
    ABTesting::Reset();
}

std::vector<ABTestChoice> ABTestAssigner::Assign(const std::string& json)
{
    // Tests are added before the draw, since an undrawn test would report its first variation.
    ABTesting::AddFromJson(json);
    ABTesting::InitializeTests();

    std::vector<ABTestChoice> choices;
    for (const ABTest& test : ABTesting::Tests())
        choices.push_back({test.Name(), test.Value()});
    return choices;
}

}
