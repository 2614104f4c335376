# Turns each picture and icon of assets/ into a C++ array of its bytes: assets/ghost.bmp becomes
# kestrin::assets::ghost_bmp, declared in assets/Embedded.h.
file(GLOB KESTRIN_ASSET_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/*.bmp ${CMAKE_SOURCE_DIR}/assets/*.ico)
set(KESTRIN_EMBEDDED_ASSETS "")
foreach(asset ${KESTRIN_ASSET_FILES})
  get_filename_component(name ${asset} NAME)
  string(MAKE_C_IDENTIFIER ${name} symbol)
  set(output ${CMAKE_BINARY_DIR}/generated/embedded_${symbol}.cpp)
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -DINPUT=${asset} -DOUTPUT=${output} -DSYMBOL=${symbol}
            -P ${CMAKE_SOURCE_DIR}/cmake/EmbedFile.cmake
    DEPENDS ${asset} ${CMAKE_SOURCE_DIR}/cmake/EmbedFile.cmake
    VERBATIM)
  list(APPEND KESTRIN_EMBEDDED_ASSETS ${output})
endforeach()
