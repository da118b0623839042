# Sprites: every assets/art/**/<Name>.svg becomes <build>/assets/sprites/<Name>.png.
# An SVG's width and height are its pixel size on a 1920x1080 screen, so it is
# rendered at zoom 1; then colour is bled into its transparent pixels so that
# filtering never pulls black into the edges, and tools/pack-sprite.sh packs
# the file: a dithered palette (pngquant) where it keeps the picture within
# its quality floor, about half the lossless size, otherwise losslessly
# (optipng). Each sprite is rebuilt only when its own SVG (or the bleed or
# packing tool) changes.

# A cross build (such as the web toolchain's compile check) could not run the
# bleed tool it compiles; sprites come from the native build.
if(CMAKE_CROSSCOMPILING)
  return()
endif()

find_program(RSVG_CONVERT rsvg-convert REQUIRED)
find_package(ZLIB REQUIRED)
find_program(PNGQUANT pngquant)
if(NOT PNGQUANT)
  message(STATUS "pngquant not found: sprites are packed losslessly, twice the size (tools/install-deps.sh installs it)")
endif()
set(ART_PACK_TOOL ${CMAKE_SOURCE_DIR}/tools/pack-sprite.sh)
set(ART_PACK COMMAND ${ART_PACK_TOOL})

add_executable(alpha_bleed ${CMAKE_SOURCE_DIR}/tools/alpha_bleed.cpp)
target_include_directories(alpha_bleed SYSTEM PRIVATE /usr/include/stb)
target_link_libraries(alpha_bleed PRIVATE ZLIB::ZLIB)

set(ART_SOURCE_DIR ${CMAKE_SOURCE_DIR}/assets/art)
set(ART_SPRITE_DIR ${CMAKE_BINARY_DIR}/assets/sprites)
# rsvg's raw output waits here, so a failed bleed never leaves a finished-looking sprite.
set(ART_RAW_DIR ${CMAKE_BINARY_DIR}/art-raw)
file(MAKE_DIRECTORY ${ART_SPRITE_DIR} ${ART_RAW_DIR})

file(GLOB_RECURSE ART_SVGS CONFIGURE_DEPENDS ${ART_SOURCE_DIR}/*.svg)
list(SORT ART_SVGS)

set(ART_SPRITES)
set(ART_NAMES)
foreach(svg IN LISTS ART_SVGS)
  get_filename_component(name ${svg} NAME_WLE)
  # Scenes and store keys name sprites by stem alone, across all groups.
  if(name IN_LIST ART_NAMES)
    message(FATAL_ERROR "Two SVG files are both named ${name}: sprite names must be unique across assets/art (second: ${svg})")
  endif()
  list(APPEND ART_NAMES ${name})
  set(ART_SVG_${name} ${svg})

  set(raw ${ART_RAW_DIR}/${name}.png)
  set(png ${ART_SPRITE_DIR}/${name}.png)
  file(RELATIVE_PATH shown ${CMAKE_SOURCE_DIR} ${svg})
  add_custom_command(
    OUTPUT ${png}
    COMMAND ${RSVG_CONVERT} -o ${raw} ${svg}
    COMMAND alpha_bleed ${raw} ${png}
    ${ART_PACK} ${png}
    DEPENDS ${svg} alpha_bleed ${ART_PACK_TOOL}
    COMMENT "Sprite ${name} from ${shown}"
    VERBATIM)
  list(APPEND ART_SPRITES ${png})
endforeach()

# Previews: a sprite in sprites.json with {"of": "Name", "zoom": z} is Name's
# SVG rendered at zoom z, for screens that show a picture far smaller than
# where it was drawn for (the level list's hands and nails), so they never
# read the large picture. Its ppu is Name's times z, which keeps its size.
set(ART_SETTINGS_FILE ${ART_SOURCE_DIR}/sprites.json)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${ART_SETTINGS_FILE})
file(READ ${ART_SETTINGS_FILE} ART_SETTINGS)
string(JSON setting_count LENGTH "${ART_SETTINGS}")
math(EXPR last_setting "${setting_count} - 1")
foreach(index RANGE ${last_setting})
  string(JSON name MEMBER "${ART_SETTINGS}" ${index})
  string(JSON of ERROR_VARIABLE not_a_preview GET "${ART_SETTINGS}" ${name} of)
  if(not_a_preview)
    continue()
  endif()
  string(JSON zoom ERROR_VARIABLE no_zoom GET "${ART_SETTINGS}" ${name} zoom)
  if(no_zoom OR NOT zoom GREATER 0 OR zoom GREATER 1)
    message(FATAL_ERROR "${ART_SETTINGS_FILE}: the preview ${name} needs a \"zoom\" above 0 and at most 1")
  endif()
  if(name IN_LIST ART_NAMES)
    message(FATAL_ERROR "${ART_SETTINGS_FILE}: the preview ${name} has the name of a sprite that has its own SVG")
  endif()
  if(NOT DEFINED ART_SVG_${of})
    message(FATAL_ERROR "${ART_SETTINGS_FILE}: the preview ${name} is of ${of}, which has no SVG in assets/art")
  endif()
  list(APPEND ART_NAMES ${name})
  set(raw ${ART_RAW_DIR}/${name}.png)
  set(png ${ART_SPRITE_DIR}/${name}.png)
  add_custom_command(
    OUTPUT ${png}
    COMMAND ${RSVG_CONVERT} --zoom ${zoom} -o ${raw} ${ART_SVG_${of}}
    COMMAND alpha_bleed ${raw} ${png}
    ${ART_PACK} ${png}
    DEPENDS ${ART_SVG_${of}} alpha_bleed ${ART_PACK_TOOL}
    COMMENT "Sprite ${name}, ${of} at zoom ${zoom}"
    VERBATIM)
  list(APPEND ART_SPRITES ${png})
endforeach()

add_custom_target(art ALL DEPENDS ${ART_SPRITES})
