/*
 * Notes the lifecycle calls of a component as "name step" in one list that all probes share, so
 * that a test can compare the order across components. Note also does the throwing, when the step
 * is the one that failsIn names.
 */
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Scenes.h"

#include <stdexcept>
#include <string>
#include <vector>

/// A component that notes each step of its life, and can be told to throw in one.
class Probe : public Engine::Component
{
    Q_OBJECT
    Q_PROPERTY(int priority MEMBER _priority)
    Q_PROPERTY(QString failsIn MEMBER _failsIn)
    Q_PROPERTY(bool kept MEMBER _kept)

public:
    static inline std::vector<std::string> Steps;

    Q_INVOKABLE void Note(const QString& step)
    {
        // Noted before the throw, so a step that fails still shows in the list.
        Steps.push_back((objectName() + " " + step).toStdString());
        if (step == _failsIn)
            throw std::runtime_error("The probe failed");
    }

protected:
    // The lower number is created first.
    int CreationPriority() const override { return _priority; }
    void OnCreated() override
    {
        if (_kept)
            Engine::Scenes::KeepAcrossScenes(this);
        Note("created");
    }
    void OnEnabled() override { Note("enabled"); }
    void OnFirstRun() override { Note("first"); }
    void OnFrame() override { Note("frame"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "paused" : "resumed"); }
    void OnDisabled() override { Note("disabled"); }
    void OnDestroyed() override { Note("destroyed"); }

private:
    int _priority = 0;
    QString _failsIn;
    bool _kept = false;
};
