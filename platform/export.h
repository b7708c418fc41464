#pragma once

/// Marks a class or function as part of a shared library's interface. Everything else is hidden.
#define OSQ_EXPORT __attribute__((visibility("default")))
