# The web build (make web, tools/web/build.sh): the same engine and game
# for emscripten, with the web platform instead of the desktop's, linked
# against the libraries tools/web/build-libs.sh built into LACQUER_WEB_PREFIX.
# The sprites come from a native build; what the title needs is packed into
# the data file beside the code (LACQUER_WEB_FIRST, its assets/ and
# sprites/), and the code carries the listing of the packages the page
# fetches after the first frame (LACQUER_WEB_LATER, tools/web/packages.py).
set(LACQUER_WEB_PREFIX "" CACHE PATH "where build-libs.sh installed the libraries")
set(LACQUER_WEB_FIRST "" CACHE PATH "the first package's staged assets/ and sprites/")
set(LACQUER_WEB_LATER "" CACHE PATH "the later packages and their packages.js")

file(GLOB_RECURSE WEB_SOURCES CONFIGURE_DEPENDS engine/*.cpp game/*.cpp examples/*.cpp)
# Not on a page: the desktop's and headless platforms, the desktop album's
# and the advertising networks' worker threads, SDL's offscreen window, the
# command line's main(); the upright card is the desktop's own.
list(FILTER WEB_SOURCES EXCLUDE REGEX "/engine/platform/sdl/")
list(APPEND WEB_SOURCES ${CMAKE_SOURCE_DIR}/engine/platform/sdl/portrait_card.cpp
  ${CMAKE_SOURCE_DIR}/engine/platform/sdl/sdl_pointer_events.cpp)
list(FILTER WEB_SOURCES EXCLUDE REGEX "/(folder_album|sdl_headless_window|ad_worker)\\.cpp$")
list(REMOVE_ITEM WEB_SOURCES ${CMAKE_SOURCE_DIR}/game/main.cpp)

add_executable(lacquer ${WEB_SOURCES})
include(tools/builtin_font.cmake)
lacquer_builtin_font(lacquer)
# The page is engine/platform/web/index.html, copied beside the code.
set_target_properties(lacquer PROPERTIES OUTPUT_NAME index SUFFIX ".js")
target_include_directories(lacquer PRIVATE ${CMAKE_SOURCE_DIR} ${LACQUER_WEB_PREFIX}/include
  ${LACQUER_WEB_PREFIX}/include/SDL2)
target_include_directories(lacquer SYSTEM PRIVATE /usr/include/stb)
target_compile_definitions(lacquer PRIVATE LACQUER_ASSET_DIR="/assets" LACQUER_BUILT_ASSET_DIR="/built")
target_compile_options(lacquer PRIVATE -Os)

set(web_dir ${CMAKE_SOURCE_DIR}/engine/platform/web)
target_link_libraries(lacquer PRIVATE
  ${LACQUER_WEB_PREFIX}/lib/libSDL2_mixer.a ${LACQUER_WEB_PREFIX}/lib/libSDL2_ttf.a
  ${LACQUER_WEB_PREFIX}/lib/libfreetype.a ${LACQUER_WEB_PREFIX}/lib/libSDL2.a
  ${LACQUER_WEB_PREFIX}/lib/libsqlite3.a)
target_link_options(lacquer PRIVATE -Os
  -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB -sFORCE_FILESYSTEM=1 -lidbfs.js
  -sEXPORTED_FUNCTIONS=_main,_malloc,_free -sEXPORTED_RUNTIME_METHODS=ccall,FS
  "SHELL:--pre-js ${LACQUER_WEB_LATER}/packages.js"
  "SHELL:--pre-js ${web_dir}/page.js"
  "SHELL:--js-library ${web_dir}/library.js"
  "SHELL:--preload-file ${LACQUER_WEB_FIRST}/assets@/assets"
  "SHELL:--preload-file ${LACQUER_WEB_FIRST}/sprites@/built/sprites")
set_property(TARGET lacquer APPEND PROPERTY LINK_DEPENDS ${web_dir}/page.js ${web_dir}/library.js
  ${LACQUER_WEB_LATER}/packages.js)
# A changed asset packs the data again, and so does one added or removed,
# which changes the listing.
set(LACQUER_WEB_LISTING "" CACHE FILEPATH "build.sh's listing of the staged files")
file(GLOB_RECURSE WEB_DATA CONFIGURE_DEPENDS ${LACQUER_WEB_FIRST}/*)
set_property(TARGET lacquer APPEND PROPERTY LINK_DEPENDS ${WEB_DATA} ${LACQUER_WEB_LISTING})

# The bare SDL2 page the start-up figure is measured against (make
# web-figures): the same library, flags and page, none of the game.
add_executable(bare_sdl EXCLUDE_FROM_ALL ${CMAKE_SOURCE_DIR}/tools/web/bare_sdl.c)
set_target_properties(bare_sdl PROPERTIES SUFFIX ".js")
target_include_directories(bare_sdl PRIVATE ${LACQUER_WEB_PREFIX}/include/SDL2)
target_compile_options(bare_sdl PRIVATE -Os)
target_link_libraries(bare_sdl PRIVATE ${LACQUER_WEB_PREFIX}/lib/libSDL2.a)
target_link_options(bare_sdl PRIVATE -Os -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=64MB -sFORCE_FILESYSTEM=1 -lidbfs.js "SHELL:--pre-js ${web_dir}/page.js")
