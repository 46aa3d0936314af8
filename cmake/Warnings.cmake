# Strict warnings for every target this project builds, and only for those: libraries found on the
# system come in as imported targets, whose headers CMake includes as SYSTEM, so their warnings stay
# quiet. Applied once every target exists, so a new target needs no edit here.
#
# SKELMO_WERROR makes them errors. It is off by default, so a player's newer compiler, with warnings
# this code has never met, still builds the game; CI turns it on (see .ci/run).

set(SKELMO_WARNING_FLAGS -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wnon-virtual-dtor -Woverloaded-virtual)
option(SKELMO_WERROR "Treat the project's own warnings as errors" OFF)

function(skelmo_apply_warnings)
    set(flags ${SKELMO_WARNING_FLAGS})
    # GCC's -Wconversion leaves sign changes out in C++, clang's takes them in: the same flags, the same set.
    if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
        list(APPEND flags -Wno-sign-conversion)
    endif()
    # GCC's sanitizer instrumentation makes -Wmaybe-uninitialized fire inside libstdc++ (<regex>'s
    # automaton) where it is inlined into our code; the plain build keeps the check for ours.
    if(SKELMO_SANITIZE AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        list(APPEND flags -Wno-maybe-uninitialized)
    endif()
    if(SKELMO_WERROR)
        list(APPEND flags -Werror)
    endif()
    get_property(targets DIRECTORY "${CMAKE_SOURCE_DIR}" PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target ${targets})
        get_target_property(kind ${target} TYPE)
        if(kind MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$")
            target_compile_options(${target} PRIVATE ${flags})
        endif()
    endforeach()
endfunction()

cmake_language(DEFER DIRECTORY "${CMAKE_SOURCE_DIR}" CALL skelmo_apply_warnings)
