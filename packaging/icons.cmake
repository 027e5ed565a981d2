# The icon's PNGs, drawn from its SVG at build time by a small tool of our own (Qt Svg); the
# window embeds them, and packaging/ installs them. Included where the window is built, so
# that its resources and these files are made in one directory.
find_package(Qt6 REQUIRED COMPONENTS Svg)
add_executable(zorb_icon_png ${PROJECT_SOURCE_DIR}/packaging/icon_png.cpp)
target_link_libraries(zorb_icon_png PRIVATE Qt6::Gui Qt6::Svg)
# A build tool: not built under the sanitizers or the fuzzer, which would only slow the build.
set_target_properties(zorb_icon_png PROPERTIES COMPILE_OPTIONS "" LINK_OPTIONS "")

set(ZORB_ICON_PNGS)
foreach(size IN LISTS ZORB_ICON_SIZES)
  set(png ${ZORB_ICON_DIR}/zorb-${size}.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${ZORB_ICON_DIR}
    COMMAND zorb_icon_png ${ZORB_ICON_SVG} ${size} ${png}
    DEPENDS zorb_icon_png ${ZORB_ICON_SVG}
    COMMENT "Drawing the ${size} pixel icon"
    VERBATIM)
  list(APPEND ZORB_ICON_PNGS ${png})
endforeach()
