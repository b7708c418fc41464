// Every layer builds its parts of the buses from their rows in buses.def; a bus that lacks one of its parts does not
// link. What is left is that the parts are of their bus and that the stored numbers stay apart.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "apicore/analysers/create_ev.h"
#include "common/validation/models/ev_models.h"
#include "tests/support/test_files.h"

TEST(BusRows, EveryBusHasAModelAndAnAnalyserThatTakesItsDefaults) {
    EXPECT_EQ(EvModelTypes().size(), EvProtocols().size());
    for (const EvProtocol& bus : EvProtocols()) {
        SCOPED_TRACE(bus.name);
        const EvModelType* type = FindEvModelType(bus.id);
        ASSERT_NE(type, nullptr);
        EXPECT_EQ(type->create()->Protocol().id, bus.id);

        const std::unique_ptr<VirtualEV> analyser = CreateEV(bus.name, ScratchPath());
        ASSERT_NE(analyser, nullptr);
        EXPECT_EQ(analyser->GetProtocolType(), bus.analyserType);
        const EV_SETTINGS defaults = DefaultEvSettings(bus.id);
        EXPECT_EQ(defaults.protocolId, bus.id);
        EXPECT_TRUE(analyser->SetSettings(defaults));
    }
    EXPECT_EQ(CreateEV("CAN", ScratchPath()), nullptr);
}

TEST(BusRows, TheListsOfBusesAreInTheOrderOfTheirIdsAndNoNumberIsTakenTwice) {
    EXPECT_TRUE(std::ranges::adjacent_find(EvProtocols(), std::ranges::greater_equal(), &EvProtocol::id) ==
                EvProtocols().end());
    EXPECT_TRUE(std::ranges::adjacent_find(EvModelTypes(), std::ranges::greater_equal(), &EvModelType::id) ==
                EvModelTypes().end());
    std::set<EvAnalyserType> types;
    for (const EvProtocol& bus : EvProtocols()) {
        EXPECT_TRUE(types.insert(bus.analyserType).second) << bus.name;
    }
}
