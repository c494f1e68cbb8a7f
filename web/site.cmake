# The static site: the list of levels, the page that plays one, and each
# level that is built, as <build>/site. Any static web server can serve it.
set(site_dir ${CMAKE_BINARY_DIR}/site)
set(site_pages index.html play.html play.js style.css)

set(site_outputs)
foreach(page ${site_pages})
  add_custom_command(
    OUTPUT ${site_dir}/${page}
    COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/web/${page} ${site_dir}/${page}
    DEPENDS ${PROJECT_SOURCE_DIR}/web/${page})
  list(APPEND site_outputs ${site_dir}/${page})
endforeach()

foreach(level 1 2 3 4)
  if(TARGET pelmora${level})
    add_custom_command(
      OUTPUT ${site_dir}/pelmora${level}.js ${site_dir}/pelmora${level}.wasm
      # A copy of two files wants its folder there; the pages may not have
      # made it yet.
      COMMAND ${CMAKE_COMMAND} -E make_directory ${site_dir}
      COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:pelmora${level}>
              $<TARGET_FILE_DIR:pelmora${level}>/pelmora${level}.wasm ${site_dir}
      DEPENDS pelmora${level} $<TARGET_FILE:pelmora${level}>)
    list(APPEND site_outputs ${site_dir}/pelmora${level}.js)
  endif()
endforeach()

add_custom_target(web_site ALL DEPENDS ${site_outputs})
