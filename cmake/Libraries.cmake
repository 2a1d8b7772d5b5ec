# Third-party libraries, all from the packages in packages.txt.

find_package(PkgConfig REQUIRED)
find_package(CLI11 REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)

# In double precision: contacts with a floor hundreds of units wide need it.
pkg_check_modules(BULLET REQUIRED IMPORTED_TARGET bullet-float64)
pkg_check_modules(CURL REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(FREETYPE REQUIRED IMPORTED_TARGET freetype2)
pkg_check_modules(GLES REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(GUMBO REQUIRED IMPORTED_TARGET gumbo)
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib openssl)
pkg_check_modules(OPENAL REQUIRED IMPORTED_TARGET openal)
pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_image)
pkg_check_modules(SODIUM REQUIRED IMPORTED_TARGET libsodium)
pkg_check_modules(SQLITE REQUIRED IMPORTED_TARGET sqlite3)
pkg_check_modules(TINYGLTF REQUIRED IMPORTED_TARGET tinygltf)
pkg_check_modules(UTF8PROC REQUIRED IMPORTED_TARGET libutf8proc)

find_library(LITEHTML_LIBRARY litehtml REQUIRED)
add_library(litehtml INTERFACE)
target_link_libraries(litehtml INTERFACE ${LITEHTML_LIBRARY} PkgConfig::GUMBO)

# Vectors start at zero, and every file must agree on that.
add_compile_definitions(GLM_FORCE_CTOR_INIT)

# The build draws SVG source art into PNG with it (tools/rasterise); the game reads no SVG.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
