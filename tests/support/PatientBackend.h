#pragma once

#include "engine/net/Timeouts.h"
#include "support/TestBackend.h"

namespace Testing
{

/// A backend that its clients wait for as long as the test itself would, so that a busy machine cannot pass for a
/// silent server. For every test that is not about the time-outs themselves.
class PatientBackend : public TestBackend
{
public:
    PatientBackend() { Engine::Timeouts::Force(WATCHDOG); }
    ~PatientBackend() { Engine::Timeouts::Force({}); }
};

}
