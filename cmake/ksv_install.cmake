# What `cmake --install` puts into a prefix: the library, its public
# headers, ksvdump with its man page, a CMake package (find_package(ksvdll)
# gives the imported target ksvdll::ksvdll) and a pkg-config file.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

install(TARGETS ksvdll EXPORT ksvdll_targets
        LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
        RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
        INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
target_include_directories(ksvdll INTERFACE $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/include/ksvdll DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}
        FILES_MATCHING PATTERN "*.h")

install(EXPORT ksvdll_targets NAMESPACE ksvdll:: FILE ksvdllTargets.cmake
        DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/ksvdll)
configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/package/ksvdllConfig.cmake.in
                              ${PROJECT_BINARY_DIR}/ksvdllConfig.cmake
                              INSTALL_DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/ksvdll)
write_basic_package_version_file(${PROJECT_BINARY_DIR}/ksvdllConfigVersion.cmake
                                 VERSION ${PROJECT_VERSION} COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/ksvdllConfig.cmake ${PROJECT_BINARY_DIR}/ksvdllConfigVersion.cmake
        DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/ksvdll)

file(RELATIVE_PATH KSV_PREFIX_FROM_PKGCONFIG /prefix/${CMAKE_INSTALL_LIBDIR}/pkgconfig /prefix)
configure_file(${PROJECT_SOURCE_DIR}/cmake/package/ksvdll.pc.in ${PROJECT_BINARY_DIR}/ksvdll.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/ksvdll.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)

if(TARGET ksvdump)
    install(TARGETS ksvdump RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    # The man page is the help text, made by ksvdump itself.
    add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/ksvdump.1 COMMAND $<TARGET_FILE:ksvdump> man > ${PROJECT_BINARY_DIR}/ksvdump.1
                       DEPENDS ksvdump VERBATIM)
    add_custom_target(ksvdump_man ALL DEPENDS ${PROJECT_BINARY_DIR}/ksvdump.1)
    install(FILES ${PROJECT_BINARY_DIR}/ksvdump.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endif()
