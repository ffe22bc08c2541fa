#pragma once

namespace Corvana::Framework::Internal
{

/// Keeps the mark that the time for activating the backend's tests, an installation's first session, is over.
class VessraTestsService
{
public:
    void Initialize(int sessionId);

    bool Sent() const { return _sent; }

private:
    bool _sent = false;
};

}
