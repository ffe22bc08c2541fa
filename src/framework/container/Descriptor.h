#pragma once

#include "framework/container/Type.h"

#include <concepts>
#include <type_traits>
#include <utility>

namespace Corvana::Framework
{

namespace Detail
{

/// How a resolved service becomes a parameter: a reference, a pointer or a shared pointer.
template <class Parameter>
struct Argument;

template <class T>
struct Argument<std::shared_ptr<T>>
{
    using Wanted = T;
    static std::shared_ptr<T> From(const std::shared_ptr<Service>& service) { return ServiceCast<T>(service); }
};

template <class T>
struct Argument<T*>
{
    using Wanted = T;
    static T* From(const std::shared_ptr<Service>& service) { return ServiceCast<T>(service).get(); }
};

template <class T>
struct Argument<T&>
{
    using Wanted = T;
    static T& From(const std::shared_ptr<Service>& service)
    {
        if (!service)
            ThrowMissingArgument(Type(typeid(T)));
        return *ServiceCast<T>(service);
    }
};

template <class... Parameters>
struct Signature
{
    static std::vector<Type> Types() { return {Type(typeid(typename Argument<Parameters>::Wanted))...}; }

    template <class Function>
    static auto Call(Function function, ServiceArguments arguments)
    {
        return [&]<std::size_t... Index>(std::index_sequence<Index...>) {
            return function(Argument<Parameters>::From(arguments[Index])...);
        }(std::index_sequence_for<Parameters...>());
    }
};

}

/// What a class tells the container about itself, in a public static function (best defined in its .cpp file):
///
///     void AdService::Describe(Descriptor<AdService>& type)
///     {
///         type.Constructor<IAdAnalyticsTracker&, IConsentService&>().Implements<IAdService>();
///     }
///
/// A parameter is a reference, a pointer or a `shared_ptr`. A constructor's arguments live as long as the object
/// built from them. `Describe` is not inherited: a derived class has its own, and says `Extends`.
template <class T>
class Descriptor
{
public:
    /// Declares a public constructor. A class that declares none has its default constructor, if that is public.
    template <class... Parameters>
    Descriptor& Constructor()
    {
        using Signature = Detail::Signature<Parameters...>;
        Description().Constructors.push_back({Signature::Types(), [](ServiceArguments arguments) {
                                                  return Signature::Call(&Construct<Parameters...>, arguments);
                                              }});
        return *this;
    }

    /// Lets the container build a class whose constructors are all hidden.
    Descriptor& HiddenConstructor(std::shared_ptr<Service> (*create)())
    {
        Description().CreateDefault = create;
        return *this;
    }

    /// The interfaces that the class may be served under, inherited ones included.
    template <class... Interfaces>
        requires(std::derived_from<T, Interfaces> && ...)
    Descriptor& Implements()
    {
        (Description().Interfaces.emplace_back(typeid(Interfaces)), ...);
        return *this;
    }

    /// Names a base class, and takes over the interfaces and injected members that it declares.
    template <class Base>
        requires std::derived_from<T, Base>
    Descriptor& Extends()
    {
        Description().Inherit(Type::Of<Base>());
        return *this;
    }

    /// Members are injected in this order: fields, properties, methods.
    template <class Value>
    Descriptor& ResolveField(std::shared_ptr<Value> T::* field)
    {
        Description().Fields.push_back({{Type(typeid(Value))}, [field](Service& object, ServiceArguments arguments) {
                                            dynamic_cast<T&>(object).*field = ServiceCast<Value>(arguments[0]);
                                        }});
        return *this;
    }

    template <class Parameter>
    Descriptor& ResolveProperty(void (T::*setter)(Parameter))
    {
        Description().Properties.push_back(Invoker(setter));
        return *this;
    }

    template <class Result, class... Parameters>
    Descriptor& ResolveMethod(Result (T::*method)(Parameters...))
    {
        Description().Methods.push_back(Invoker(method));
        return *this;
    }

private:
    friend class Type;

    explicit Descriptor(TypeDescription& description) : _description(description) {}

    // Naming ENLISTED is what makes the description known when only the object is at hand, not its class.
    TypeDescription& Description()
    {
        static_cast<void>(ENLISTED);
        return _description;
    }

    static void Fill(TypeDescription& description)
    {
        Descriptor type(description);
        description.IsAbstract = std::is_abstract_v<T>;
        if constexpr (requires { T::Describe(type); })
            T::Describe(type);
        if constexpr (std::derived_from<T, Service> && std::is_default_constructible_v<T>)
        {
            if (description.Constructors.empty())
                type.Constructor<>();
        }
    }

    template <class... Parameters>
    static std::shared_ptr<Service> Construct(Parameters... arguments)
    {
        return std::make_shared<T>(std::forward<Parameters>(arguments)...);
    }

    template <class Result, class... Parameters>
    static InjectedMember Invoker(Result (T::*method)(Parameters...))
    {
        using Signature = Detail::Signature<Parameters...>;
        return {Signature::Types(), [method](Service& object, ServiceArguments arguments) {
                    Signature::Call([&](Parameters... values) { (dynamic_cast<T&>(object).*method)(values...); },
                                    arguments);
                }};
    }

    static inline const bool ENLISTED = Type::Enlist(typeid(T), &Fill);

    TypeDescription& _description;
};

template <class T>
Type Type::Of()
{
    static_cast<void>(Descriptor<T>::ENLISTED);
    return Type(typeid(T));
}

}
