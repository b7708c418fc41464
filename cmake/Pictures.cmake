# Pictures are kept as SVG and rendered while building.

find_program(RSVG_CONVERT rsvg-convert REQUIRED)

# osq_resources(name PREFIX /path [PICTURES folder] [FILES file...])
# A library that puts files under ":/path/" in whatever links it.
#   PICTURES  every SVG below the folder, with its subfolder: a.svg becomes a.png and a@2x.png. A file named
#             a.bmp.svg is served as a.bmp; it holds PNG data, as Qt and browsers go by content.
#   FILES     served as they are, under their file names.
function(osq_resources name)
    cmake_parse_arguments(arg "" "PREFIX;PICTURES" "FILES" ${ARGN})
    set(folder "${CMAKE_CURRENT_BINARY_DIR}/${name}")
    set(entries "")
    set(inputs "")

    if(arg_PICTURES)
        get_filename_component(sources "${arg_PICTURES}" ABSOLUTE)
        file(GLOB_RECURSE drawings CONFIGURE_DEPENDS RELATIVE "${sources}" "${sources}/*.svg")
    endif()
    foreach(drawing IN LISTS drawings)
        string(REGEX REPLACE "\\.svg$" "" picture "${drawing}")
        if(NOT picture MATCHES "\\.(bmp|png|jpg|ico)$")
            string(APPEND picture ".png")
        endif()
        string(REGEX REPLACE "\\.([a-z]+)$" "@2x.\\1" doubled "${picture}")
        get_filename_component(subfolder "${folder}/${picture}" DIRECTORY)
        file(MAKE_DIRECTORY "${subfolder}")
        add_custom_command(OUTPUT "${folder}/${picture}" "${folder}/${doubled}"
            COMMAND "${RSVG_CONVERT}" -o "${folder}/${picture}" "${sources}/${drawing}"
            COMMAND "${RSVG_CONVERT}" -z 2 -o "${folder}/${doubled}" "${sources}/${drawing}"
            DEPENDS "${sources}/${drawing}" VERBATIM)
        string(APPEND entries "<file>${picture}</file>\n<file>${doubled}</file>\n")
        list(APPEND inputs "${folder}/${picture}" "${folder}/${doubled}")
    endforeach()

    foreach(file IN LISTS arg_FILES)
        get_filename_component(path "${file}" ABSOLUTE)
        get_filename_component(alias "${file}" NAME)
        string(APPEND entries "<file alias=\"${alias}\">${path}</file>\n")
        list(APPEND inputs "${path}")
    endforeach()

    file(CONFIGURE OUTPUT "${folder}/${name}.qrc"
        CONTENT "<RCC><qresource prefix=\"${arg_PREFIX}\">\n${entries}</qresource></RCC>\n" @ONLY)
    add_custom_command(OUTPUT "${folder}/${name}.cpp"
        COMMAND Qt5::rcc --format-version 1 --name ${name} -o "${folder}/${name}.cpp" "${folder}/${name}.qrc"
        DEPENDS "${folder}/${name}.qrc" ${inputs} VERBATIM)

    # Nothing refers to the object that registers the files, so the linker has to be told to take it.
    add_library(${name} STATIC "${folder}/${name}.cpp")
    target_link_libraries(${name} PUBLIC Qt5::Core)
    string(LENGTH "qInitResources_${name}" length)
    target_link_options(${name} INTERFACE "LINKER:--undefined=_Z${length}qInitResources_${name}v")
endfunction()
