#include <gtest/gtest.h>

#include <QCoreApplication>

#include "tests/support/test_main.h"

int main(int argc, char** argv) {
    return RunInSandbox(argc, argv, [&] {
        QCoreApplication application(argc, argv);
        return RUN_ALL_TESTS();
    });
}
