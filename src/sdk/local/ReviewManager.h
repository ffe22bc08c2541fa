#pragma once

#include "sdk/ReviewManager.h"
#include "sdk/local/Sheet.h"
#include "sdk/local/StandIn.h"

#include <memory>
#include <vector>

namespace Sdk::Local
{

/// The test review dialog. The rating goes nowhere.
class ReviewManager final : public IReviewManager, public StandIn
{
public:
    std::shared_ptr<const ReviewOperation> RequestReviewFlow() override;
    std::shared_ptr<const ReviewOperation> LaunchReviewFlow(ReviewInfo info) override;

    /// The player closes the dialog, with or without a rating.
    void Close();

    Sheet Screen{Sheet::Kind::Covering};
    Script Requesting{.Delay = std::chrono::milliseconds(100)};
    Script Launching;

private:
    std::vector<std::shared_ptr<ReviewOperation>> _launched;
};

}
