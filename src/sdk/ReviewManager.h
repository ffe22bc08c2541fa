#pragma once

#include <memory>
#include <string_view>

namespace Sdk
{

enum class ReviewErrorCode
{
    NoError,
    ErrorRequestingFlow,
    ErrorLaunchingFlow,
};

constexpr std::string_view ToString(ReviewErrorCode code)
{
    switch (code)
    {
    case ReviewErrorCode::NoError: return "NoError";
    case ReviewErrorCode::ErrorRequestingFlow: return "ErrorRequestingFlow";
    case ReviewErrorCode::ErrorLaunchingFlow: return "ErrorLaunchingFlow";
    }
    return "Unknown";
}

/// The permission to launch one review flow.
struct ReviewInfo
{
    int Ticket = 0;
};

/// A step of the flow, which the caller polls.
struct ReviewOperation
{
    bool IsDone = false;
    ReviewErrorCode Error = ReviewErrorCode::NoError;
    /// The result of a successful request.
    ReviewInfo Info;
};

/// The platform's in-app review dialog. It never tells whether it was shown, or what the player said.
class IReviewManager
{
public:
    static constexpr const char* NAME = "the review dialog";

    virtual ~IReviewManager() = default;

    virtual std::shared_ptr<const ReviewOperation> RequestReviewFlow() = 0;
    virtual std::shared_ptr<const ReviewOperation> LaunchReviewFlow(ReviewInfo info) = 0;
};

}
