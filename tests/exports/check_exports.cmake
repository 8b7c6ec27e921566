# Checks that a shipped library exports exactly the 18 functions and, for the
# DLL, that it imports no compiler run-time DLL.
#   cmake -DKIND=elf|pe -DTOOL=<nm or objdump> -DLIBRARY=<file> -P check_exports.cmake
set(expected
    MyFunc2 free_printed_peer_message ksv_find_structure_id ksv_find_structure_id_by_value
    ksv_get_structure_id ksv_get_structure_name ksv_init ksv_pack ksv_pseudo_alloc ksv_unpack
    msg_local_unpack msg_local_unpack_with_length msg_peer_print msg_peer_unpack
    msg_peer_unpack_with_length struct_dealloc struct_pack struct_unpack)
list(SORT expected)

if(KIND STREQUAL "elf")
    execute_process(COMMAND ${TOOL} -D --defined-only ${LIBRARY}
                    OUTPUT_VARIABLE listing RESULT_VARIABLE status)
else()
    execute_process(COMMAND ${TOOL} -p ${LIBRARY} OUTPUT_VARIABLE listing RESULT_VARIABLE status)
endif()
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${TOOL} failed on ${LIBRARY}")
endif()

set(found "")
set(imports "")
set(in_name_table FALSE)
string(REPLACE "\n" ";" lines "${listing}")
foreach(line IN LISTS lines)
    if(KIND STREQUAL "elf")
        # "<address> <type> <name>"
        if(line MATCHES "^[0-9a-fA-F]+ [A-Za-z] ([^ ]+)$")
            list(APPEND found ${CMAKE_MATCH_1})
        endif()
    else()
        if(line MATCHES "DLL Name: (.+)$")
            list(APPEND imports ${CMAKE_MATCH_1})
        elseif(line MATCHES "\\[Ordinal/Name Pointer\\] Table")
            set(in_name_table TRUE)
        elseif(in_name_table AND line MATCHES "^[ \t]*\\[ *[0-9]+\\] ([^ ]+)$")
            list(APPEND found ${CMAKE_MATCH_1})
        elseif(in_name_table AND line MATCHES "^[ \t]*$")
            set(in_name_table FALSE)
        endif()
    endif()
endforeach()
list(SORT found)

if(NOT found STREQUAL expected)
    message(FATAL_ERROR "exports of ${LIBRARY}:\n  ${found}\nexpected exactly:\n  ${expected}")
endif()
foreach(dll IN LISTS imports)
    if(dll MATCHES "^(libstdc\\+\\+|libgcc|libwinpthread)")
        message(FATAL_ERROR "${LIBRARY} imports the run-time DLL ${dll}")
    endif()
endforeach()
list(LENGTH found count)
message(STATUS "${LIBRARY}: exactly the ${count} exports; imports: ${imports}")
