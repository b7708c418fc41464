#include "common/powerseq/ps_parse_result.h"

#include <QObject>

QString PS_PARSE_RESULT::Message() const {
    return message.isEmpty() ? PowerSeqErrorText(errorCode) : message;
}

QString PowerSeqErrorText(PsSectionId errorCode) {
    switch (errorCode) {
    case PsSectionId::SampleRate: return QObject::tr("Sample rate setting invalid!");
    case PsSectionId::ChannelNumber: return QObject::tr("Channel number setting invalid!");
    case PsSectionId::RecordLength: return QObject::tr("Record length setting invalid!");
    case PsSectionId::Threshold: return QObject::tr("Threshold settings invalid!");
    case PsSectionId::Channel: return QObject::tr("Channel label settings invalid!");
    case PsSectionId::Trigger: return QObject::tr("Trigger settings invalid!");
    case PsSectionId::TimingCheck: return QObject::tr("Timing check settings invalid!");
    case PsSectionId::TransitionalMode: return QObject::tr("Transitional storage mode setting invalid!");
    case PsSectionId::UseSchmittCircuit: return QObject::tr("Schmitt circuit setting invalid!");
    case PsSectionId::AnalogSampleRate: return QObject::tr("Analog Sample rate setting invalid!");
    case PsSectionId::DigitalSampleRate: return QObject::tr("Digital Sample rate setting invalid!");
    case PsSectionId::AnalogChannel: return QObject::tr("Analog Channel label settings invalid!");
    default: return QObject::tr("Unknown error!");
    }
}
