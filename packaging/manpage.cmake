# Writes the manual page from the game's own --help, so the two never differ.
#   cmake -DBINARY=build/bladeguard -DVERSION=0.1.0 -DOUT=build/bladeguard.6 -P manpage.cmake
execute_process(COMMAND ${BINARY} --help OUTPUT_VARIABLE help RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${BINARY} --help failed (${rc})")
endif()
string(REPLACE "\\" "\\\\" help "${help}")
string(REPLACE "-" "\\-" help "${help}")
string(REGEX REPLACE "\n$" "" help "${help}")
string(REPLACE "\n" ";" lines "${help}")
set(options "")
foreach(line IN LISTS lines)
  # "  --flag ARG   what it does" -> a tagged paragraph
  if(line MATCHES "^  (\\\\-[^ ]+( [A-Z|']+[^ ]*)?) +(.*)$")
    string(APPEND options ".TP\n.B ${CMAKE_MATCH_1}\n${CMAKE_MATCH_3}\n")
  endif()
endforeach()
file(WRITE ${OUT} ".TH BLADEGUARD 6 \"\" \"Bladeguard ${VERSION}\" \"Games\"
.SH NAME
bladeguard \\- side\\-view action defence game
.SH SYNOPSIS
.B bladeguard
[\\fIoptions\\fR]
.SH DESCRIPTION
Pick one of three heroes and fight through 75 stages of enemies and bosses
with sword combos, a gun, wing shots, skills and a timed master form;
between battles, upgrade heroes, weapons, skills and tiers.
.PP
Move with A/D or the arrow keys, jump with Space, strike with J, fire with K,
skills U and I, master form L, potions 1 and 2, pause with Escape. F1 lists
every key; keys and gamepad buttons can be rebound in the settings.
.SH OPTIONS
${options}.SH FILES
.TP
.I $XDG_DATA_HOME/Bladeguard/Bladeguard/
stored progress and settings (default ~/.local/share/Bladeguard/Bladeguard/)
.SH ENVIRONMENT
.TP
.B BLADEGUARD_ASSETS
folder of the game's data files, instead of the installed ones
")
