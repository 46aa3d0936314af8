# The browser program: skelmo.js, skelmo.wasm and skelmo.data (the fonts), for the page in platform/web/site.
# Only the parts of app/ the browser uses: no command line, scripts or headless runs there.

add_library(skelmo_app STATIC app/Report.cpp app/FrameStats.cpp app/Version.cpp)
skelmo_include_root(skelmo_app app)
target_link_libraries(skelmo_app PUBLIC skelmo_content skelmo_platform
    PRIVATE PkgConfig::SDL2 nlohmann_json::nlohmann_json)

add_executable(skelmo app/web/WebMain.cpp)
# In a file, since the build tools would mangle the dollar signs on the command line.
set(web_library_functions "${CMAKE_BINARY_DIR}/library-functions.json")
file(WRITE "${web_library_functions}" "[\"$autoResumeAudioContext\", \"$dynCall\"]\n")
target_link_libraries(skelmo PRIVATE skelmo_app PkgConfig::SDL2 nlohmann_json::nlohmann_json)
# The page loads skelmo.js itself (the toolchain's own HTML output does not survive optimisation). SDL's sound
# needs the two library functions named here, which the linker would otherwise leave out.
target_link_options(skelmo PRIVATE
    -sENVIRONMENT=web
    -sALLOW_MEMORY_GROWTH=1
    -sINITIAL_MEMORY=67108864
    -sEXIT_RUNTIME=0
    -lidbfs.js
    "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${web_library_functions}"
    "-sEXPORTED_RUNTIME_METHODS=['ccall','UTF8ToString']"
    "--preload-file=${SKELMO_WEB_FONTS}/DejaVuSans.ttf@/fonts/DejaVuSans.ttf"
    "--preload-file=${SKELMO_WEB_FONTS}/DejaVuSans-Bold.ttf@/fonts/DejaVuSans-Bold.ttf")
