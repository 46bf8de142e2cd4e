# Collects the .cpp files below the given folders (relative to the source root) into OUT.
# New files are picked up on the next build without editing any CMake file. A folder set that
# holds no sources yet yields one empty file, so its library can still be declared.
function(lastwall_glob out)
    set(all)
    foreach(dir IN LISTS ARGN)
        file(GLOB_RECURSE found CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${dir}/*.cpp")
        list(APPEND all ${found})
    endforeach()
    if(NOT all)
        set(empty "${CMAKE_BINARY_DIR}/empty_${out}.cpp")
        file(WRITE "${empty}" "")
        set(all "${empty}")
    endif()
    set(${out} ${all} PARENT_SCOPE)
endfunction()
