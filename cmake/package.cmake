# What `cmake --install` and CPack ship. A host's build says find_package(pg_pane2) and links pg_pane2::pg_pane2.
include(CMakePackageConfigHelpers)
set(package_folder lib/cmake/pg_pane2)

add_custom_target(shipped)
add_dependencies(shipped pg_pane2 pg_host pg_view trained_data)

install(TARGETS pg_pane2 EXPORT pg_pane2 RUNTIME DESTINATION bin ARCHIVE DESTINATION lib)
install(TARGETS pg_host pg_view RUNTIME DESTINATION bin)
install(DIRECTORY ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/data DESTINATION bin)
install(FILES include/pg_pane2.h DESTINATION include)
install(FILES docs/example.c DESTINATION .)

install(EXPORT pg_pane2 NAMESPACE pg_pane2:: FILE pg_pane2-targets.cmake DESTINATION ${package_folder})
configure_package_config_file(cmake/pg_pane2-config.cmake.in pg_pane2-config.cmake INSTALL_DESTINATION ${package_folder})
write_basic_package_version_file(pg_pane2-config-version.cmake COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/pg_pane2-config.cmake ${PROJECT_BINARY_DIR}/pg_pane2-config-version.cmake
        DESTINATION ${package_folder})

# The licences of what is linked into the DLL, and of the typefaces from which its files are trained.
if(NOT TIFF_FOUND)
    install(FILES ${PG_TIFF_SOURCE}/LICENSE.md DESTINATION licences RENAME libtiff.txt)
endif()
if(CMAKE_CROSSCOMPILING)
    set(package_list ${PROJECT_SOURCE_DIR}/scripts/packages.txt)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${package_list})
    file(STRINGS ${package_list} font_packages REGEX "^fonts-")
    foreach(package IN LISTS font_packages ITEMS mingw-w64-common gcc-mingw-w64-base)
        install(FILES /usr/share/doc/${package}/copyright DESTINATION licences RENAME ${package}.txt)
    endforeach()
endif()

set(CPACK_GENERATOR ZIP)
set(CPACK_STRIP_FILES ON)
if(CMAKE_SIZEOF_VOID_P EQUAL 4)
    set(CPACK_SYSTEM_NAME x86)
else()
    set(CPACK_SYSTEM_NAME x64)
endif()
include(CPack)
