# What `cmake --install` puts under its prefix: libqvhost.so and libqvchart.so in the library
# folder, the host layer's headers (everything a driver includes) under include/qvchart, and the
# package config with which a project outside the tree writes
#   find_package(qvchart CONFIG REQUIRED)
#   target_link_libraries(driver PRIVATE qvchart::qvchart)
# qvchart::qvchart links the host layer (with Boost and the C++20 its headers need) and the
# library for dlopen, and says where libqvchart.so lies (QVCHART_LIBRARY_FILE): a driver loads the
# library with dlopen, as the host's loader does, and never links it. qvchart-demo goes into the
# program folder, from where it finds libqvchart.so beside libqvhost.so.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(QVCHART_INSTALL_CMAKEDIR ${CMAKE_INSTALL_LIBDIR}/cmake/qvchart)

add_library(qvchart_driver INTERFACE)
set_target_properties(qvchart_driver PROPERTIES EXPORT_NAME qvchart)
target_link_libraries(qvchart_driver INTERFACE qvhost ${CMAKE_DL_LIBS})
target_compile_definitions(qvchart_driver INTERFACE
  "$<BUILD_INTERFACE:QVCHART_LIBRARY_FILE=\"$<TARGET_FILE:qvchart>\">"
  "$<INSTALL_INTERFACE:QVCHART_LIBRARY_FILE=\"$<INSTALL_PREFIX>/${CMAKE_INSTALL_LIBDIR}/libqvchart.so\">")
add_library(qvchart::qvchart ALIAS qvchart_driver)

install(TARGETS qvhost qvchart_driver EXPORT qvchartTargets
        LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
        INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/qvchart)
install(TARGETS qvchart LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR})
# The demo finds libqvhost.so, and beside it libqvchart.so, from the program folder.
file(RELATIVE_PATH _qvchart_bin_to_lib ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_LIBDIR})
set_target_properties(qvchart-demo PROPERTIES INSTALL_RPATH "$ORIGIN/${_qvchart_bin_to_lib}")
install(TARGETS qvchart-demo RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/host/ DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/qvchart/host
        FILES_MATCHING PATTERN "*.h")
install(EXPORT qvchartTargets NAMESPACE qvchart:: DESTINATION ${QVCHART_INSTALL_CMAKEDIR})

configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/qvchartConfig.cmake.in
                              ${CMAKE_CURRENT_BINARY_DIR}/qvchartConfig.cmake
                              INSTALL_DESTINATION ${QVCHART_INSTALL_CMAKEDIR})
write_basic_package_version_file(${CMAKE_CURRENT_BINARY_DIR}/qvchartConfigVersion.cmake
                                 COMPATIBILITY SameMinorVersion)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/qvchartConfig.cmake ${CMAKE_CURRENT_BINARY_DIR}/qvchartConfigVersion.cmake
        DESTINATION ${QVCHART_INSTALL_CMAKEDIR})
