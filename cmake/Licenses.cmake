# Writes the licence texts of what the game compiles in or ships beside it into a folder:
#
#   cmake -DDESTINATION=<folder> -DAPACHE=<Apache 2.0 text> -DPASSWORD_LIST=<file>
#         -DNAMES=<name>,<name>... -D<name>=<Debian copyright file>... -P Licenses.cmake
#
# Each <name> becomes <name>.txt. A Debian copyright file that only refers to
# the Apache License gets its full text appended.

cmake_minimum_required(VERSION 3.25)  # Run as a script, it sets no policies otherwise.

file(MAKE_DIRECTORY ${DESTINATION})
string(REPLACE "," ";" names "${NAMES}")
foreach(name IN LISTS names)
    file(READ ${${name}} text)
    if(text MATCHES "common-licenses/Apache-2.0")
        file(READ ${APACHE} apache)
        string(APPEND text "\n\nThe Apache License, Version 2.0, in full:\n\n${apache}")
    endif()
    file(WRITE ${DESTINATION}/${name}.txt "${text}")
endforeach()

file(STRINGS ${PASSWORD_LIST} header REGEX "^#!comment:")
list(TRANSFORM header REPLACE "^#!comment: ?" "")
list(JOIN header "\n" header)
file(WRITE ${DESTINATION}/passwords.txt
     "common_passwords.txt is a selection of the most common passwords in password.lst, from "
     "Debian's john-data package. The list's own header says:\n\n${header}\n")
