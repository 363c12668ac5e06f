# The target trained_data puts the recogniser's files at data/ocr.* beside the DLL.
#
# The trainer runs on the build machine, so it has a build of its own, which both DLLs share. Ninja would hold
# back the trainer's lines until the minutes of training end, so the step has the terminal to itself.
set(PG_TRAINED_DATA "$ENV{PG_TRAINED_DATA}" CACHE PATH "A folder of trained files to use in place of training")

if(PG_TRAINED_DATA)
    set(trained_folder ${PG_TRAINED_DATA})
else()
    set(trained_folder ${PROJECT_SOURCE_DIR}/build/native/data)
    set(train COMMAND ${PROJECT_SOURCE_DIR}/scripts/build.sh native trained_data)
endif()

add_custom_target(trained_data ALL ${train}
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${trained_folder} ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/data
    COMMENT "Checking the trained files"
    USES_TERMINAL)
