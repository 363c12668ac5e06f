# pg_pane2.dll: the folders' libraries behind the one list of exports.
#
# A 32-bit stdcall symbol carries the size of its arguments and a 64-bit one does not. Either way the DLL
# exports the plain name, and the import library leads from the symbol to it.
set(export_list ${PROJECT_SOURCE_DIR}/cmake/exports.txt)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${export_list})
file(STRINGS ${export_list} exports REGEX "^[^#]")

set(definitions "LIBRARY pg_pane2.dll\nEXPORTS\n")
foreach(line IN LISTS exports)
    if(NOT line MATCHES "^([A-Za-z0-9_]+) +([0-9]+) *([^ ]*)$")
        message(FATAL_ERROR "${export_list}: cannot read '${line}'")
    endif()
    set(symbol ${CMAKE_MATCH_1})
    if(CMAKE_SIZEOF_VOID_P EQUAL 4)
        string(APPEND symbol "@${CMAKE_MATCH_2}")
    endif()
    string(APPEND definitions "    ${symbol} == ${CMAKE_MATCH_1}\n")
    if(CMAKE_MATCH_3)
        string(APPEND definitions "    \"${CMAKE_MATCH_3}\" = ${symbol}\n")
    endif()
endforeach()
file(GENERATE OUTPUT ${PROJECT_BINARY_DIR}/pg_pane2.def CONTENT "${definitions}")

add_library(pg_pane2 SHARED ${PROJECT_BINARY_DIR}/pg_pane2.def)
set_target_properties(pg_pane2 PROPERTIES PREFIX "")
target_sources(pg_pane2 PRIVATE docpane/dll_main.cpp)
target_include_directories(pg_pane2 INTERFACE
    $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}/include> $<INSTALL_INTERFACE:include>)
target_link_libraries(pg_pane2 PRIVATE pg_docpane)
target_link_options(pg_pane2 PRIVATE LINKER:--disable-stdcall-fixup)
