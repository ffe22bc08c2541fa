#pragma once

#include "engine/core/FrameLoop.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Stage.h"
#include "playtest/hands/Eyes.h"
#include "playtest/hands/Finger.h"
#include "playtest/hands/Headless.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace Testing
{

/// An empty stage without a screen; link `scene_test_support`. Step it with `FrameLoop`, and touch it with the
/// functions of Finger.h. The test fails on a QML warning or an exception that it did not announce.
class SceneTest : public testing::Test
{
protected:
    void TearDown() override
    {
        EXPECT_EQ(log.Exceptions().size(), expectedExceptions) << testing::PrintToString(log.Exceptions());
    }

    /// Makes QML text a template. It may leave out the imports of QtQuick and Engine.Ui.
    void Define(const std::string& name, const std::string& qml)
    {
        stage.GetTemplates().Define(name, "import QtQuick; import Engine.Ui; " + qml);
    }

    /// Puts QML text on the stage.
    template <class T = QQuickItem>
    T* Load(const std::string& qml)
    {
        const std::string name = "Loaded" + std::to_string(++_loaded);
        Define(name, qml);
        return Engine::Instantiate<T>(name, &stage.SceneLayer());
    }

    /// The item with an object name, hidden or not. Null when there is none.
    template <class T = QQuickItem>
    T* Named(const QString& name)
    {
        for (T* item : Engine::ComponentsIn<T>(stage.Root()))
        {
            if (item->objectName() == name)
                return item;
        }
        return nullptr;
    }

    LogCapture log;
    std::size_t expectedExceptions = 0;
    Playtest::Headless headless;
    Engine::Stage stage{{540, 960}, headless.RenderControl()};

private:
    int _loaded = 0;
};

}
