#include <easylogging++.h>
#include <gtest/gtest.h>

#include "common/logging/logger.h"

namespace {

std::string LoggedText() {
    testing::internal::CaptureStdout();
    CLOG(INFO, OvLogger::kLoggerId) << "note";
    CLOG(ERROR, OvLogger::kLoggerId) << "fault";
    return testing::internal::GetCapturedStdout();
}

TEST(OvLogger, SwitchesOneLevelOrAll) {
    OvLogger::setEnabled(false);
    OvLogger::setLevel(OvLogger::Fatal);
    EXPECT_EQ(LoggedText(), "");

    OvLogger::setEnabled(true, OvLogger::Error);
    EXPECT_EQ(LoggedText().find("note"), std::string::npos);
    EXPECT_NE(LoggedText().find("fault"), std::string::npos);

    OvLogger::setToStandardOutput(false);
    EXPECT_EQ(LoggedText(), "");
}

}  // namespace
