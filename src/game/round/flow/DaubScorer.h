#pragma once

#include "engine/core/Scope.h"
#include "game/round/rules/Round.h"

namespace App
{

struct RoundContext;

/// Turns taps on cells into daubs, and pays out and celebrates what each daub brings.
class DaubScorer : public Engine::Scoped
{
public:
    explicit DaubScorer(RoundContext& round);

    void OnCellPressed(CellPlace place);
    /// Shows a daub that the rules have made, and adds what it brought to the totals.
    void PayOut(const Daub& daub);

private:
    void CelebrateBingo(const Daub& daub);
    void CountMatch();

    RoundContext& mRound;
};

}
