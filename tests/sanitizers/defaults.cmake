# Fails unless each sanitized program named in PROGRAMS (a list of commands, each a "|"-separated
# program and its arguments) starts with the defaults built into it, and lets ASAN_OPTIONS add to
# them.
#
#   cmake -DPROGRAMS=... -P defaults.cmake

function(flag_value command options flag result)
    string(REPLACE "|" ";" command "${command}")
    execute_process(COMMAND ${CMAKE_COMMAND} -E env "ASAN_OPTIONS=${options}:help=1" ${command}
                    OUTPUT_QUIET ERROR_VARIABLE help TIMEOUT 60)
    if(help MATCHES "\t${flag}\n[^\n]*\\(Current Value: ([a-z0-9]+)\\)")
        set(${result} ${CMAKE_MATCH_1} PARENT_SCOPE)
    else()
        set(${result} "" PARENT_SCOPE)
    endif()
endfunction()

foreach(command IN LISTS PROGRAMS)
    flag_value("${command}" "" intercept_tls_get_addr built_in)
    flag_value("${command}" "" detect_leaks leaks)
    flag_value("${command}" "malloc_context_size=7" malloc_context_size added)
    if(NOT built_in STREQUAL "false" OR NOT added STREQUAL "7" OR NOT leaks STREQUAL "true")
        message(FATAL_ERROR "${command}: intercept_tls_get_addr is '${built_in}', "
                            "malloc_context_size '${added}', detect_leaks '${leaks}'")
    endif()
endforeach()
