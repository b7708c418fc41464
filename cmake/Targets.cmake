# The kinds of target that the project is made of. CONTRIBUTING.md shows how they are used.

# Adds every folder below the current one that has a CMakeLists.txt.
function(osq_add_subdirectories)
    file(GLOB lists CONFIGURE_DEPENDS RELATIVE "${CMAKE_CURRENT_SOURCE_DIR}" "*/CMakeLists.txt")
    foreach(list IN LISTS lists)
        get_filename_component(folder "${list}" DIRECTORY)
        add_subdirectory("${folder}")
    endforeach()
endfunction()

function(_osq_precompile name qt_library)
    file(CONFIGURE OUTPUT "${PROJECT_BINARY_DIR}/${name}.cpp" CONTENT "")
    add_library(${name} OBJECT "${PROJECT_BINARY_DIR}/${name}.cpp")
    target_link_libraries(${name} PRIVATE ${qt_library})
    target_precompile_headers(${name} PRIVATE ${ARGN})
endfunction()

set(_osq_core_headers <algorithm> <array> <atomic> <chrono> <cmath> <condition_variable> <functional> <map> <memory>
    <mutex> <optional> <span> <string> <thread> <vector> <QCoreApplication> <QDataStream> <QDateTime> <QDir> <QFile>
    <QHash> <QList> <QMap> <QMutex> <QObject> <QString> <QStringList> <QThread> <QTimer> <QVariant> <QVector>)
set(_osq_widget_headers ${_osq_core_headers} <QAction> <QApplication> <QBoxLayout> <QCheckBox> <QComboBox> <QDialog>
    <QGridLayout> <QGroupBox> <QLabel> <QLineEdit> <QMenu> <QPainter> <QPushButton> <QSpinBox> <QTableView>
    <QToolButton> <QtGui/qevent.h>)
_osq_precompile(osq_pch_core Qt5::Core ${_osq_core_headers})
_osq_precompile(osq_pch_widgets Qt5::Widgets ${_osq_widget_headers})
_osq_precompile(osq_pch_test Qt5::Core ${_osq_core_headers} <gtest/gtest.h> <gmock/gmock.h>)
target_compile_options(osq_pch_test PRIVATE -Og)
target_link_libraries(osq_pch_test PRIVATE GTest::gtest GTest::gmock)

# Gives a target what its flavour stands for: PLAIN has no Qt, WIDGETS has Qt Widgets, any other Qt Core.
macro(_osq_apply_flavour target scope)
    if(arg_WIDGETS)
        target_link_libraries(${target} ${scope} Qt5::Widgets)
        target_precompile_headers(${target} REUSE_FROM osq_pch_widgets)
    elseif(NOT arg_PLAIN)
        target_link_libraries(${target} ${scope} Qt5::Core)
        target_precompile_headers(${target} REUSE_FROM osq_pch_core)
    endif()
    if(NOT arg_PLAIN)
        set_target_properties(${target} PROPERTIES AUTOMOC ON AUTOGEN_ORIGIN_DEPENDS OFF)
    endif()
    target_link_libraries(${target} ${scope} ${arg_LINK})
endmacro()

# osq_library(name [PLAIN | WIDGETS] SOURCES file... [LINK target...])
# A static library with hidden symbols: each deliverable that links it has its own copy.
function(osq_library name)
    cmake_parse_arguments(arg "PLAIN;WIDGETS" "" "SOURCES;LINK" ${ARGN})
    add_library(${name} STATIC ${arg_SOURCES})
    _osq_apply_flavour(${name} PUBLIC)
endfunction()

# osq_use_openmp(target file...)
# Compiles these sources of the target with OpenMP, which the precompiled headers were made without.
function(osq_use_openmp target)
    set_source_files_properties(${ARGN} PROPERTIES COMPILE_FLAGS "${OpenMP_CXX_FLAGS}" SKIP_PRECOMPILE_HEADERS ON)
    target_link_libraries(${target} PRIVATE $<LINK_ONLY:OpenMP::OpenMP_CXX>)
endfunction()

# Links the static libraries whole, so that their OSQ_EXPORT names are there although nothing inside calls them.
function(_osq_contain name)
    foreach(library IN LISTS ARGN)
        target_link_libraries(${name} PRIVATE ${library})
        set_property(TARGET ${name} PROPERTY LINK_LIBRARY_OVERRIDE_${library} WHOLE_ARCHIVE)
    endforeach()
    target_link_options(${name} PRIVATE "LINKER:--version-script=${PROJECT_SOURCE_DIR}/cmake/exports.map")
    if(NOT OSQ_SANITIZE)
        target_link_options(${name} PRIVATE "LINKER:--no-undefined")
    endif()
endfunction()

# osq_shared_library(name CONTAINS static-library...)
# bin/lib<name>.so, which exports only what is marked OSQ_EXPORT.
function(osq_shared_library name)
    cmake_parse_arguments(arg "" "" "CONTAINS" ${ARGN})
    add_library(${name} SHARED "${PROJECT_BINARY_DIR}/osq_pch_core.cpp")
    _osq_contain(${name} ${arg_CONTAINS})
endfunction()

# Stands for all plug-ins in bin/plugin/x64/, as something that a program NEEDS.
add_custom_target(osq_decoders)

# osq_plugin(name [FOLDER folder] CONTAINS static-library...)
# <name>.so in bin/plugin/x64/, or in another folder below bin/.
function(osq_plugin name)
    cmake_parse_arguments(arg "" "FOLDER" "CONTAINS" ${ARGN})
    if(NOT arg_FOLDER)
        set(arg_FOLDER plugin/x64)
        add_dependencies(osq_decoders ${name})
    endif()
    add_library(${name} MODULE "${PROJECT_BINARY_DIR}/osq_pch_core.cpp")
    set_target_properties(${name} PROPERTIES PREFIX ""
        LIBRARY_OUTPUT_DIRECTORY "${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/${arg_FOLDER}")
    _osq_contain(${name} ${arg_CONTAINS})
endfunction()

# osq_program(name [PLAIN | WIDGETS] SOURCES file... [LINK target...] [NEEDS target...])
# NEEDS names what the program loads or starts at run time.
function(osq_program name)
    cmake_parse_arguments(arg "PLAIN;WIDGETS" "" "SOURCES;LINK;NEEDS" ${ARGN})
    add_executable(${name} ${arg_SOURCES})
    _osq_apply_flavour(${name} PRIVATE)
    if(arg_NEEDS)
        add_dependencies(${name} ${arg_NEEDS})
    endif()
endfunction()

# osq_test(name [WIDGETS | NO_APPLICATION] SOURCES file... [LINK target...] [NEEDS target...] [LABELS label...])
# A GoogleTest program. Its tests run under a QCoreApplication, an off-screen QApplication (WIDGETS) or none.
# `ctest -L rows` runs the programs labelled `rows`: those that report what a new row of a bus table lacks.
function(osq_test name)
    cmake_parse_arguments(arg "WIDGETS;NO_APPLICATION" "" "SOURCES;LINK;NEEDS;LABELS" ${ARGN})
    set(main osq_test_main_core)
    if(arg_WIDGETS)
        set(main osq_test_main_widgets)
    elseif(arg_NO_APPLICATION)
        set(main osq_test_main_plain)
    endif()
    add_executable(${name} ${arg_SOURCES})
    target_link_libraries(${name} PRIVATE ${main} ${arg_LINK})
    target_precompile_headers(${name} REUSE_FROM osq_pch_test)
    # Optimising test bodies takes far longer than running them.
    target_compile_options(${name} PRIVATE -Og)
    if(arg_NEEDS)
        add_dependencies(${name} ${arg_NEEDS})
    endif()
    gtest_discover_tests(${name} TEST_PREFIX "${name}." DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
        PROPERTIES TIMEOUT 300 LABELS "${arg_LABELS}")
endfunction()

# osq_benchmark(name ROWS row... [PLAIN | WIDGETS] SOURCES file... [LINK target...] [NEEDS target...])
# A program that scripts/bench starts once for each of its rows, with the row's name as its argument.
function(osq_benchmark name)
    cmake_parse_arguments(arg "" "" "ROWS;SOURCES;LINK;NEEDS" ${ARGN})
    list(FILTER arg_ROWS EXCLUDE REGEX "^(PLAIN|WIDGETS)$")
    set(flavour ${ARGN})
    list(FILTER flavour INCLUDE REGEX "^(PLAIN|WIDGETS)$")
    osq_program(${name} ${flavour} SOURCES ${arg_SOURCES} LINK ${arg_LINK} NEEDS ${arg_NEEDS})
    foreach(row IN LISTS arg_ROWS)
        set_property(GLOBAL APPEND_STRING PROPERTY OSQ_BENCHMARKS "${row} ${name}\n")
    endforeach()
endfunction()

function(osq_write_benchmark_list)
    get_property(rows GLOBAL PROPERTY OSQ_BENCHMARKS)
    file(WRITE "${PROJECT_BINARY_DIR}/benchmarks.txt" "${rows}")
endfunction()

# The buses that can be validated, as `prefix` and the name of each row of common/validation/buses.def in lower case,
# then `suffix`, in the order of the rows: osq_validated_buses(libraries PREFIX osq_analyser_) gives osq_analyser_i2c ...
function(osq_validated_buses out)
    cmake_parse_arguments(arg "" "PREFIX;SUFFIX" "" ${ARGN})
    set(table "${PROJECT_SOURCE_DIR}/common/validation/buses.def")
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${table}")
    file(STRINGS "${table}" rows REGEX "^EV_BUS\\(")
    set(names)
    foreach(row IN LISTS rows)
        string(REGEX REPLACE "^EV_BUS\\(([A-Za-z0-9]+),.*" "\\1" bus "${row}")
        string(TOLOWER "${bus}" bus)
        list(APPEND names "${arg_PREFIX}${bus}${arg_SUFFIX}")
    endforeach()
    set(${out} ${names} PARENT_SCOPE)
endfunction()

# Every .cpp of the current folder, for the folders that hold a file or two of each validated bus beside their shared
# files, so that a new bus adds its files and no line of their CMakeLists.txt.
function(osq_folder_sources out)
    file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
    set(${out} ${sources} PARENT_SCOPE)
endfunction()

# The rows of common/trigger/trigger_buses.def, each as a list of its columns: bus, code, name, image word, engine,
# sources, remote name, codec, dialog.
function(osq_trigger_bus_rows out)
    set(table "${PROJECT_SOURCE_DIR}/common/trigger/trigger_buses.def")
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${table}")
    file(STRINGS "${table}" lines REGEX "^TRIG_BUS\\(")
    set(rows)
    foreach(line IN LISTS lines)
        string(REGEX REPLACE "^TRIG_BUS\\((.*)\\)[ \t]*$" "\\1" line "${line}")
        string(REPLACE ";" "" line "${line}")
        string(REPLACE "," ";" columns "${line}")
        set(row)
        foreach(column IN LISTS columns)
            string(STRIP "${column}" column)
            string(REPLACE "\"" "" column "${column}")
            list(APPEND row "${column}")
        endforeach()
        list(JOIN row "|" row)
        list(APPEND rows "${row}")
    endforeach()
    set(${out} ${rows} PARENT_SCOPE)
endfunction()

# Every .cpp of the folder of one part of the trigger buses (their codecs or their dialogs), so that a new bus adds its
# files and no line here. Fails the configuration, naming the row and the part, when a row of trigger_buses.def names a
# part of column `COLUMN` (codec or dialog) that no source of `FOLDERS` makes with `template struct MAKES<part>;`.
function(osq_trigger_bus_sources out)
    cmake_parse_arguments(arg "" "COLUMN;MAKES" "FOLDERS" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
    set(made)
    foreach(folder IN LISTS arg_FOLDERS)
        file(GLOB searched CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/${folder}/*.cpp")
        foreach(source IN LISTS searched)
            file(STRINGS "${source}" lines REGEX "^template struct ${arg_MAKES}<")
            foreach(line IN LISTS lines)
                string(REGEX REPLACE "^template struct ${arg_MAKES}<([A-Za-z0-9_]+)>.*" "\\1" part "${line}")
                list(APPEND made "${part}")
            endforeach()
        endforeach()
    endforeach()
    if(arg_COLUMN STREQUAL "codec")
        set(index 7)
        set(none NoCodec)
    else()
        set(index 8)
        set(none NoDialog)
    endif()
    osq_trigger_bus_rows(rows)
    list(JOIN arg_FOLDERS ", " places)
    foreach(row IN LISTS rows)
        string(REPLACE "|" ";" row "${row}")
        list(GET row 0 bus)
        list(GET row ${index} part)
        if(NOT part STREQUAL none AND NOT part IN_LIST made)
            message(FATAL_ERROR "trigger_buses.def: the row of ${bus} names the ${arg_COLUMN} ${part}, which no source "
                "of ${places} makes: its source ends with `template struct ${arg_MAKES}<${part}>;`")
        endif()
    endforeach()
    set(${out} ${sources} PARENT_SCOPE)
endfunction()

# Fails the configuration, naming the row, when a trigger bus that the menu offers has no heading of its name in the
# decode and trigger manual, or when the remote trigger method's word of a row is missing from docs/remote.md.
function(osq_check_trigger_bus_documents)
    set(manual "${PROJECT_SOURCE_DIR}/docs/manual/decode-trigger.md")
    set(remote "${PROJECT_SOURCE_DIR}/docs/remote.md")
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${manual}" "${remote}")
    file(STRINGS "${manual}" headings REGEX "^## ")
    file(READ "${remote}" commands)
    string(REPLACE "\n" " " commands "${commands}")
    osq_trigger_bus_rows(rows)
    foreach(row IN LISTS rows)
        string(REPLACE "|" ";" row "${row}")
        list(GET row 0 bus)
        list(GET row 2 name)
        list(GET row 5 sources)
        list(GET row 6 word)
        list(GET row 8 dialog)
        if(NOT dialog STREQUAL "NoDialog" AND NOT sources STREQUAL "LogicInputs" AND NOT "## ${name}" IN_LIST headings)
            message(FATAL_ERROR "trigger_buses.def: the row of ${bus} has a dialog, but docs/manual/decode-trigger.md "
                "has no heading `## ${name}`")
        endif()
        string(FIND "${commands}" "`${word}`" bare)
        string(FIND "${commands}" "`\"${word}\"`" quoted)
        if(bare EQUAL -1 AND quoted EQUAL -1)
            message(FATAL_ERROR "trigger_buses.def: the row of ${bus} has the remote trigger method `${word}`, which "
                "docs/remote.md does not list under TRIGGER:A:METHOD")
        endif()
    endforeach()
endfunction()

# The names of the sources under `folders` (relative to the project) whose lines match `pattern`.
function(_osq_sources_matching out pattern)
    set(found)
    foreach(folder IN LISTS ARGN)
        file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/${folder}/*.cpp")
        foreach(source IN LISTS sources)
            file(STRINGS "${source}" lines REGEX "${pattern}")
            if(lines)
                list(APPEND found "${source}")
            endif()
        endforeach()
    endforeach()
    set(${out} ${found} PARENT_SCOPE)
endfunction()

# Fails the configuration, naming the row and the part, when a bus of common/validation/buses.def lacks one of the
# parts that every layer expects of it, before any library fails to link for want of it, or has a faulty scenario that
# the validation tests judge nowhere.
function(osq_check_validated_bus_parts)
    set(table "${PROJECT_SOURCE_DIR}/common/validation/buses.def")
    set(manual "${PROJECT_SOURCE_DIR}/docs/manual/electrical-validation.md")
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${table}" "${manual}")
    file(READ "${manual}" manual_text)
    set(judged_source tests/apicore/analysers/validation_test.cpp)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/${judged_source}")
    file(READ "${PROJECT_SOURCE_DIR}/${judged_source}" judged_text)
    string(REPLACE "\n" " " manual_text "${manual_text}")
    file(STRINGS "${table}" rows REGEX "^EV_BUS\\(")
    # part: what the row's bus must have | the definition that makes it | where it is looked for
    set(parts
        "its analyser|MakeEvAnalyser<EvProtocolId::@>|apicore/analysers/@lower@"
        "its settings model|MakeEvModel<EvProtocolId::@>|common/validation/models"
        "its settings document|EvJsonError EV@upper@_Struct::ReadJson\\(|common/validation/models"
        "its limit table|LimitLayout& @LimitLayout\\(\\)|common/validation/limits"
        "its wizard pages|BusDescriptor DescribeBus<EvProtocolId::@>|app/validation/buses"
        "the simulator's lines|SignalKind> @SignalKinds\\(\\)|sim"
        "its bench frame|DefaultFrame<EvProtocolId::@>\\(\\)|bench/validate")
    foreach(row IN LISTS rows)
        string(REGEX REPLACE "^EV_BUS\\(([A-Za-z0-9]+), *[0-9]+, *[0-9]+, *\"([^\"]+)\".*" "\\1;\\2" columns "${row}")
        list(GET columns 0 bus)
        list(GET columns 1 name)
        string(TOLOWER "${bus}" lower)
        string(TOUPPER "${bus}" upper)
        foreach(part IN LISTS parts)
            string(REPLACE "|" ";" part "${part}")
            list(GET part 0 what)
            list(GET part 1 pattern)
            list(GET part 2 folder)
            string(REPLACE "@lower@" "${lower}" folder "${folder}")
            string(REPLACE "@upper@" "${upper}" pattern "${pattern}")
            string(REPLACE "@" "${bus}" pattern "${pattern}")
            _osq_sources_matching(found "${pattern}" "${folder}")
            if(NOT found)
                string(REPLACE "\\" "" shown "${pattern}")
                message(FATAL_ERROR "buses.def: the row of ${bus} lacks ${what}: no source of ${folder}/ defines "
                    "`${shown}`")
            endif()
        endforeach()
        if(NOT EXISTS "${PROJECT_SOURCE_DIR}/sim/scenarios/${lower}.json")
            message(FATAL_ERROR "buses.def: the row of ${bus} lacks its scenario sim/scenarios/${lower}.json")
        endif()
        # A faulty scenario is judged against the items that it fails, which only its case in the table knows.
        file(GLOB faulty CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/sim/scenarios/${lower}-faulty*.json")
        foreach(scenario IN LISTS faulty)
            get_filename_component(scenario "${scenario}" NAME_WE)
            string(FIND "${judged_text}" "\"${scenario}\"" judged)
            if(judged EQUAL -1)
                message(FATAL_ERROR "buses.def: the row of ${bus} has the faulty scenario sim/scenarios/${scenario}.json, "
                    "which no case of ${judged_source} judges: give it the items that it fails there")
            endif()
        endforeach()
        string(REGEX REPLACE " *\\(.*" "" plain "${name}")
        string(FIND "${manual_text}" "${plain}" named)
        if(named EQUAL -1)
            message(FATAL_ERROR "buses.def: the row of ${bus} is not named in docs/manual/electrical-validation.md "
                "(\"${plain}\")")
        endif()
    endforeach()
endfunction()

# The sources, each with its header of the same name beside it where there is one.
function(_osq_with_headers out)
    set(files)
    foreach(source IN LISTS ARGN)
        list(APPEND files "${source}")
        string(REGEX REPLACE "\\.cpp$" ".h" header "${source}")
        if(EXISTS "${header}")
            list(APPEND files "${header}")
        endif()
    endforeach()
    list(REMOVE_DUPLICATES files)
    set(${out} ${files} PARENT_SCOPE)
endfunction()

# A build step, whose output is `stamp`, that fails naming the row and the catalogue when a text of a bus's own sources
# is missing from one of `CATALOGUES`: a trigger bus's dialog and codec, a validated bus's analyser, model, limits and
# wizard pages. `out` is the output, on which what the catalogues build depends.
function(osq_check_bus_texts out)
    cmake_parse_arguments(arg "" "" "CATALOGUES" ${ARGN})
    find_program(OSQ_LUPDATE lupdate REQUIRED)
    set(lines)
    set(depends)
    osq_trigger_bus_rows(rows)
    foreach(row IN LISTS rows)
        string(REPLACE "|" ";" row "${row}")
        list(GET row 0 bus)
        list(GET row 7 codec)
        list(GET row 8 dialog)
        if(dialog STREQUAL "NoDialog")
            continue()
        endif()
        _osq_sources_matching(sources "^template struct TriggerDialogFactory<${dialog}>" app/trigger)
        if(NOT codec STREQUAL "NoCodec")
            _osq_sources_matching(codecs "^template struct ClauseCodec<${codec}>" common/clause/buses)
            list(APPEND sources ${codecs})
        endif()
        _osq_with_headers(sources ${sources})
        list(JOIN sources "," joined)
        list(APPEND lines "trigger_buses.def|${bus}|${joined}")
        list(APPEND depends ${sources})
    endforeach()
    file(STRINGS "${PROJECT_SOURCE_DIR}/common/validation/buses.def" rows REGEX "^EV_BUS\\(")
    foreach(row IN LISTS rows)
        string(REGEX REPLACE "^EV_BUS\\(([A-Za-z0-9]+),.*" "\\1" bus "${row}")
        string(TOLOWER "${bus}" lower)
        _osq_sources_matching(pages "BusDescriptor DescribeBus<EvProtocolId::${bus}>" app/validation/buses)
        _osq_sources_matching(model "MakeEvModel<EvProtocolId::${bus}>" common/validation/models)
        _osq_sources_matching(limits "LimitLayout& ${bus}LimitLayout\\(\\)" common/validation/limits)
        file(GLOB analyser CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/apicore/analysers/${lower}/*.cpp")
        file(GLOB own CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/app/validation/buses/${lower}_*.cpp")
        _osq_with_headers(sources ${pages} ${own} ${model} ${limits} ${analyser})
        list(JOIN sources "," joined)
        list(APPEND lines "buses.def|${bus}|${joined}")
        list(APPEND depends ${sources})
    endforeach()
    list(JOIN lines "\n" lines)
    set(table "${CMAKE_CURRENT_BINARY_DIR}/bus_text_sources.txt")
    file(CONFIGURE OUTPUT "${table}" CONTENT "${lines}\n")
    set(stamp "${CMAKE_CURRENT_BINARY_DIR}/bus_texts.stamp")
    set(script "${PROJECT_SOURCE_DIR}/cmake/CheckBusTexts.cmake")
    add_custom_command(OUTPUT "${stamp}"
        COMMAND "${CMAKE_COMMAND}" "-DROWS=${table}" "-DCATALOGUES=${arg_CATALOGUES}" "-DLUPDATE=${OSQ_LUPDATE}"
            "-DWORK=${CMAKE_CURRENT_BINARY_DIR}/bus_texts" "-DSTAMP=${stamp}" -P "${script}"
        DEPENDS ${depends} ${arg_CATALOGUES} "${table}" "${script}"
        COMMENT "Looking up each bus's texts in the catalogues"
        VERBATIM)
    set(${out} "${stamp}" PARENT_SCOPE)
endfunction()
