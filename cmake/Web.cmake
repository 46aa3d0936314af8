# The browser build (emscripten, see scripts/web.sh): the libraries come from SKELMO_WEB_PREFIX, built
# there for the browser, and stand in under the same target names the desktop build finds, so the layer
# libraries link alike. Header-only libraries are taken from the machine's own copies.

set(SKELMO_WEB_PREFIX "${CMAKE_SOURCE_DIR}/build-web/deps/prefix" CACHE PATH "Libraries built for the browser")
set(SKELMO_WEB_FONTS "/usr/share/fonts/truetype/dejavu" CACHE PATH "Folder with DejaVuSans.ttf and DejaVuSans-Bold.ttf")

foreach(font DejaVuSans.ttf DejaVuSans-Bold.ttf)
    if(NOT EXISTS "${SKELMO_WEB_FONTS}/${font}")
        message(FATAL_ERROR "No ${font} in ${SKELMO_WEB_FONTS}; install fonts-dejavu-core or set SKELMO_WEB_FONTS")
    endif()
endforeach()

# Only the few host headers the code needs, never all of /usr/include, which holds the host's C library.
set(web_host_headers "${CMAKE_BINARY_DIR}/host-headers")
foreach(library glm nlohmann)
    if(NOT EXISTS "${web_host_headers}/${library}")
        file(MAKE_DIRECTORY "${web_host_headers}")
        file(CREATE_LINK "/usr/include/${library}" "${web_host_headers}/${library}" SYMBOLIC)
    endif()
endforeach()

function(skelmo_web_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "INCLUDES;LIBS")
    add_library(${name} INTERFACE IMPORTED GLOBAL)
    set_target_properties(${name} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${arg_INCLUDES}"
        INTERFACE_LINK_LIBRARIES "${arg_LIBS}")
endfunction()

set(web_lib "${SKELMO_WEB_PREFIX}/lib")
set(web_include "${SKELMO_WEB_PREFIX}/include")
skelmo_web_library(PkgConfig::SDL2 INCLUDES "${web_include}/SDL2" LIBS "${web_lib}/libSDL2.a")
skelmo_web_library(PkgConfig::SDL2_TTF INCLUDES "${web_include}/SDL2" "${web_include}/freetype2"
    LIBS "${web_lib}/libSDL2_ttf.a" "${web_lib}/libfreetype.a")
skelmo_web_library(SQLite::SQLite3 INCLUDES "${web_include}" LIBS "${web_lib}/libsqlite3.a")
skelmo_web_library(PNG::PNG INCLUDES "${web_include}" LIBS "${web_lib}/libpng16.a" "${web_lib}/libz.a")
skelmo_web_library(glm::glm INCLUDES "${web_host_headers}")
skelmo_web_library(nlohmann_json::nlohmann_json INCLUDES "${web_host_headers}")

# The toolchain's libc++ keeps coroutines under std::experimental; a small header maps them into std.
include_directories(BEFORE SYSTEM "${CMAKE_SOURCE_DIR}/platform/web/include")
add_compile_options(-Wno-deprecated-experimental-coroutine)
# Size first: the smallest code, whole-program optimisation, no debug information. The settings store
# and the renderer recover from failures by catching them, so exceptions stay on.
set(CMAKE_CXX_FLAGS_MINSIZEREL "-Oz -DNDEBUG")
add_compile_options(-flto -fexceptions)
add_link_options(-flto -fexceptions)
