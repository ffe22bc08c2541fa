/*
 * Plays a review flow in two steps, each returning an operation that the caller polls through
 * IsDone. RequestReviewFlow yields a ticket, LaunchReviewFlow opens the screen with it, and Close
 * completes what was launched.
 */
#include "sdk/local/ReviewManager.h"

#include <utility>

namespace Sdk::Local
{

std::shared_ptr<const ReviewOperation> ReviewManager::RequestReviewFlow()
{
    const auto operation = std::make_shared<ReviewOperation>();
    Answer(Requesting, [this, operation](bool granted) {
        operation->IsDone = true;
        // The script has already counted this call, so the ticket is at least 1; zero is left to
        // mean that no request was granted.
        if (granted)
            operation->Info.Ticket = Requesting.Calls;
        else
            operation->Error = ReviewErrorCode::ErrorRequestingFlow;
    });
    return operation;
}

std::shared_ptr<const ReviewOperation> ReviewManager::LaunchReviewFlow(ReviewInfo info)
{
    const auto operation = std::make_shared<ReviewOperation>();
    Answer(Launching, [this, operation, info](bool launched) {
        if (!launched || info.Ticket == 0)
        {
            operation->IsDone = true;
            operation->Error = ReviewErrorCode::ErrorLaunchingFlow;
            return;
        }
        // Not done yet: the operation completes in Close, when the player leaves the dialog.
        _launched.push_back(operation);
        Screen.Open();
    });
    return operation;
}

void ReviewManager::Close()
{
    // The list is emptied as it is taken, so a second Close has no operations left to complete.
    for (const auto& operation : std::exchange(_launched, {}))
        operation->IsDone = true;
    Screen.Close();
}

}
