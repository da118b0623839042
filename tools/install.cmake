# What `cmake --install` (make install, make deb) puts where a desktop looks:
# the game in bin/, its data in share/lacquer/ (the sources it reads and the
# sprites the build made, one folder), the launcher entry, the icons at the
# usual sizes and the AppStream metadata that software centres show.
#
# The installed game finds its data from where it runs, without environment
# variables: the data folder relative to the program's folder is built into
# it, so the whole tree can be moved (a package unpacked anywhere).
include(GNUInstallDirs)
set(LACQUER_INSTALL_DATADIR "${CMAKE_INSTALL_DATADIR}/lacquer" CACHE STRING
  "Where the installed game keeps its data, under the install prefix")
set(LACQUER_APP_ID org.example.lacquer)

cmake_path(ABSOLUTE_PATH CMAKE_INSTALL_BINDIR BASE_DIRECTORY /prefix OUTPUT_VARIABLE bin_at)
cmake_path(ABSOLUTE_PATH LACQUER_INSTALL_DATADIR BASE_DIRECTORY /prefix OUTPUT_VARIABLE data_at)
file(RELATIVE_PATH data_from_program ${bin_at} ${data_at})
target_compile_definitions(lacquer_engine PRIVATE LACQUER_DATA_FROM_PROGRAM="${data_from_program}")

install(TARGETS lacquer RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The sources the game reads at run time, without the art's SVG (the sprites
# stand for it) and the notes for its makers.
install(DIRECTORY ${LACQUER_ASSET_DIR}/ DESTINATION ${LACQUER_INSTALL_DATADIR}
  PATTERN art EXCLUDE
  PATTERN *.md EXCLUDE)
install(FILES ${LACQUER_ASSET_DIR}/art/sprites.json DESTINATION ${LACQUER_INSTALL_DATADIR}/art)
if(ART_SPRITES)
  install(FILES ${ART_SPRITES} DESTINATION ${LACQUER_INSTALL_DATADIR}/sprites)
else()
  install(DIRECTORY ${LACQUER_BUILT_ASSET_DIR}/sprites DESTINATION ${LACQUER_INSTALL_DATADIR})
endif()

# Icons: the window's icon drawn at each size from 48 pixels up (and as
# itself for scalable desktops), a plainer drawing for the small sizes of
# menus and panels, where the window icon's sparkles and thin outline blur.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
set(ICON_LARGE ${LACQUER_ASSET_DIR}/art/shell/Icon.svg)
set(ICON_SMALL ${CMAKE_SOURCE_DIR}/desktop/Icon_Small.svg)
set(ICON_DIR ${CMAKE_BINARY_DIR}/icons/hicolor)
set(ICON_PNGS)
foreach(size 16 22 24 32 48 64 128 256 512)
  if(size LESS_EQUAL 32)
    set(svg ${ICON_SMALL})
  else()
    set(svg ${ICON_LARGE})
  endif()
  set(png ${ICON_DIR}/${size}x${size}/apps/${LACQUER_APP_ID}.png)
  add_custom_command(
    OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${ICON_DIR}/${size}x${size}/apps
    COMMAND ${RSVG_CONVERT} -w ${size} -h ${size} -o ${png} ${svg}
    DEPENDS ${svg}
    COMMENT "Icon ${size}x${size}"
    VERBATIM)
  list(APPEND ICON_PNGS ${png})
  install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
add_custom_target(icons ALL DEPENDS ${ICON_PNGS})
install(FILES ${ICON_LARGE} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
  RENAME ${LACQUER_APP_ID}.svg)

install(FILES ${CMAKE_SOURCE_DIR}/desktop/${LACQUER_APP_ID}.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
configure_file(${CMAKE_SOURCE_DIR}/desktop/${LACQUER_APP_ID}.metainfo.xml.in
  ${CMAKE_BINARY_DIR}/desktop/${LACQUER_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/desktop/${LACQUER_APP_ID}.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
