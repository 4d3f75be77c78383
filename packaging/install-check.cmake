# Installs into a scratch prefix, moves the source tree's data out of reach
# (by running from the prefix with a fresh environment) and checks that the
# installed game starts a battle with the installed data files.
set(prefix ${BUILD}/install-check)
file(REMOVE_RECURSE ${prefix})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${prefix}
                RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "install failed (${rc})")
endif()
foreach(f bin/bladeguard share/applications/io.bladeguard.Bladeguard.desktop
          share/metainfo/io.bladeguard.Bladeguard.metainfo.xml
          share/icons/hicolor/48x48/apps/io.bladeguard.Bladeguard.png
          share/icons/hicolor/scalable/apps/io.bladeguard.Bladeguard.svg
          share/man/man6/bladeguard.6 share/bladeguard/assets/lang/English.json)
  if(NOT EXISTS ${prefix}/${f})
    message(FATAL_ERROR "install is missing ${f}")
  endif()
endforeach()
file(READ ${prefix}/share/man/man6/bladeguard.6 man)
foreach(opt help version headless data\\-dir seed script scene)
  string(FIND "${man}" ".B \\-\\-${opt}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the manual page does not describe --${opt}")
  endif()
endforeach()
file(WRITE ${prefix}/check.txt "scene GamePlay\nwait 1\nexpect UIGamePlay.crrStage 0\n")
file(MAKE_DIRECTORY ${prefix}/data)
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=BLADEGUARD_ASSETS
                        ${prefix}/bin/bladeguard --headless --data-dir ${prefix}/data --script ${prefix}/check.txt
                WORKING_DIRECTORY ${prefix} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the installed game failed (${rc}): ${out}${err}")
endif()
string(FIND "${out}${err}" "${prefix}/share/bladeguard/assets" at)
if(at EQUAL -1)
  message(FATAL_ERROR "the installed game did not read its own data files: ${out}${err}")
endif()
file(REMOVE_RECURSE ${prefix})
