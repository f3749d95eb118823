# zo_add_folder(TARGET [EXCEPT NAME...])
#
# Adds the current folder's sources to TARGET and enters each sub-folder that has a CMakeLists.txt, leaving out the
# files and folders named after EXCEPT. A new file therefore needs no line anywhere.
function(zo_add_folder target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" EXCEPT)
    file(GLOB entries CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *.cpp */CMakeLists.txt)
    foreach(entry IN LISTS entries)
        string(REPLACE "/CMakeLists.txt" "" name ${entry})
        if(name IN_LIST arg_EXCEPT)
            continue()
        elseif(name STREQUAL entry)
            target_sources(${target} PRIVATE ${name})
        else()
            add_subdirectory(${name})
        endif()
    endforeach()
endfunction()
