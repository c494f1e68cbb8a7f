# The static site: the list of levels, the page that plays one, each level
# that is built (one script each, its WebAssembly inside), each language's
# texts for the levels (course-<code>.js), the icons and the manifest that
# make it installable, the service worker that keeps it all for use offline,
# and last the compressed copies, as <build>/site. Any static web server can serve
# it, and it also runs opened from its folder.
set(site_dir ${CMAKE_BINARY_DIR}/site)
set(site_pages play.html site.js controls.js style.css)
# These take the list of levels and each level's line from the build
# (cmake/levels.cmake): the list's items, the page's English words, the
# levels a page may play, the count of levels in words.
set(site_made index.html texts.js play.js manifest.webmanifest)
set(icon_sizes 180 192 512)

set(site_outputs)
foreach(page ${site_pages})
  add_custom_command(
    OUTPUT ${site_dir}/${page}
    COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/web/${page} ${site_dir}/${page}
    DEPENDS ${PROJECT_SOURCE_DIR}/web/${page})
  list(APPEND site_outputs ${site_dir}/${page})
endforeach()

string(REPLACE ";" " " PELMORA_LEVELS_LINE "${PELMORA_LEVELS}")
set(LEVEL_ITEMS "")
foreach(n IN LISTS PELMORA_LEVELS)
  set(LEVEL_ABOUT_${n} "${PELMORA_LEVEL_ABOUT_${n}}")
  # One link a level, its name; the line beside it is its description, and
  # the whole card takes the link's click (style.css).
  string(APPEND LEVEL_ITEMS
    "    <li><a href=\"play.html?level=${n}\" data-page=\"play.html?level=${n}\" id=\"level-${n}\" "
    "aria-describedby=\"what-${n}\"><span class=\"name\"><span data-text=\"level\">Level</span> ${n}</span></a>\n"
    "      <span class=\"what\" id=\"what-${n}\" data-text=\"what${n}\">${LEVEL_ABOUT_${n}}.</span></li>\n")
endforeach()
# The page's words beside English, as the build read the catalogues
# (cmake/catalogues.cmake).
set(TRANSLATED_WORDS "${PELMORA_PAGE_WORDS}")
set(LANGUAGE_NAMES "${PELMORA_PAGE_NAMES}")
foreach(page ${site_made})
  configure_file(${PROJECT_SOURCE_DIR}/web/${page} ${site_dir}/${page} @ONLY)
  list(APPEND site_outputs ${site_dir}/${page})
endforeach()

# Each language's texts for the levels, which carry English's alone: the
# page loads the chosen one's before the level (play.js).
foreach(code IN LISTS PELMORA_TRANSLATIONS)
  pelmora_write_if_changed(${site_dir}/course-${code}.js
"// The course's texts in ${PELMORA_LANGUAGE_NAME_${code}}, for the levels: made by the build of
// po/${code}.po, each at its place in the template's order.
\"use strict\";
var PelmoraCourseTexts = [
${PELMORA_COURSE_TEXTS_${code}}].join(\"\\0\") + \"\\0\";
")
  list(APPEND site_outputs ${site_dir}/course-${code}.js)
endforeach()

pelmora_icons(icons ${site_dir} icon- ${icon_sizes})
list(APPEND site_outputs ${icons})

foreach(level IN LISTS PELMORA_LEVELS)
  if(TARGET pelmora${level})
    add_custom_command(
      OUTPUT ${site_dir}/pelmora${level}.js
      # The pages may not have made the folder yet. A .wasm beside the
      # script is an older build's: the service worker would keep it too.
      COMMAND ${CMAKE_COMMAND} -E make_directory ${site_dir}
      COMMAND ${CMAKE_COMMAND} -E rm -f ${site_dir}/pelmora${level}.wasm
      COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:pelmora${level}> ${site_dir}/pelmora${level}.js
      DEPENDS pelmora${level} $<TARGET_FILE:pelmora${level}>)
    list(APPEND site_outputs ${site_dir}/pelmora${level}.js)
  endif()
endforeach()

add_custom_command(
  OUTPUT ${site_dir}/sw.js
  COMMAND ${NODE_EXECUTABLE} ${PROJECT_SOURCE_DIR}/web/offline.mjs
          ${PROJECT_SOURCE_DIR}/web/sw.js ${site_dir}
  DEPENDS ${site_outputs} ${PROJECT_SOURCE_DIR}/web/sw.js ${PROJECT_SOURCE_DIR}/web/offline.mjs)

# Last, the compressed copies of what compresses (web/compress.mjs), made
# here once rather than by a server for every request.
set(site_compressed ${CMAKE_BINARY_DIR}/site-compressed.stamp)
add_custom_command(
  OUTPUT ${site_compressed}
  COMMAND ${NODE_EXECUTABLE} ${PROJECT_SOURCE_DIR}/web/compress.mjs ${site_dir}
  COMMAND ${CMAKE_COMMAND} -E touch ${site_compressed}
  DEPENDS ${site_outputs} ${site_dir}/sw.js ${PROJECT_SOURCE_DIR}/web/compress.mjs
          ${PROJECT_SOURCE_DIR}/web/encodings.mjs)

add_custom_target(web_site ALL DEPENDS ${site_outputs} ${site_dir}/sw.js ${site_compressed})
