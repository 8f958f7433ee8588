set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER
        ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
endif()

# Designated initialisers leave out the fields that keep their defaults, on purpose.
add_compile_options(-Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual -Wshadow
                    -Wold-style-cast -Wconversion -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    add_compile_options(-Wuseless-cast)
else()
    # As in GCC, where it is no part of -Wconversion for C++.
    add_compile_options(-Wno-sign-conversion)
endif()
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    # GCC 12 reports overlapping copies in plain std::string concatenation (GCC bug 105329).
    add_compile_options(-Wno-restrict)
endif()
if(KESTROW_WARNINGS_AS_ERRORS)
    add_compile_options(-Werror)
endif()

# Linked by everything but the tools that only run inside the build.
add_library(kestrow_checks INTERFACE)
if(KESTROW_SANITIZE)
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    target_compile_options(kestrow_checks INTERFACE ${sanitizers} -fno-omit-frame-pointer)
    target_compile_definitions(kestrow_checks INTERFACE _GLIBCXX_ASSERTIONS)
    target_link_options(kestrow_checks INTERFACE ${sanitizers})
    # Only an executable may define the sanitizer's defaults, so each gets the definition once.
    target_sources(kestrow_checks INTERFACE
        $<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:${CMAKE_CURRENT_LIST_DIR}/sanitizer_defaults.cpp>)
endif()
if(KESTROW_THREAD_SANITIZER)
    if(KESTROW_SANITIZE)
        message(FATAL_ERROR "ThreadSanitizer and AddressSanitizer exclude each other")
    endif()
    target_compile_options(kestrow_checks INTERFACE -fsanitize=thread -fno-omit-frame-pointer)
    target_link_options(kestrow_checks INTERFACE -fsanitize=thread)
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        # Asio adds fences to the handoffs that its mutexes already order, and GCC warns that the
        # sanitizer doesn't see fences.
        target_compile_options(kestrow_checks INTERFACE -Wno-tsan)
    endif()
endif()
if(KESTROW_FUZZ)
    set(guidance -fsanitize=fuzzer-no-link)
    target_compile_options(kestrow_checks INTERFACE ${guidance}
                           -fsanitize-coverage-ignorelist=${PROJECT_SOURCE_DIR}/tests/fuzz/unguided.txt)
    target_link_options(kestrow_checks INTERFACE ${guidance})
endif()
