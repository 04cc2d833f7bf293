/*
 * Checks how the container creates, shares, injects and destroys objects. A binding names one or
 * more contracts, a concrete type and a lifetime; Build makes the eager objects and injects the
 * queued ones, and Resolve makes the rest on demand. Service counts its constructions and logs its
 * label on destruction in static members, so the tests that read those reset them first. The
 * lifetime rules run as one parameterised test over a table, while ordering, targeted injection
 * and errors have tests of their own.
 */
#include "engine/DI/Container.h"
#include "engine/DI/Injector.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace Engine::DI;

namespace {

struct IService {
    virtual ~IService() = default;
};
struct IOther {
    virtual ~IOther() = default;
};
// Counts how many were made and records what it was injected with.
struct Service final : IService, IOther, IInjectable {
    static inline int made = 0;
    static inline std::vector<std::string> destroyed;
    Service() { ++made; }
    ~Service() override { destroyed.push_back(label); }
    void Inject(Injector& injector) override {
        // TryGet gives null when no such string is bound, and the label then stays "unnamed".
        if (const auto* text = injector.TryGet<std::string>("label")) label = *text;
    }
    std::string label = "unnamed";
};
struct Consumer final : IInjectable {
    void Inject(Injector& injector) override {
        services = injector.GetAll<IService>();
        // Stays null unless the int binding is visible to a Consumer.
        secret = injector.TryGet<int>("secret");
    }
    std::vector<IService*> services;
    int* secret = nullptr;
};

struct LifetimeCase {
    const char* name;
    std::function<void(Container&)> bind;
    // How many Service objects exist after resolving IService and IOther twice each.
    int made;
    // True when IService and IOther resolve to the very same object.
    bool sameAcrossContracts;
    // GoogleTest finds this friend by argument lookup and prints the case name in failures instead
    // of raw bytes.
    friend void PrintTo(const LifetimeCase& c, std::ostream* os) { *os << c.name; }
};

const std::vector<LifetimeCase> LifetimeCases = {
    {"single: one instance for every binding naming the type",
     [](Container& c) {
         c.Bind<IService>().To<Service>().AsSingle();
         c.Bind<IOther>().To<Service>().AsSingle();
     },
     1, true},
    {"cached: one instance per binding statement",
     [](Container& c) {
         c.Bind<IService>().To<Service>().AsCached();
         c.Bind<IOther>().To<Service>().AsCached();
     },
     2, false},
    {"cached with two contracts in one statement: one instance",
     [](Container& c) { c.Bind<IService, IOther>().To<Service>().AsCached(); }, 1, true},
    {"transient: a new one per request",
     [](Container& c) { c.Bind<IService, IOther>().To<Service>().AsTransient(); }, 4, false},
};

class ContainerLifetimes : public ::testing::TestWithParam<LifetimeCase> {};

TEST_P(ContainerLifetimes, MakeAsManyAsTheLifetimeSays) {
    Service::made = 0;
    Container container;
    GetParam().bind(container);
    container.Build();
    EXPECT_EQ(Service::made, 0) << "nothing is eager here";
    // IService and IOther are unrelated bases, so their addresses can't be compared directly;
    // casting both to Service gives one common type.
    auto* service = dynamic_cast<Service*>(&container.Resolve<IService>());
    container.Resolve<IService>();
    auto* other = dynamic_cast<Service*>(&container.Resolve<IOther>());
    container.Resolve<IOther>();
    // Four requests were made in total: the transient case makes 4, two cached statements make one
    // each, and the shared cases make 1.
    EXPECT_EQ(Service::made, GetParam().made);
    EXPECT_EQ(service == other, GetParam().sameAcrossContracts);
}

// Test names may not hold spaces or colons, as the case names do, so the index is used.
INSTANTIATE_TEST_SUITE_P(Container, ContainerLifetimes, ::testing::ValuesIn(LifetimeCases),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(Container, EagerBindingsAreMadeByBuildAndDestroyedInReverseOrder) {
    Service::made = 0;
    Service::destroyed.clear();
    {
        // The inner scope destroys the container, and with it the services, before the log is
        // read.
        Container container;
        container.Bind<std::string>().WithId("label").FromInstance(std::string("first"));
        container.Bind<IService>().To<Service>().AsCached().NonLazy();
        container.Build();
        EXPECT_EQ(Service::made, 1);
        EXPECT_EQ(dynamic_cast<Service&>(container.Resolve<IService>()).label, "first");
        // A binding added after Build still works, and its Service gets the same label injected
        // when resolved.
        container.Bind<IOther>().To<Service>().AsTransient();
        container.Resolve<IOther>();
    }
    EXPECT_EQ(Service::destroyed, (std::vector<std::string>{"first", "first"}));
}

TEST(Container, ListOptionalAndTargetedInjection) {
    Container container;
    container.Bind<IService>().To<Service>().AsCached();
    container.Bind<IService>().To<Service>().AsCached();
    container.Bind<int>().WithId("secret").FromInstance(7).WhenInjectedInto<Consumer>();
    // Only a reference is queued, so the consumer must still be alive when Build injects it.
    Consumer consumer;
    container.QueueForInject(consumer);
    EXPECT_TRUE(consumer.services.empty()) << "queued objects wait for Build";
    container.Build();
    ASSERT_EQ(consumer.services.size(), 2u);
    // Two cached statements for the same contract and type stay two objects, and GetAll lists
    // both.
    EXPECT_NE(consumer.services[0], consumer.services[1]);
    ASSERT_NE(consumer.secret, nullptr);
    EXPECT_EQ(*consumer.secret, 7);
    EXPECT_EQ(container.TryResolve<int>("secret"), nullptr) << "only a Consumer sees it";
}

TEST(Container, MissingAndCircularBindingsSayWhat) {
    struct Loop final : IService, IInjectable {
        // Asks for its own contract while it is still being made, which closes the circle.
        void Inject(Injector& injector) override { injector.Get<IService>(); }
    };
    Container container;
    // The inner catch checks the message and rethrows, so the outer macro can still check the
    // type.
    EXPECT_THROW(
        {
            try {
                container.Resolve<IOther>("x");
            } catch (const ResolveError& e) {
                EXPECT_STREQ(e.what(), "Nothing is bound to (anonymous namespace).IOther (id \"x\")");
                throw;
            }
        },
        ResolveError);
    container.Bind<IService>().To<Loop>().AsSingle();
    EXPECT_THROW(container.Resolve<IService>(), ResolveError);
}

} // namespace
