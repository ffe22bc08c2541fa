// Linked into every test program that uses Qt.

#include "playtest/hands/Headless.h"

#include <gtest/gtest.h>

namespace
{

/// One Qt application for the whole program, so that its cases can run together: Qt sets its scene graph up once in a
/// process, and a second application made after the first has gone crashes in the next case's render control.
class QtApplication : public testing::Environment
{
public:
    void SetUp() override { _application = Playtest::MakeHeadlessApplication(); }
    void TearDown() override { _application.reset(); }

private:
    std::unique_ptr<QGuiApplication> _application;
};

[[maybe_unused]] const testing::Environment* const registered = testing::AddGlobalTestEnvironment(new QtApplication);

}
