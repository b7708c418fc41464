#pragma once

/// Why validation settings cannot be used to run a test.
enum class EvSettingsRefusal {
    None,
    NoAnalyser,        ///< no analyser judges the protocol that they name
    BusSettings,       ///< rates, swings, word sizes or modes that nothing can be measured with
    WorkingVoltage,    ///< outside what a probe can be set up for
    Lines,             ///< a line without an input, beyond the inputs, or sharing one with another line
    Acquisition,       ///< the instrument cannot be set up to acquire the bus
    NothingToJudge,    ///< no item is enabled, so that a run would judge nothing
    ClockSpeed,        ///< a bus clock faster than the instrument can sample
    CaptureLength,     ///< a capture of less than one clock of the bus
    CaptureTooShort,   ///< the longest capture holds fewer clocks than the items need to be measured at all
    VerticalPosition,  ///< a position of the lines that is no number or lies off the screen
    CaptureMemory,     ///< the capture is too long for this computer's memory to judge
    NoLimits,          ///< no enabled item has a limit to judge it by
    OccasionalItems,   ///< every enabled item is measured only on traffic that the bus need not carry
};
