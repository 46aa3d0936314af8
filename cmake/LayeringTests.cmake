# Tests that the include roots hold: a file of a lower module or layer that includes a header of
# one above it must not compile. Each case is a one-line source compiled with the include path of
# the target it stands for; the test passes only when the compiler reports the header as missing,
# so a case that fails for any other reason fails the test. A control case that includes a
# permitted header must compile, so the cases cannot pass merely because nothing compiles.

set(layering_dir "${CMAKE_BINARY_DIR}/layering")

function(skelmo_layering_case name target header expect_missing)
    set(source "${layering_dir}/${name}.cpp")
    file(WRITE "${source}" "#include \"${header}\"\n")
    add_library(layering_${name} OBJECT EXCLUDE_FROM_ALL "${source}")
    target_link_libraries(layering_${name} PRIVATE ${target})
    add_test(NAME Layering.${name}
        COMMAND ${CMAKE_COMMAND} --build ${CMAKE_BINARY_DIR} --target layering_${name})
    if(expect_missing)
        string(REPLACE "." "\\." pattern "${header}")
        set_tests_properties(Layering.${name} PROPERTIES
            PASS_REGULAR_EXPRESSION "${pattern}: No such file or directory" RESOURCE_LOCK layering)
    else()
        set_tests_properties(Layering.${name} PROPERTIES RESOURCE_LOCK layering)
    endif()
endfunction()

skelmo_layering_case(GameSeesTheEngine skelmo_game "engine/core/GameObject.h" FALSE)
skelmo_layering_case(CoreCannotSeeTheRuntime skelmo_engine_core "engine/runtime/Engine.h" TRUE)
skelmo_layering_case(CoreCannotSeeTheInterface skelmo_engine_core "engine/ui/UISystem.h" TRUE)
skelmo_layering_case(RenderCannotSeeTheInterface skelmo_engine_render "engine/ui/Text.h" TRUE)
skelmo_layering_case(EngineCannotSeeTheGame skelmo_engine "game/flow/GameManager.h" TRUE)
skelmo_layering_case(EngineCannotSeeThePlatform skelmo_engine "platform/SdlRenderer.h" TRUE)
skelmo_layering_case(GameCannotSeeContent skelmo_game "content/Game.h" TRUE)
skelmo_layering_case(GameCannotSeeTheApp skelmo_game "app/Shell.h" TRUE)
skelmo_layering_case(GameCannotSeeThePlatform skelmo_game "platform/SdlRenderer.h" TRUE)
skelmo_layering_case(GameCannotSeeSdl skelmo_game "SDL.h" TRUE)

# SDL and SQLite by any spelling of the path: only where they belong.
add_test(NAME Layering.LibraryHeadersStayInTheirFolders
    COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${CMAKE_SOURCE_DIR} -P ${CMAKE_SOURCE_DIR}/cmake/CheckLibraryIncludes.cmake)
