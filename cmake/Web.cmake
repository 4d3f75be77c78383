# The browser build: included from CMakeLists.txt when BLADEGUARD_WEB is on,
# configured by scripts/build-web with the web toolchain and the libraries it
# built (BLADEGUARD_WEB_PREFIX). Everything the browser build needs differently
# is set here, so the desktop build never sees it.
if(NOT EMSCRIPTEN)
  message(FATAL_ERROR "BLADEGUARD_WEB needs the web toolchain: run scripts/build-web")
endif()
if(NOT BLADEGUARD_WEB_PREFIX)
  message(FATAL_ERROR "BLADEGUARD_WEB_PREFIX must name the folder of the web libraries")
endif()

# The one switch the platform layer looks at.
add_compile_definitions(BLADEGUARD_WEB=1)
# The JSON parser reports errors by throwing.
add_compile_options(-fexceptions)
# This toolchain's library has coroutines only in their experimental form,
# which its compiler marks as going away; that is known and not our fault.
add_compile_options(-Wno-deprecated-experimental-coroutine)
add_link_options(-fexceptions)
# Data files are packed into the page's download and appear under /assets.
set(BG_ASSET_DIR "/assets")
if(NOT CMAKE_BUILD_TYPE STREQUAL "Debug")
  add_compile_options(-O3)
endif()

find_program(BG_PYFTSUBSET pyftsubset REQUIRED)

# The fonts travel with the page, cut down to the letters the game can show:
# Latin with Vietnamese, punctuation, currency and the symbols the texts use.
set(BG_FONT_SOURCE_DIR "/usr/share/fonts/truetype/dejavu" CACHE PATH "Folder of the DejaVu fonts to subset")
set(BG_FONT_UNICODES "U+0020-007E,U+00A0-024F,U+0300-036F,U+1E00-1EFF,U+2000-206F,U+20A0-20CF,U+2100-215F,U+2190-21FF,U+2212,U+2600-26FF,U+2700-27BF,U+25A0-25FF")

function(bg_web_fonts out_dir out_var)
  set(outputs)
  file(GLOB lang_files ${CMAKE_SOURCE_DIR}/assets/lang/*.json)
  foreach(face DejaVuSans DejaVuSans-Bold)
    set(out ${out_dir}/${face}.ttf)
    add_custom_command(OUTPUT ${out}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${out_dir}
      COMMAND ${CMAKE_COMMAND} -E cat ${lang_files} > ${out_dir}/texts.txt
      COMMAND ${BG_PYFTSUBSET} ${BG_FONT_SOURCE_DIR}/${face}.ttf --output-file=${out}
              --unicodes=${BG_FONT_UNICODES} --text-file=${out_dir}/texts.txt
              --layout-features=* --no-hinting --desubroutinize --name-IDs=* --name-languages=*
      DEPENDS ${BG_FONT_SOURCE_DIR}/${face}.ttf ${lang_files}
      COMMENT "Subsetting ${face} for the browser"
      VERBATIM)
    list(APPEND outputs ${out})
  endforeach()
  set(${out_var} ${outputs} PARENT_SCOPE)
endfunction()

# Links TARGET as the page: bladeguard.html with its .js, .wasm and .data.
function(bg_web_executable target)
  set(font_dir ${CMAKE_BINARY_DIR}/web-fonts)
  bg_web_fonts(${font_dir} fonts)
  # The page's own messages, from the language files.
  file(GLOB lang_files ${CMAKE_SOURCE_DIR}/assets/lang/*.json)
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/texts.js
    COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/web/page-texts.py ${CMAKE_BINARY_DIR}/texts.js ${lang_files}
    DEPENDS ${CMAKE_SOURCE_DIR}/web/page-texts.py ${lang_files}
    VERBATIM)
  add_custom_target(${target}_page DEPENDS ${fonts} ${CMAKE_BINARY_DIR}/texts.js)
  add_dependencies(${target} ${target}_page)

  # CMake would mangle the '$' of these names on a command line; a response
  # file carries them untouched. SDL's audio and its callbacks need both.
  set(rsp ${CMAKE_BINARY_DIR}/web-link.rsp)
  file(WRITE ${rsp} "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=[\"$autoResumeAudioContext\",\"$dynCall\"]\n")

  file(GLOB_RECURSE asset_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/*)
  set(page ${CMAKE_SOURCE_DIR}/web/shell.html)
  set_target_properties(${target} PROPERTIES SUFFIX ".html"
    LINK_DEPENDS "${page};${rsp};${fonts};${asset_files}")
  target_link_options(${target} PRIVATE
    "@${rsp}"
    "SHELL:--shell-file ${page}"
    -sMINIFY_HTML=0
    -sALLOW_MEMORY_GROWTH=1
    -sINITIAL_MEMORY=128MB
    -sENVIRONMENT=web
    -sFORCE_FILESYSTEM=1
    -sEXIT_RUNTIME=0
    -lidbfs.js
    "-sEXPORTED_FUNCTIONS=[\"_main\",\"_bladeguard_console\"]"
    "-sEXPORTED_RUNTIME_METHODS=[\"FS\",\"IDBFS\",\"ccall\",\"cwrap\",\"addRunDependency\",\"removeRunDependency\"]"
    # Repeated options need SHELL: or CMake keeps only the first of each.
    "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@/assets"
    "SHELL:--preload-file ${font_dir}@/assets/fonts"
    "SHELL:--exclude-file *.md"
    "SHELL:--exclude-file *.txt")
  if(CMAKE_BUILD_TYPE STREQUAL "Debug")
    target_link_options(${target} PRIVATE -O1 -sASSERTIONS=1)
  else()
    target_link_options(${target} PRIVATE -O3)
  endif()
endfunction()
