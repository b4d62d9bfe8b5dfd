# What `cmake --install` gives another library: the libraries and their headers (nox_install_library), the modules
# that they load by name (beside their own definitions), the resources that they read as they run, and the package
# that find_package reads.

include(CMakePackageConfigHelpers)

install(DIRECTORY ${CMAKE_SOURCE_DIR}/resources/ DESTINATION ${nox_install_resources})

install(EXPORT OrbexApplicationFrameTargets NAMESPACE OrbexApplicationFrame:: DESTINATION ${nox_install_package})
configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/OrbexApplicationFrameConfig.cmake.in
                              ${CMAKE_BINARY_DIR}/OrbexApplicationFrameConfig.cmake
                              INSTALL_DESTINATION ${nox_install_package})
# Until its first major version, a minor version may change what it exports.
write_basic_package_version_file(${CMAKE_BINARY_DIR}/OrbexApplicationFrameConfigVersion.cmake
                                 COMPATIBILITY SameMinorVersion)
install(FILES ${CMAKE_BINARY_DIR}/OrbexApplicationFrameConfig.cmake
              ${CMAKE_BINARY_DIR}/OrbexApplicationFrameConfigVersion.cmake DESTINATION ${nox_install_package})
