# Each folder of tests/ is one program, test-<folder>, on top of the harness in tests/support.

find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

file(CREATE_LINK ${PROJECT_SOURCE_DIR}/tests/assets ${PROJECT_BINARY_DIR}/test-assets SYMBOLIC)

# tests/support/engine runs a bare engine; tests/support/game adds the game and its local server.
dawnway_library(engine-harness SOURCES tests/support/engine PUBLIC engine nlohmann_json::nlohmann_json)
dawnway_library(game-harness SOURCES tests/support/game PUBLIC engine-harness game server)
target_include_directories(engine-harness PUBLIC tests)

add_library(test-libraries INTERFACE)
target_include_directories(test-libraries INTERFACE tests)
target_link_libraries(test-libraries INTERFACE GTest::gmock_main nlohmann_json::nlohmann_json PkgConfig::HTTPLIB)

# What ./check builds under the sanitizers, and what it builds for release.
add_custom_target(unit-tests)
add_custom_target(playthroughs)

function(dawnway_tests folder)
    dawnway_sources(sources tests/${folder})
    if(NOT sources)
        return()
    endif()
    add_executable(test-${folder} ${sources})
    target_link_libraries(test-${folder} PRIVATE test-libraries ${ARGN})
    target_precompile_headers(test-${folder} PRIVATE cmake/Precompiled.h <gmock/gmock.h>)
    # The harnesses read the game's assets and the local server its content, both with their baked pictures.
    if(NOT folder STREQUAL bake)
        add_dependencies(test-${folder} bake)
    endif()
    if(folder STREQUAL playthroughs)
        add_dependencies(playthroughs test-${folder})
    else()
        add_dependencies(unit-tests test-${folder})
    endif()
    # The playthroughs run on the release build alone. Registered here too, their program would be missing from the
    # sanitizers' build, and ctest would count that as a failure.
    if(folder STREQUAL playthroughs AND DAWNWAY_SANITIZE)
        return()
    endif()
    gtest_discover_tests(test-${folder} TEST_PREFIX ${folder}. DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
        PROPERTIES LABELS ${folder} TIMEOUT 600)
endfunction()

include(GoogleTest)
dawnway_tests(engine engine-harness PkgConfig::BULLET PkgConfig::SDL PkgConfig::TINYGLTF)
dawnway_tests(server server PkgConfig::SQLITE)
dawnway_tests(bake baker)
target_compile_definitions(test-bake PRIVATE DAWNWAY_RASTERISE="${PROJECT_SOURCE_DIR}/tools/rasterise")
foreach(folder framework backend analytics content battle skills home ordeals playthroughs)
    dawnway_tests(${folder} game-harness)
endforeach()

# One playthrough runs the game's own program, and watches its database.
add_dependencies(test-playthroughs dawnway)
target_link_libraries(test-playthroughs PRIVATE PkgConfig::SQLITE)

dawnway_program(dawnway-drive tests/drive/main.cpp LINK game-harness CLI11::CLI11 AFTER bake)
dawnway_program(dawnway-balance tests/balance/main.cpp LINK game-harness CLI11::CLI11 AFTER bake)
target_sources(dawnway-balance PRIVATE tests/balance/Mission.cpp)

dawnway_sources(benchmarks bench)
add_executable(dawnway-bench ${benchmarks})
target_link_libraries(dawnway-bench PRIVATE game-harness benchmark::benchmark_main PkgConfig::BULLET PkgConfig::HTTPLIB)
add_dependencies(dawnway-bench bake)

# The playthroughs also run the programs themselves; the last two are only kept building.
add_dependencies(playthroughs dawnway dawnway-server dawnway-drive dawnway-balance dawnway-bench)
