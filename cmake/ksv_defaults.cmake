# Common settings for every target of the project.
function(ksv_defaults target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Werror)
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/include)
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

# While several people work in one tree, a suite may list a file that is not
# written yet; outside strict mode such files are skipped with a warning.
option(KSV_STRICT_SOURCES "Fail on listed sources that do not exist" ON)
function(ksv_existing_sources out)
    set(found "")
    foreach(src ${ARGN})
        if(IS_ABSOLUTE ${src})
            set(path ${src})
        else()
            set(path ${CMAKE_CURRENT_SOURCE_DIR}/${src})
        endif()
        if(EXISTS ${path} OR KSV_STRICT_SOURCES)
            list(APPEND found ${src})
        else()
            message(WARNING "skipping missing source ${path}")
        endif()
    endforeach()
    set(${out} ${found} PARENT_SCOPE)
endfunction()
