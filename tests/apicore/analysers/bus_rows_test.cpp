// Each layer lists the buses that can be validated; the rows of a bus must agree across them.

#include <gtest/gtest.h>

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
