/*
 * Maps a type's run-time identity to a description of its bases, interfaces and injected members,
 * kept in one catalogue for the whole process. Enlisting a type stores only a function; the first
 * call to Description runs it and keeps the result. A describer may call Inherit, which asks for
 * the base's description and so re-enters the catalogue on the same thread.
 */
#include "framework/container/Type.h"

#include "engine/core/Immortal.h"
#include "engine/core/TypeName.h"
#include "framework/container/Logs.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <mutex>

namespace Corvana::Framework
{

namespace
{

struct Catalogue
{
    // Re-entrant, since describing a class describes its bases.
    std::recursive_mutex Lock;
    std::map<std::type_index, Type::Describer> Describers;
    // Map nodes never move, so the references that Description returns stay valid after the lock
    // is gone.
    std::map<std::type_index, TypeDescription> Descriptions;
};

Catalogue& TheCatalogue()
{
    static Engine::Immortal<Catalogue> catalogue;
    return *catalogue;
}

template <class T>
void Append(std::vector<T>& list, const std::vector<T>& more)
{
    list.insert(list.end(), more.begin(), more.end());
}

}

Type Type::Of(const Service& service)
{
    // What QML makes of a class is a subclass of Qt's own, which no registration could name.
    const Type type(typeid(service));
    // Matches a class with a single public base, from which the wrapped class can be read.
    const auto* subclass = dynamic_cast<const abi::__si_class_type_info*>(&typeid(service));
    return subclass && type.Name().starts_with("QQmlElement<") ? Type(*subclass->__base_type) : type;
}

bool Type::Enlist(const std::type_info& info, Describer describer)
{
    auto& catalogue = TheCatalogue();
    const std::scoped_lock lock(catalogue.Lock);
    return catalogue.Describers.emplace(info, describer).second;
}

std::string Type::FullName() const
{
    return Engine::TypeName(_index);
}

std::string Type::Name() const
{
    const auto name = FullName();
    // The search starts at the first '<', so separators inside template arguments do not count:
    // A::B<C::D> gives B<C::D>.
    const auto separator = name.rfind("::", name.find('<'));
    return separator == std::string::npos ? name : name.substr(separator + 2);
}

const TypeDescription& Type::Description() const
{
    auto& catalogue = TheCatalogue();
    const std::scoped_lock lock(catalogue.Lock);
    // The entry exists before its describer runs, and an empty one is kept too, so a type enlisted
    // after its first query would stay empty.
    const auto [description, isNew] = catalogue.Descriptions.try_emplace(_index);
    if (isNew && catalogue.Describers.contains(_index))
        catalogue.Describers.at(_index)(description->second);
    return description->second;
}

bool Type::IsAssignableTo(Type other) const
{
    // Only declared relations count, so a type without a description is assignable to itself
    // alone.
    const auto& description = Description();
    return *this == other || std::ranges::count(description.Interfaces, other) > 0 ||
           std::ranges::count(description.BaseClasses, other) > 0;
}

void TypeDescription::Inherit(Type base)
{
    const auto& inherited = base.Description();
    BaseClasses.push_back(base);
    Append(BaseClasses, inherited.BaseClasses);
    Append(Interfaces, inherited.Interfaces);
    Append(Fields, inherited.Fields);
    Append(Properties, inherited.Properties);
    Append(Methods, inherited.Methods);
}

void ThrowInvalidCast(const Service& service, Type wanted)
{
    throw InvalidCastException(fmt::format("Unable to cast {} to {}", Type::Of(service).FullName(), wanted.FullName()));
}

void ThrowMissingArgument(Type wanted)
{
    Logs::InvalidOperation(fmt::format("{} is needed by reference, but was registered as null", wanted.FullName()));
}

}
