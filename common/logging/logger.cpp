#include "common/logging/logger.h"

#include <easylogging++.h>

#include <cstdio>
#include <optional>

INITIALIZE_EASYLOGGINGPP

namespace {

std::optional<el::Level> BackEndLevel(int level) {
    switch (level) {
    case OvLogger::Debug: return el::Level::Debug;
    case OvLogger::Info: return el::Level::Info;
    case OvLogger::Warning: return el::Level::Warning;
    case OvLogger::Error: return el::Level::Error;
    case OvLogger::Fatal: return el::Level::Fatal;
    default: return std::nullopt;
    }
}

el::Logger& Logger() {
    return *el::Loggers::getLogger(OvLogger::kLoggerId);
}

void Switch(el::ConfigurationType item, bool on, int level) {
    el::Configurations configuration = *Logger().configurations();
    // Setting the global level sets each of the others too.
    configuration.set(BackEndLevel(level).value_or(el::Level::Global), item, on ? "true" : "false");
    Logger().configure(configuration);
}

}  // namespace

void OvLogger::setEnabled(bool on, int level) {
    Switch(el::ConfigurationType::Enabled, on, level);
}

void OvLogger::setToFile(bool on, int level) {
    Switch(el::ConfigurationType::ToFile, on, level);
}

void OvLogger::setToStandardOutput(bool on, int level) {
    Switch(el::ConfigurationType::ToStandardOutput, on, level);
}

void OvLogger::setLevel(LogLevel level) {
    // The back end would take the marker of the Fatal level for a real fault and abort.
    el::Loggers::addFlag(el::LoggingFlag::DisableApplicationAbortOnFatalLog);
    if (level != Debug) {
        const el::Level severity = BackEndLevel(level).value_or(el::Level::Warning);
        el::base::Writer(severity, __FILE__, __LINE__, ELPP_FUNC).construct(&Logger()) << "";
    }
    Logger().reconfigure();
}

void OvLogger::write(LogLevel level, const std::string& text) {
    el::base::Writer(BackEndLevel(level).value_or(el::Level::Warning), __FILE__, __LINE__, ELPP_FUNC)
            .construct(&Logger())
        << text;
    std::fprintf(stderr, "%s\n", text.c_str());
}
