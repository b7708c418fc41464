# Packages that several folders use. One that a single folder needs is found in that folder.

find_package(Qt5 5.15 REQUIRED COMPONENTS Core Concurrent Gui Network PrintSupport Test Widgets)
find_package(GTest REQUIRED)
find_package(ZLIB REQUIRED)
find_package(OpenCL REQUIRED)
find_package(OpenMP REQUIRED COMPONENTS CXX)
find_package(Python3 REQUIRED COMPONENTS Interpreter)
include(GoogleTest)
