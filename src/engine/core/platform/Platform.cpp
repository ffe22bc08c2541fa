/*
 * Holds the device facts and four services in one static object and hands out references to them.
 * Every service slot starts with an implementation that does nothing or reports nothing, so the
 * getters dereference without testing for null. Whatever is passed to Install must therefore not
 * be null.
 */
#include "engine/core/platform/Platform.h"

namespace Engine::Platform
{
namespace
{

class NoNetwork final : public IReachability
{
public:
    ReachabilityStatus Status() const override { return ReachabilityStatus::Offline; }
};

class NoMotor final : public IHaptics
{
public:
    void Play(HapticPreset) override {}
};

class NoBrowser final : public IBrowser
{
public:
    void OpenUrl(const std::string&) override {}
};

// Knows just "en", and has no text even for that, so callers must cope with an empty result from
// Find.
class NoTranslations final : public ITranslations
{
public:
    std::optional<std::string> Find(const std::string&) const override { return std::nullopt; }
    std::string Language() const override { return "en"; }
    bool HasLanguage(const std::string& code) const override { return code == Language(); }
    void SetLanguage(const std::string&) override {}
};

struct Services
{
    DeviceFacts Device;
    std::shared_ptr<IReachability> Reachability = std::make_shared<NoNetwork>();
    std::shared_ptr<IHaptics> Haptics = std::make_shared<NoMotor>();
    std::shared_ptr<IBrowser> Browser = std::make_shared<NoBrowser>();
    std::shared_ptr<ITranslations> Translations = std::make_shared<NoTranslations>();
};

// Built on the first call, so it is ready even for code that runs during static initialisation.
Services& Installed()
{
    static Services services;
    return services;
}

}

const DeviceFacts& Device()
{
    return Installed().Device;
}

IReachability& Reachability()
{
    return *Installed().Reachability;
}

IHaptics& Haptics()
{
    return *Installed().Haptics;
}

IBrowser& Browser()
{
    return *Installed().Browser;
}

ITranslations& Translations()
{
    return *Installed().Translations;
}

// Overwrites the facts in place, so a reference taken earlier from Device() stays valid and shows
// the new ones.
void Install(DeviceFacts facts)
{
    Installed().Device = std::move(facts);
}

// Drops this holder's share of the old service, so a reference fetched earlier may dangle. Fetch
// it again after installing; the same goes for the services below.
void Install(std::shared_ptr<IReachability> reachability)
{
    Installed().Reachability = std::move(reachability);
}

void Install(std::shared_ptr<IHaptics> haptics)
{
    Installed().Haptics = std::move(haptics);
}

void Install(std::shared_ptr<IBrowser> browser)
{
    Installed().Browser = std::move(browser);
}

void Install(std::shared_ptr<ITranslations> translations)
{
    Installed().Translations = std::move(translations);
}

}
