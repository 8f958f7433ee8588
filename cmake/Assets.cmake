# The target kestrow_data fills the data folder, in steps that each run only when their own
# sources have changed.

find_path(KESTROW_ROBOTO_DIR Roboto-Light.ttf REQUIRED
          PATHS /usr/share/fonts/truetype/roboto/unhinted/RobotoTTF DOC "Folder of the Roboto fonts")
find_file(KESTROW_ICON_FONT MaterialIcons-Regular.ttf REQUIRED
          PATHS /usr/share/fonts/truetype/material-design-icons-iconfont DOC "The icon font")
find_file(KESTROW_PASSWORD_LIST password.lst REQUIRED
          PATHS /usr/share/john DOC "Passwords, one a line, the most common first")

find_file(KESTROW_APACHE_LICENSE Apache-2.0 REQUIRED
          PATHS /usr/share/common-licenses DOC "The full text of the Apache License 2.0")
# The Debian copyright files of what is compiled in or shipped, by the name of its licence text.
set(KESTROW_LICENSED json=nlohmann-json3-dev asio=libasio-dev utfcpp=libutfcpp-dev
    roboto=fonts-roboto-unhinted material-icons=fonts-material-design-icons-iconfont)

add_custom_target(kestrow_data ALL)
add_dependencies(kestrow_data kestrow_keys)

# Adds a step that makes OUTPUT, given relative to the data folder. Further arguments go to
# add_custom_command.
function(kestrow_data_step description)
    cmake_parse_arguments(PARSE_ARGV 1 step "" "" "OUTPUT;RUN")
    list(TRANSFORM step_OUTPUT PREPEND ${KESTROW_DATA_DIR}/)
    add_custom_command(OUTPUT ${step_OUTPUT} ${step_RUN} COMMENT ${description} VERBATIM)
    target_sources(kestrow_data PRIVATE ${step_OUTPUT})
endfunction()

function(kestrow_font face output)
    set(source ${KESTROW_ROBOTO_DIR}/Roboto-${face}.ttf)
    kestrow_data_step("Copying ${output}" OUTPUT ${output} RUN
        COMMAND ${CMAKE_COMMAND} -E copy ${source} ${KESTROW_DATA_DIR}/${output}
        DEPENDS ${source})
endfunction()

block()
    set(builder kestrow-asset-builder)
    set(assets ${PROJECT_SOURCE_DIR}/assets)

    file(GLOB art CONFIGURE_DEPENDS ${assets}/art/*)
    kestrow_data_step("Drawing the sprite atlas" OUTPUT images/atlas.png images/atlas.txt RUN
        COMMAND ${builder} atlas ${assets}/art/manifest.txt ${KESTROW_ICON_FONT}
                ${KESTROW_DATA_DIR}/images
        DEPENDS ${builder} ${art} ${KESTROW_ICON_FONT})

    set(fetch_emoji ${CMAKE_CURRENT_LIST_DIR}/FetchEmoji.cmake)
    set(unpacked ${PROJECT_BINARY_DIR}/twemoji)
    kestrow_data_step("Drawing the emoji sheets"
        OUTPUT emoji/catalogue.txt emoji/sheet0.png emoji/sheet1.png emoji/sheet2.png
               licenses/twemoji.txt licenses/twemoji-graphics.txt RUN
        COMMAND ${CMAKE_COMMAND} -DARCHIVE=${KESTROW_EMOJI_ARCHIVE} -DDESTINATION=${unpacked}
                -DCACHE_DIR=${PROJECT_SOURCE_DIR}/.cache -P ${fetch_emoji}
        COMMAND ${builder} emoji ${unpacked}/package/2/svg ${KESTROW_DATA_DIR}/emoji
        COMMAND ${CMAKE_COMMAND} -E make_directory ${KESTROW_DATA_DIR}/licenses
        COMMAND ${CMAKE_COMMAND} -E copy ${unpacked}/package/LICENSE
                ${KESTROW_DATA_DIR}/licenses/twemoji.txt
        COMMAND ${CMAKE_COMMAND} -E copy ${unpacked}/package/LICENSE-GRAPHICS
                ${KESTROW_DATA_DIR}/licenses/twemoji-graphics.txt
        COMMAND ${CMAKE_COMMAND} -E rm -r ${unpacked}
        DEPENDS ${builder} ${fetch_emoji} ${KESTROW_EMOJI_ARCHIVE})

    file(GLOB languages CONFIGURE_DEPENDS ${assets}/languages/*.txt)
    list(TRANSFORM languages REPLACE "^.*/(.*)\\.txt$" "languages/\\1.lang" OUTPUT_VARIABLE compiled)
    kestrow_data_step("Compiling the languages" OUTPUT ${compiled} RUN
        COMMAND ${builder} languages ${assets}/languages ${KESTROW_DATA_DIR}/languages
        DEPENDS ${builder} ${languages})

    kestrow_data_step("Choosing the common passwords" OUTPUT common_passwords.txt RUN
        COMMAND ${builder} passwords ${KESTROW_PASSWORD_LIST}
                ${KESTROW_DATA_DIR}/common_passwords.txt
        DEPENDS ${builder} ${KESTROW_PASSWORD_LIST})

    set(copyright_files)
    set(copyright_arguments)
    set(license_texts)
    set(licensed_names)
    foreach(entry IN LISTS KESTROW_LICENSED)
        string(REPLACE "=" ";" entry ${entry})
        list(GET entry 0 name)
        list(GET entry 1 package)
        find_file(KESTROW_COPYRIGHT_${name} copyright REQUIRED NO_DEFAULT_PATH
                  PATHS /usr/share/doc/${package} DOC "The copyright file of ${package}")
        list(APPEND copyright_files ${KESTROW_COPYRIGHT_${name}})
        list(APPEND copyright_arguments -D${name}=${KESTROW_COPYRIGHT_${name}})
        list(APPEND license_texts licenses/${name}.txt)
        list(APPEND licensed_names ${name})
    endforeach()
    # A list would fall apart into arguments on the way to the script.
    list(JOIN licensed_names "," licensed_names)
    set(gather_licenses ${CMAKE_CURRENT_LIST_DIR}/Licenses.cmake)
    kestrow_data_step("Gathering the licence texts" OUTPUT ${license_texts} licenses/passwords.txt RUN
        COMMAND ${CMAKE_COMMAND} -DDESTINATION=${KESTROW_DATA_DIR}/licenses
                -DAPACHE=${KESTROW_APACHE_LICENSE} -DPASSWORD_LIST=${KESTROW_PASSWORD_LIST}
                -DNAMES=${licensed_names} ${copyright_arguments} -P ${gather_licenses}
        DEPENDS ${gather_licenses} ${copyright_files} ${KESTROW_APACHE_LICENSE}
                ${KESTROW_PASSWORD_LIST})

    kestrow_data_step("Synthesising the sounds"
        OUTPUT sounds/place.wav sounds/first_ding.wav sounds/later_ding.wav sounds/tick.wav RUN
        COMMAND ${builder} sounds ${KESTROW_DATA_DIR}/sounds
        DEPENDS ${builder})

    kestrow_font(Light Fonts/Roboto-Light.ttf)
    kestrow_font(Medium Fonts/Roboto-Medium.ttf)
    kestrow_font(Light Fonts/packaged/light.ttf)
    kestrow_font(Regular Fonts/packaged/regular.ttf)
    kestrow_font(Medium Fonts/packaged/medium.ttf)
    kestrow_font(Bold Fonts/packaged/bold.ttf)
endblock()
