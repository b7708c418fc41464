# What `cmake --install` lays down. The tree runs from any prefix, since everything finds the rest beside itself.

include(GNUInstallDirs)
set(home "lib/osq")

install(TARGETS OSQ64 OsqHwCtrl64 OsqAnalysis64 OsqDisplay64 OsqAPICore64 OvRPC64 DESTINATION "${home}" COMPONENT Program)
get_target_property(decoders osq_decoders MANUALLY_ADDED_DEPENDENCIES)
install(TARGETS ${decoders} DESTINATION "${home}/plugin/x64" COMPONENT Program)
install(DIRECTORY "${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/lang" DESTINATION "${home}" COMPONENT Program)
install(DIRECTORY "${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/manual" DESTINATION "${home}" COMPONENT Program)

file(MAKE_DIRECTORY "${PROJECT_BINARY_DIR}/link")
file(CREATE_LINK "../${home}/OSQ64" "${PROJECT_BINARY_DIR}/link/OSQ64" SYMBOLIC)
install(FILES "${PROJECT_BINARY_DIR}/link/OSQ64" DESTINATION bin COMPONENT Program)
install(FILES resources/osq.desktop DESTINATION "${CMAKE_INSTALL_DATADIR}/applications" COMPONENT Program)
install(FILES resources/pictures/Pic/res/PX7K_APP.ico.svg RENAME osq.svg
    DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps" COMPONENT Program)

install(FILES apicore/OsqAPICore.h hwctrl/sdk/uOsqSDK.h DESTINATION "${CMAKE_INSTALL_INCLUDEDIR}/osq" COMPONENT Development)
install(FILES rpc/remote_control.proto DESTINATION "${CMAKE_INSTALL_DATADIR}/osq" COMPONENT Development)
install(DIRECTORY docs/ DESTINATION "${CMAKE_INSTALL_DATADIR}/doc/osq" COMPONENT Development)

# The made-up firmware must never reach a real instrument, so these are installed only with --component Simulator.
install(TARGETS OvUSBMng64 VISA32 DESTINATION "${home}" COMPONENT Simulator EXCLUDE_FROM_ALL)
install(FILES "${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/RV7KFwPack.bin" "${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/DdrQc_M_LYR7K_NoOverFreq.bin"
              "${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/DdrQc_M_LYR7K_OverFreq.bin"
        DESTINATION "${home}" COMPONENT Simulator EXCLUDE_FROM_ALL)
install(DIRECTORY sim/scenarios DESTINATION "${CMAKE_INSTALL_DATADIR}/osq" COMPONENT Simulator EXCLUDE_FROM_ALL)
