# TIFF::TIFF: an installed libtiff when there is one, else Debian's source package, built statically.
find_package(TIFF QUIET)
if(TIFF_FOUND)
    return()
endif()

set(PG_TIFF_SOURCE ${PROJECT_SOURCE_DIR}/build/deps/tiff CACHE PATH "Where libtiff's sources are unpacked")
if(NOT EXISTS ${PG_TIFF_SOURCE}/CMakeLists.txt)
    execute_process(COMMAND ${PROJECT_SOURCE_DIR}/scripts/fetch_libtiff.sh ${PG_TIFF_SOURCE}
                    COMMAND_ERROR_IS_FATAL ANY)
endif()

block()
    set(BUILD_SHARED_LIBS OFF)
    # The bilevel codecs are libtiff's own; the ones that need a further library stay out.
    foreach(part tiff-tools tiff-tests tiff-docs tiff-contrib tiff-install cxx
                 zlib libdeflate pixarlog jpeg old-jpeg jpeg12 jbig lerc lzma zstd webp)
        set(${part} OFF CACHE BOOL "" FORCE)
    endforeach()
    set(CMAKE_MESSAGE_LOG_LEVEL WARNING)
    string(APPEND CMAKE_C_FLAGS " -w")
    add_subdirectory(${PG_TIFF_SOURCE} ${PROJECT_BINARY_DIR}/tiff EXCLUDE_FROM_ALL SYSTEM)
endblock()
if(NOT TARGET TIFF::TIFF)
    add_library(TIFF::TIFF ALIAS tiff)
endif()
