#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

/// Where the implementations of the outside services are installed and found. The program installs one for each
/// interface before its first scene loads; a test installs those it needs.
///
///     Sdk::Install<IStore>(std::make_shared<Local::Store>());
///     Sdk::Get<IStore>().InitiatePurchase(id);
///
/// Every interface says what it is called in a `static constexpr const char* NAME`.
namespace Sdk
{

namespace Detail
{
/// Never destroyed: an implementation may refer to the frame loop, whose statics can go first at exit.
template <class Interface>
std::shared_ptr<Interface>& Slot()
{
    static auto* const slot = new std::shared_ptr<Interface>();
    return *slot;
}
}

/// Main thread only, while no worker uses the interface. Null uninstalls.
template <class Interface>
void Install(std::type_identity_t<std::shared_ptr<Interface>> implementation)
{
    Detail::Slot<Interface>() = std::move(implementation);
}

/// The installed implementation, or null.
template <class Interface>
Interface* Find()
{
    return Detail::Slot<Interface>().get();
}

/// The installed implementation, shared, or null. State that belongs to one implementation keeps it as a weak
/// pointer, to see when another has taken its place.
template <class Interface>
std::shared_ptr<Interface> Shared()
{
    return Detail::Slot<Interface>();
}

/// Whether `implementation` still is the one installed, or both are none.
template <class Interface>
bool IsInstalled(const std::weak_ptr<Interface>& implementation)
{
    const std::shared_ptr<Interface>& installed = Detail::Slot<Interface>();
    return !implementation.owner_before(installed) && !installed.owner_before(implementation);
}

/// The installed implementation. Throws std::logic_error when there is none.
template <class Interface>
Interface& Get()
{
    if (auto* implementation = Find<Interface>())
        return *implementation;
    throw std::logic_error(std::string("No SDK is installed for ") + Interface::NAME);
}

}
