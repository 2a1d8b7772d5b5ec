# How a folder becomes a library or a program.

# Every .cpp file under the folders, except the programs' entry points.
function(dawnway_sources result)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# Components register themselves from static initialisers that nothing refers to, and an archive would drop those.
# So a library is a set of objects, all of which go into whatever links it.
function(dawnway_library name)
    cmake_parse_arguments(arg "" "" "SOURCES;PUBLIC;PRIVATE" ${ARGN})
    dawnway_sources(sources ${arg_SOURCES})
    add_library(${name} OBJECT ${sources})
    target_include_directories(${name} PUBLIC src)
    target_link_libraries(${name} PUBLIC ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
    target_sources(${name} INTERFACE $<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:$<TARGET_OBJECTS:${name}>>)
    target_precompile_headers(${name} PRIVATE cmake/Precompiled.h)
endfunction()

function(dawnway_program name main)
    cmake_parse_arguments(arg "" "" "LINK;AFTER" ${ARGN})
    add_executable(${name} ${main})
    target_link_libraries(${name} PRIVATE ${arg_LINK})
    if(arg_AFTER)
        add_dependencies(${name} ${arg_AFTER})
    endif()
endfunction()

# Where an uninstalled program finds assets/ and data/, from its own folder; baked files lie beside it.
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets ${PROJECT_BINARY_DIR}/assets SYMBOLIC)
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/data ${PROJECT_BINARY_DIR}/data SYMBOLIC)
