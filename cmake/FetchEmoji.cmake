# Unpacks the emoji drawings and their licences, after fetching their npm package if need be:
#
#   cmake -DARCHIVE=<local copy, or empty> -DCACHE_DIR=<folder> -DDESTINATION=<folder> -P FetchEmoji.cmake

# Exactly this version holds the emoji that the game knows, and no others.
set(version 12.0.1)
set(expected_sha256 cfe7799d138ac0533e5dfd0b9f65d18c33d9488b765da707646e27e315457cd1)

if(NOT ARCHIVE)
    set(ARCHIVE ${CACHE_DIR}/twemoji-${version}.tgz)
    # All builds of a checkout share the download.
    file(LOCK ${CACHE_DIR} DIRECTORY)
    if(EXISTS ${ARCHIVE})
        file(SHA256 ${ARCHIVE} cached_sha256)
    endif()
    if(NOT cached_sha256 STREQUAL expected_sha256)
        execute_process(COMMAND npm pack --silent twemoji@${version}
                        WORKING_DIRECTORY ${CACHE_DIR} OUTPUT_QUIET RESULT_VARIABLE failure)
        if(failure)
            message(FATAL_ERROR "npm could not fetch twemoji ${version} (${failure}). "
                                "KESTROW_EMOJI_ARCHIVE can name a local copy.")
        endif()
    endif()
endif()

file(SHA256 ${ARCHIVE} sha256)
if(NOT sha256 STREQUAL expected_sha256)
    message(FATAL_ERROR "${ARCHIVE} has the SHA-256 ${sha256}, not ${expected_sha256}.")
endif()
file(ARCHIVE_EXTRACT INPUT ${ARCHIVE} DESTINATION ${DESTINATION} PATTERNS package/2/svg package/LICENSE
                     package/LICENSE-GRAPHICS)
