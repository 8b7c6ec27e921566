# Common settings for every target of the project.
function(ksv_defaults target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Werror)
    target_include_directories(${target} PUBLIC $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}>
                                                $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}/include>)
endfunction()

# Adds every subdirectory of DIR that has a CMakeLists.txt of its own, so that
# a new test suite, fuzz target or benchmark is one new folder.
function(ksv_add_subdirectories dir)
    file(GLOB children LIST_DIRECTORIES true RELATIVE ${dir} ${dir}/*)
    list(SORT children)
    foreach(child ${children})
        if(IS_DIRECTORY ${dir}/${child} AND EXISTS ${dir}/${child}/CMakeLists.txt)
            add_subdirectory(${dir}/${child})
        endif()
    endforeach()
endfunction()

# An executable of the project: its sources with the common settings.
function(ksv_executable name)
    add_executable(${name} ${ARGN})
    ksv_defaults(${name})
endfunction()
