/*
 * Pins down the service container: a DIService takes registrations, and the DIContainer it
 * generates resolves, injects, scopes and releases the services. Small classes in Farm note their
 * construction, calls, disposal or destruction in one shared journal, which the cases compare to
 * check order and number. The container is generated before a case registers anything, so
 * registrations must take effect afterwards too. The last case stands apart and checks the
 * recycling of lists.
 */
#include "engine/core/Errors.h"
#include "framework/container/DIService.h"
#include "framework/container/ObjectListBuffer.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>

using namespace Corvana::Framework;
using testing::ElementsAre;
using testing::IsEmpty;

namespace Farm
{

std::vector<std::string> journal;

struct IWater
{
    virtual ~IWater() = default;
    virtual int Litres() const = 0;
};

struct IShade
{
    virtual ~IShade() = default;
};

struct Well : Service, IWater, IShade, IDisposable
{
    // Names the interfaces that AsImplementedInterfaces can register, since C++ can't list a
    // class's bases at run time.
    static void Describe(Descriptor<Well>& type) { type.Implements<IWater, IShade, IDisposable>(); }
    Well() { journal.push_back("Well"); }
    int Litres() const override { return 7; }
    void Dispose() override { journal.push_back("Well disposed"); }
};

struct DeepWell : Well
{
    // Extends passes on what Well describes, so DeepWell can be resolved as IShade although
    // neither it nor its registration names IShade.
    static void Describe(Descriptor<DeepWell>& type) { type.Extends<Well>(); }
};

struct Seed : Service
{
    Seed() { journal.push_back("Seed"); }
    ~Seed() override { journal.push_back("~Seed"); }
};

struct Bed : Service
{
    static void Describe(Descriptor<Bed>& type)
    {
        // The container takes the constructor with the most arguments. It stands between the
        // shorter ones on purpose: taking the first or the last would leave Litres at 0.
        type.Constructor<>().Constructor<IWater&, Seed&, Seed*>().Constructor<IWater&>();
    }
    Bed() = default;
    explicit Bed(IWater&) {}
    // The addresses differ only if each argument got a Seed of its own, as a transient
    // registration demands.
    Bed(IWater& water, Seed& first, Seed* second) : Litres(water.Litres()), TwoSeeds(&first != second) {}
    ~Bed() override { journal.push_back("~Bed"); }

    int Litres = 0;
    bool TwoSeeds = false;
};

struct Egg;
struct Hen : Service
{
    static void Describe(Descriptor<Hen>& type);
    explicit Hen(Egg&) {}
};
struct Egg : Service
{
    static void Describe(Descriptor<Egg>& type) { type.Constructor<Hen&>(); }
    explicit Egg(Hen&) {}
};
// Defined below Egg, where both types are complete. Hen needs an Egg and Egg needs a Hen, which
// makes the circle.
void Hen::Describe(Descriptor<Hen>& type)
{
    type.Constructor<Egg&>();
}

class Hermit : public Service
{
public:
    static void Describe(Descriptor<Hermit>& type)
    {
        // The lambda stands inside the class, so it may call the private constructor.
        // std::make_shared couldn't, hence the plain new.
        type.HiddenConstructor([] { return std::shared_ptr<Service>(new Hermit); });
    }

private:
    Hermit() = default;
};

struct Gardener : Service, IContainerInitializable
{
    static void Describe(Descriptor<Gardener>& type)
    {
        // Described in the reverse of the order in which injection runs, so the journal shows the
        // container's own order and not that of this list.
        type.ResolveMethod(&Gardener::Work).ResolveProperty(&Gardener::SetShade).ResolveField(&Gardener::Water);
    }
    // Water is set by field injection, so its state here tells whether fields came before
    // properties.
    void SetShade(IShade&) { journal.push_back(Water ? "property after field" : "property first"); }
    int Work(Well&, std::shared_ptr<IWater>)
    {
        journal.push_back("method");
        return 1;
    }
    void Initialize() override { journal.push_back("initialised"); }

    std::shared_ptr<IWater> Water;
};

// Nothing names this class to the container: it is known only through its objects.
struct Visitor : Service
{
    static void Describe(Descriptor<Visitor>& type) { type.ResolveField(&Visitor::Water); }
    std::shared_ptr<IWater> Water;
};

// Its Dispose note must not turn up in the journal, because the container doesn't dispose scene
// services.
struct Scarecrow : SceneService, IDisposable
{
    void Dispose() override { journal.push_back("Scarecrow disposed"); }
};

}

using namespace Farm;

namespace
{

// Turns the expected kind of exception into its message. Without an exception the result is "no
// error", which fails the comparison readably; an exception of another type passes through and
// fails the case.
std::string ErrorOf(const std::function<void()>& action)
{
    try
    {
        action();
    }
    catch (const Engine::InvalidOperationException& error)
    {
        return error.what();
    }
    return "no error";
}

struct ServiceContainer : testing::Test
{
    // Drops notes written while the case before was torn down, such as the "~Seed" of a service
    // its container still held.
    ServiceContainer() { journal.clear(); }

    DIService builder;
    // Generated by builder, so it must be declared after it.
    std::unique_ptr<DIContainer> container = builder.GenerateContainer();
};

}

TEST_F(ServiceContainer, SharesASingletonAmongItsTypesAndDisposesItOnce)
{
    builder.Register<DeepWell>().AsImplementedInterfaces().As<Well, IWater>();

    const auto water = container->Resolve<IWater>();
    EXPECT_EQ(container->Resolve<DeepWell>(), water);
    EXPECT_EQ(container->Resolve<Well>(), container->Resolve<IShade>());
    // IDisposable is left out of the implemented interfaces even though Well describes it.
    EXPECT_EQ(ErrorOf([&] { container->Resolve<IDisposable>(); }),
              "There is no such a service Corvana::Framework::IDisposable registered");

    container->ReleaseAll();
    // Four types led to the same object, yet it is built once and disposed once. ReleaseAll also
    // removes the registrations, so the next Resolve throws.
    EXPECT_THAT(journal, ElementsAre("Well", "Well disposed"));
    EXPECT_THROW(container->Resolve<Well>(), Engine::InvalidOperationException);
}

TEST_F(ServiceContainer, BuildsArgumentsLeftToRightAndKeepsThemUntilTheirUserIsGone)
{
    builder.RegisterTransient<Bed>();
    builder.RegisterTransient<Seed>();
    builder.RegisterSingleton<IWater, Well>();

    auto bed = container->Resolve<Bed>();
    EXPECT_EQ(bed->Litres, 7);
    EXPECT_TRUE(bed->TwoSeeds);
    // One Well for the IWater argument, then a separate Seed for each of the other two.
    EXPECT_THAT(journal, ElementsAre("Well", "Seed", "Seed"));

    // Bed takes its seeds by reference and pointer and doesn't own them, so the container has to
    // keep them until Bed is gone: "~Bed" comes before both "~Seed". The Well is a singleton and
    // stays.
    bed.reset();
    EXPECT_THAT(journal, ElementsAre("Well", "Seed", "Seed", "~Bed", "~Seed", "~Seed"));
}

TEST_F(ServiceContainer, NamesEachMistakeAndStaysUsable)
{
    // A class that doesn't fit the service type is refused on registration; the mistakes below
    // show only on Resolve.
    EXPECT_EQ(ErrorOf([&] { builder.Register<IWater, Seed>(); }), "Farm::Seed is not assignable from Farm::IWater");

    builder.Register<Hen>();
    builder.Register<Egg>();
    builder.Register<Bed>();
    builder.Register<IWater, Well>();
    builder.Register<IContainerInitializable>();
    const std::pair<Type, std::string> cases[] = {
        {Type::Of<Hen>(), "Farm::Hen has circular dependency!"},
        {Type::Of<Egg>(), "Farm::Egg has circular dependency!"},
        {Type::Of<Bed>(), "Farm::Bed tried to find Farm::Seed but dependency is not found."},
        {Type::Of<Seed>(), "There is no such a service Farm::Seed registered"},
        {Type::Of<IContainerInitializable>(),
         "Cannot instantiate abstract classes or interfaces Corvana::Framework::IContainerInitializable"},
    };
    for (const auto& [type, message] : cases)
        EXPECT_EQ(ErrorOf([&] { container->Resolve(type); }), message);

    // Bed failed above for want of a Seed, without falling back on a shorter constructor. The
    // failure leaves nothing behind, so adding Seed is enough.
    builder.Register<Seed>();
    EXPECT_TRUE(container->Resolve<Bed>());
}

TEST_F(ServiceContainer, KeepsRefusingASecondRegistrationOfAType)
{
    builder.Register<Seed>();
    // Doesn't throw here. The duplicate comes out on the next Resolve, even of an unrelated type,
    // and again on the one after it.
    builder.Register<Seed>();
    for (int attempt = 0; attempt < 2; ++attempt)
        EXPECT_EQ(ErrorOf([&] { container->Resolve<IScopeManager>(); }), "Already exist Farm::Seed");
}

TEST_F(ServiceContainer, FallsBackOnAHiddenConstructor)
{
    const Testing::LogCapture log;
    builder.Register<Hermit>();
    EXPECT_TRUE(container->Resolve<Hermit>());
    EXPECT_THAT(log.Lines(), ElementsAre("<color=yellow>Farm::Hermit has no public constructors</color>"));
}

TEST_F(ServiceContainer, CallsAFactoryAsOftenAsTheLifetimeSays)
{
    builder.RegisterSingleton<IWater>([] { return std::make_shared<Well>(); });
    builder.RegisterTransient<IShade>([] { return std::make_shared<Well>(); });
    // Well isn't a Bed, but that is found out only when the factory's result is resolved.
    builder.RegisterSingleton<Bed>([] { return std::make_shared<Well>(); });

    EXPECT_EQ(container->Resolve<IWater>(), container->Resolve<IWater>());
    EXPECT_NE(container->Resolve<IShade>(), container->Resolve<IShade>());
    container->Release<IWater>();
    container->Release<IShade>();
    // One Well from the singleton's factory and two from the transient's. Release disposes the
    // singleton; the transient objects aren't disposed.
    EXPECT_THAT(journal, ElementsAre("Well", "Well", "Well", "Well disposed"));
    EXPECT_THROW(container->Resolve<Bed>(), InvalidCastException);
}

TEST_F(ServiceContainer, InjectsFieldsThenPropertiesThenMethodsThenInitialises)
{
    builder.Register<Gardener>();
    builder.Register<Well>().AsImplementedInterfaces();
    container->Resolve<Gardener>();
    EXPECT_THAT(journal, ElementsAre("Well", "property after field", "method", "initialised"));
}

TEST_F(ServiceContainer, InjectsRegisteredInstancesInParallelAroundOneSingleton)
{
    const auto visitor = std::make_shared<Visitor>();
    const auto gardener = std::make_shared<Gardener>();
    builder.RegisterInstanceAsSelf(visitor);
    builder.RegisterInstance<Gardener>(gardener);
    // The failed attempt doesn't use up the instances: the same call injects both once IWater is
    // registered.
    EXPECT_EQ(ErrorOf([&] { container->ResolveInstanceRegistered(); }),
              "There is no such a service Farm::IWater registered");

    builder.Register<Well>().AsImplementedInterfaces();
    container->ResolveInstanceRegistered();
    ASSERT_TRUE(visitor->Water);
    // Both objects must have got the same Well, not one each.
    EXPECT_EQ(visitor->Water, gardener->Water);
}

TEST_F(ServiceContainer, DisposesNeitherGivenInstancesNorSceneObjects)
{
    builder.RegisterInstance<IWater>(std::make_shared<Well>());
    builder.Register<Scarecrow>();
    container->Resolve<IWater>();
    container->Resolve<Scarecrow>();
    // RegisterInstance makes the object known under the named type alone, so its own class can't
    // be resolved.
    EXPECT_THROW(container->Resolve<Well>(), Engine::InvalidOperationException);

    container->ReleaseAll();
    EXPECT_THAT(journal, ElementsAre("Well"));
}

TEST_F(ServiceContainer, ReleaseUnregistersOnlyWhatWasBuilt)
{
    builder.Register<Well>();
    // Nothing has been built yet, so this neither disposes nor unregisters, and Well can still be
    // resolved. The second Release does both.
    container->Release<Well>();
    container->Resolve<Well>();
    container->Release<Well>();
    EXPECT_THAT(journal, ElementsAre("Well", "Well disposed"));
    EXPECT_EQ(ErrorOf([&] { container->Resolve<Well>(); }), "There is no such a service Farm::Well registered");
}

TEST_F(ServiceContainer, GivesEachScopeOneInstanceEvenAfterAnotherScopeWasReleased)
{
    builder.RegisterScoped<Well>().As<IWater>();
    const auto scopes = container->Resolve<IScopeManager>();
    const auto inMainScope = container->Resolve<Well>();
    // In the main scope Well and IWater get an object each, and Well gives the same one again at
    // the end. In a created scope the two types share one object.
    EXPECT_NE(container->Resolve<IWater>(), inMainScope);

    // CreateScope returns the new number and also makes that scope the current one.
    EXPECT_EQ(scopes->CreateScope(), 1);
    const auto first = container->Resolve<Well>();
    EXPECT_NE(first, inMainScope);
    EXPECT_EQ(container->Resolve<IWater>(), first);

    EXPECT_EQ(scopes->CreateScope(), 2);
    journal.clear();
    // Scope 2 is current, yet only the Well of scope 1 is disposed.
    scopes->ReleaseScope(1);
    EXPECT_THAT(journal, ElementsAre("Well disposed"));
    const auto second = container->Resolve<Well>();
    EXPECT_NE(second, first);
    EXPECT_EQ(container->Resolve<IWater>(), second);

    EXPECT_EQ(ErrorOf([&] { scopes->SetCurrentScope(9); }), "Scope with ID:9 doesn't exist");
    scopes->ReleaseScope(2);
    // Scope 0 is the main scope: releasing it leaves it current and its Well in place.
    scopes->ReleaseScope(0);
    EXPECT_EQ(scopes->GetCurrentScope(), 0);
    EXPECT_EQ(container->Resolve<Well>(), inMainScope);
}

TEST_F(ServiceContainer, LazyAndFactoryServicesBuildOnlyWhenAsked)
{
    builder.RegisterLazy<Well>(*container, ServiceLifeTime::Transient);
    builder.RegisterFactory<IWater>(*container);
    builder.Register<Seed>();

    const auto lazy = container->Resolve<ILazyService<Well>>();
    const auto factory = container->Resolve<IFactoryService<IWater>>();
    // Resolving the two wrappers must not build what they stand for.
    EXPECT_THAT(journal, IsEmpty());
    EXPECT_NE(lazy->GetService(), lazy->GetService());
    EXPECT_EQ(factory->GetService<Well>()->Litres(), 7);
    // Seed is registered, but this factory hands out IWater and so refuses it.
    EXPECT_THROW(factory->GetService(Type::Of<Seed>()), InvalidCastException);
}

TEST(ObjectListBuffer, RecyclesNineListsEmptyAndDropsTheRest)
{
    using Buffer = ObjectListBuffer<int>;
    constexpr std::size_t LONG = 100;
    // Ten lists go back, but the buffer keeps nine.
    for (int i = 0; i < 10; ++i)
        Buffer::Return(std::vector<int>(LONG));

    for (int i = 0; i < 10; ++i)
    {
        // Not returned, so each round takes one list out. Rounds 0 to 8 get an emptied list that
        // still has room for 100; round 9 gets a new one. The count holds only if the buffer for
        // int was empty at the start.
        const auto list = Buffer::Get();
        EXPECT_THAT(list, IsEmpty());
        EXPECT_EQ(list.capacity() >= LONG, i < 9) << "list " << i;
    }
}
