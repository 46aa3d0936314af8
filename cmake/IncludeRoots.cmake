# Include roots that show a target only the folders it may include.
#
# Sources stay where they are (engine/core/GameObject.h next to GameObject.cpp) and are included
# by their path from the repository root ("engine/core/GameObject.h"). No target gets the source
# root itself on its include path: each gets a small directory in the build tree that holds links
# to its own folders only, so an include of a folder it may not use finds no such file.
#
#   skelmo_include_root(<target> <folder>...)
#
# makes ${CMAKE_BINARY_DIR}/include-roots/<target>/<folder> a link to ${CMAKE_SOURCE_DIR}/<folder>
# and puts that directory on the target's public include path, so targets that link it see the
# same folders.
function(skelmo_include_root target)
    set(root "${CMAKE_BINARY_DIR}/include-roots/${target}")
    foreach(folder ${ARGN})
        get_filename_component(parent "${root}/${folder}" DIRECTORY)
        file(MAKE_DIRECTORY "${parent}")
        if(NOT EXISTS "${root}/${folder}")
            file(CREATE_LINK "${CMAKE_SOURCE_DIR}/${folder}" "${root}/${folder}" SYMBOLIC)
        endif()
    endforeach()
    get_target_property(kind ${target} TYPE)
    if(kind STREQUAL "INTERFACE_LIBRARY")
        target_include_directories(${target} INTERFACE "${root}")
    elseif(kind STREQUAL "EXECUTABLE")
        target_include_directories(${target} PRIVATE "${root}")
    else()
        target_include_directories(${target} PUBLIC "${root}")
    endif()
endfunction()

# One engine module: a static library of engine/<name>/*.cpp that sees its own folder and the
# modules it names (DEPENDS), nothing above them.
function(skelmo_engine_module name)
    cmake_parse_arguments(MODULE "" "" "DEPENDS;PRIVATE_LIBS;PUBLIC_LIBS" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/engine/${name}/*.cpp")
    set(target skelmo_engine_${name})
    if(sources)
        add_library(${target} STATIC ${sources})
        set(scope PUBLIC)
    else()
        add_library(${target} INTERFACE)
        set(scope INTERFACE)
    endif()
    skelmo_include_root(${target} engine/${name})
    foreach(dependency ${MODULE_DEPENDS})
        target_link_libraries(${target} ${scope} skelmo_engine_${dependency})
    endforeach()
    if(MODULE_PUBLIC_LIBS)
        target_link_libraries(${target} ${scope} ${MODULE_PUBLIC_LIBS})
    endif()
    if(MODULE_PRIVATE_LIBS)
        target_link_libraries(${target} PRIVATE ${MODULE_PRIVATE_LIBS})
    endif()
    set_property(GLOBAL APPEND PROPERTY SKELMO_ENGINE_MODULES ${target})
endfunction()
