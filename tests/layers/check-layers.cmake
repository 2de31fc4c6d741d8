# Checks that every #include points down the house: the screen host (ui/) knows nothing of the
# flow or the windows, and nothing but the Qt backend and the entry points includes Qt.
#
#   cmake -DROOT=<source tree> [-DEXPECT=<file>] -P check-layers.cmake
#
# Prints one line per fault found. Without EXPECT it fails when there is any; with EXPECT it
# fails unless the lines are exactly those of the file (the check's own test).

cmake_minimum_required(VERSION 3.25)

if(NOT ROOT)
  message(FATAL_ERROR "ROOT is not set")
endif()

set(faults "")

# Files under `folder` (below ROOT), the ones under `except` left out.
function(sources out folder except)
  file(GLOB_RECURSE found RELATIVE ${ROOT} ${ROOT}/${folder}/*.h ${ROOT}/${folder}/*.cpp)
  set(kept "")
  foreach(f IN LISTS found)
    if(except AND f MATCHES "^${except}/")
      continue()
    endif()
    list(APPEND kept ${f})
  endforeach()
  list(SORT kept)
  set(${out} ${kept} PARENT_SCOPE)
endfunction()

# A fault for every file of `files` that includes a header matching `pattern` (a header of
# `allowed` excepted).
function(forbid_includes files pattern allowed)
  foreach(f IN LISTS files)
    file(STRINGS ${ROOT}/${f} lines REGEX "^[ \t]*#[ \t]*include")
    foreach(line IN LISTS lines)
      if(line MATCHES "#[ \t]*include[ \t]*[<\"]([^>\"]+)[>\"]")
        set(header ${CMAKE_MATCH_1})
        if(header MATCHES "${pattern}" AND NOT header IN_LIST allowed)
          list(APPEND faults "${f}: includes ${header}")
        endif()
      endif()
    endforeach()
  endforeach()
  set(faults ${faults} PARENT_SCOPE)
endfunction()

# A fault for every file of `files` that names one of the words (whole words only).
function(forbid_names files)
  foreach(f IN LISTS files)
    file(STRINGS ${ROOT}/${f} lines)
    foreach(word IN LISTS ARGN)
      foreach(line IN LISTS lines)
        if(line MATCHES "(^|[^A-Za-z0-9_])${word}([^A-Za-z0-9_]|$)")
          list(APPEND faults "${f}: names ${word}")
          break()
        endif()
      endforeach()
    endforeach()
  endforeach()
  set(faults ${faults} PARENT_SCOPE)
endfunction()

set(upper "^(flow|screens|app|tools)/")
set(qt "^(Q[A-Za-z]*|Qt[A-Za-z]*/.*)$")

sources(ui ui "")
forbid_includes("${ui}" "${upper}" "")
forbid_names("${ui}" Program FlowState allWindows mdlMain nw_flow nw_screens)

sources(core ui ui/qt)
sources(flow flow "")
sources(screens screens "")
forbid_includes("${core};${flow};${screens}" "${qt}" "")

# The windows know the flow's values and context, not its procedures.
forbid_includes("${screens}" "^(flow/|ui/qt/|ui/scripted/|app/|tools/)"
                "flow/Program.h;flow/FlowState.h")
forbid_includes("${flow}" "^(ui/qt/|ui/scripted/|app/|tools/)" "")

# The backends know the core, not each other, and only the browser's includes emscripten.
sources(web ui/web "")
forbid_includes("${web}" "^(ui/qt/|ui/scripted/)" "")
sources(qtside ui/qt "")
forbid_includes("${qtside}" "^ui/web/" "")
sources(browserless ui "ui/web")
forbid_includes("${browserless};${flow};${screens}" "^emscripten" "")
# The core's rules serve every backend, so it includes none of them.
sources(hostcore ui "ui/(qt|web|scripted)")
forbid_includes("${hostcore}" "^ui/(qt|web|scripted)/" "")

# The screen host's libraries link nothing above them.
foreach(cmakelists ui/qt/CMakeLists.txt ui/web/CMakeLists.txt)
  if(EXISTS ${ROOT}/${cmakelists})
    forbid_names(${cmakelists} nw_flow nw_screens nw_headless nw_app)
  endif()
endforeach()

foreach(fault IN LISTS faults)
  message("${fault}")
endforeach()

if(EXPECT)
  file(STRINGS ${EXPECT} expected)
  if(NOT faults STREQUAL expected)
    message(FATAL_ERROR "expected the faults:\n${expected}")
  endif()
elseif(faults)
  list(LENGTH faults n)
  message(FATAL_ERROR "${n} faults: arrows that point the wrong way")
endif()
