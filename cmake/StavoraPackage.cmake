# The installed package: StavoraConfig.cmake with the imported targets Stavora::core (and
# its older names Stavora::platform, ::barcode, ::catalogue, ::export), and, when Qt 6 is
# found, Stavora::qt and Stavora::ui; its version file; stavora.pc for pkg-config (the
# core).
include(CMakePackageConfigHelpers)

set(STAVORA_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/Stavora)
install(EXPORT StavoraTargets NAMESPACE Stavora:: DESTINATION ${STAVORA_CMAKE_DIR})
install(EXPORT StavoraQtTargets NAMESPACE Stavora:: DESTINATION ${STAVORA_CMAKE_DIR})
configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/StavoraConfig.cmake.in
  ${PROJECT_BINARY_DIR}/StavoraConfig.cmake INSTALL_DESTINATION ${STAVORA_CMAKE_DIR})
# The libraries carry the major version in their SONAME: a new major version is a new ABI.
write_basic_package_version_file(${PROJECT_BINARY_DIR}/StavoraConfigVersion.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/StavoraConfig.cmake ${PROJECT_BINARY_DIR}/StavoraConfigVersion.cmake
  DESTINATION ${STAVORA_CMAKE_DIR})

# pkg-config takes the prefix from the file's own place, so a moved tree still works.
file(RELATIVE_PATH STAVORA_PC_TO_PREFIX ${CMAKE_INSTALL_FULL_LIBDIR}/pkgconfig ${CMAKE_INSTALL_PREFIX})
configure_file(${PROJECT_SOURCE_DIR}/cmake/stavora.pc.in ${PROJECT_BINARY_DIR}/stavora.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/stavora.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
