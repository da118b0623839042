# The font compiled into the program (engine/ui/builtin_font.h): the
# interface's own, made into a source by tools/embed_font.cmake.
function(lacquer_builtin_font target)
  set(font ${CMAKE_SOURCE_DIR}/assets/fonts/Quicksand-Bold.ttf)
  set(source ${CMAKE_BINARY_DIR}/generated/builtin_font.cpp)
  add_custom_command(OUTPUT ${source}
    COMMAND ${CMAKE_COMMAND} -DINPUT=${font} -DOUTPUT=${source} -P ${CMAKE_SOURCE_DIR}/tools/embed_font.cmake
    DEPENDS ${font} ${CMAKE_SOURCE_DIR}/tools/embed_font.cmake
    COMMENT "Compiling the built-in font in")
  target_sources(${target} PRIVATE ${source})
endfunction()
