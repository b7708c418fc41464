#pragma once

#include <QStringList>

#include "tests/support/decode/bus_builder.h"

/// What sigrok-cli's protocol decoder finds on the samples of `bus`, which carries `channels` channels: a line for
/// each annotation, as "start-end decoder-1: text" with sample numbers. `decoder` is the decoder with its options, as
/// "uart:rx=0:baudrate=9600", and `annotations` the `-A` argument. Empty, with a failure, when the program does not
/// run.
QStringList SigrokAnnotations(const BusBuilder& bus, int channels, const QString& decoder, const QString& annotations);

/// The texts of annotation lines, without what stands before the decoder's first ": ".
QStringList AnnotationTexts(const QStringList& lines);
