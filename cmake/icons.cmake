# Every icon is drawn from data/pelmora.svg at build time by librsvg's
# rsvg-convert (Debian's librsvg2-bin): the desktop's sizes into
# <build>/icons, the page's into the site.
find_program(RSVG_CONVERT rsvg-convert)
if(NOT RSVG_CONVERT)
  message(FATAL_ERROR "rsvg-convert draws the icons: install librsvg2-bin (scripts/install-deps)")
endif()

# Rules that draw the icon at each size into folder/<prefix><size>.png; the
# files' names in `out`.
function(pelmora_icons out folder prefix)
  set(svg ${PROJECT_SOURCE_DIR}/data/pelmora.svg)
  set(pngs "")
  foreach(size IN LISTS ARGN)
    set(png ${folder}/${prefix}${size}.png)
    add_custom_command(OUTPUT ${png}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
      COMMAND ${RSVG_CONVERT} --width ${size} --height ${size} --output ${png} ${svg}
      DEPENDS ${svg}
      COMMENT "The ${size}x${size} icon from data/pelmora.svg")
    list(APPEND pngs ${png})
  endforeach()
  set(${out} ${pngs} PARENT_SCOPE)
endfunction()
