#pragma once

#include "engine/audio/Audio.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Stage.h"
#include "game/shell/config/AppConfig.h"
#include "game/shell/player/UserData.h"
#include "game/shell/services/Services.h"
#include "playtest/Script.h"
#include "playtest/Session.h"
#include "sdk/local/StandIns.h"
#include "support/SentEvents.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace App
{

/// The real start scene and its services, offline, followed by a main scene that holds only the balance.
class ServicesTest : public testing::Test
{
protected:
    /// `setup` is script lines such as `set` and `config`.
    void Start(const std::string& setup = {})
    {
        Play("offline\nconfig use_product_analytics true\n" + setup);
        session.Game();
        Define("BareScene", "Item { Currency {} }");
        Engine::Scenes::SetList({"StartScene", "BareScene"});
        Play("wait-gone Preloader");
        session.WaitUntil(AppConfig::IsInitialized, "the configuration");
        Play("advance 1");
        Engine::Audio::OnOneShot().Add(scope, [this](std::string_view clip) { sounds.emplace_back(clip); });
    }

    void Play(const std::string& script) { Playtest::Run(session, script); }

    static void Define(const std::string& name, const std::string& qml)
    {
        Engine::Stage::Current().GetTemplates().Define(name, "import QtQuick; import Engine.Ui; import Game; " + qml);
    }

    template <class T = QQuickItem>
    static T* Load(const std::string& qml)
    {
        Define(qml, qml);
        return Engine::Instantiate<T>(qml, &Engine::Stage::Current().SceneLayer());
    }

    /// The properties of each event of this name that a service has been sent.
    std::vector<Engine::Json> Events(const std::string& name, const char* service = Sdk::IProductAnalytics::NAME)
    {
        Play("advance 0.3");
        return Testing::SentEvents(name, service);
    }

    static Sdk::Local::StandIns& Sdks() { return Sdk::Local::StandIns::Current(); }
    static UserData& Player() { return UserData::Instance(); }

    Playtest::Session session;
    std::vector<std::string> sounds;
    Engine::Scope scope;
};

/// Matches an object that has the entries of this JSON text, among others.
MATCHER_P(HasProperties, json, "")
{
    const Engine::Json expected = Engine::Json::parse(json);
    for (const auto& [key, value] : expected.items())
    {
        if (!arg.contains(key) || arg.at(key) != value)
        {
            *result_listener << "which differs at '" << key << "' in " << arg.dump();
            return false;
        }
    }
    return true;
}

}
