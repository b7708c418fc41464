// Every layer builds its parts of the buses from their rows in buses.def; a bus that lacks one of its parts does not
// link. What is left is that the parts are of their bus and that the stored numbers stay apart.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "apicore/analysers/create_ev.h"
#include "common/validation/models/ev_models.h"
#include "common/validation/models/json_ev_settings.h"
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

// A reader takes a working voltage of the wrong type for 0; whatever it makes of such a document, no bus may take it,
// and none may take levels in the wrong order. Each value is tried on every bus whose document has its key.
TEST(BusRows, NoBusTakesAVoltageThatNoTestCanRunWith) {
    struct Hostile {
        const char* key;
        QJsonValue value;
        EvSettingsRefusal refusal;
    };
    const Hostile kHostile[] = {
        {"workingVoltage", "abc", EvSettingsRefusal::WorkingVoltage},
        {"workingVoltage", QJsonValue::Null, EvSettingsRefusal::WorkingVoltage},
        {"workingVoltage", -1, EvSettingsRefusal::WorkingVoltage},
        {"workingVoltage", 0, EvSettingsRefusal::WorkingVoltage},
        {"voltageHigh", -6000, EvSettingsRefusal::BusSettings},
    };
    std::set<QString> tried;
    for (const EvProtocol& bus : EvProtocols()) {
        const std::unique_ptr<VirtualEV> analyser = CreateEV(bus.name, ScratchPath());
        ASSERT_NE(analyser, nullptr);
        const QJsonObject root = QJsonDocument::fromJson(evSettingsToJson(DefaultEvSettings(bus.id), 1 << 20)).object();
        for (const auto& [key, value, refusal] : kHostile) {
            QJsonObject validation = root["validation"].toObject();
            QJsonObject general = validation["general"].toObject();
            if (!general.contains(key)) {
                continue;
            }
            SCOPED_TRACE(
                QString("%1 %2 %3").arg(bus.name, key, QJsonDocument(QJsonArray{value}).toJson()).toStdString());
            tried.insert(QString("%1 %2").arg(bus.name, key));
            general[key] = value;
            validation["general"] = general;
            QJsonObject document = root;
            document["validation"] = validation;
            EV_SETTINGS settings = DefaultEvSettings(bus.id);
            if (evSettingsFromJson(QJsonDocument(document).toJson(), settings)) {
                EXPECT_FALSE(analyser->SetSettings(settings));
                EXPECT_EQ(analyser->LastRefusal(), refusal);
            }
        }
    }
    EXPECT_EQ(tried.size(), EvProtocols().size());
}
