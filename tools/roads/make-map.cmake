# Makes roads.md, roads.svg and roads.pdf in OUT with ROADS (namewise-roads) and DOT (Graphviz).
# With COMPARE, checks that each is byte for byte the copy in that folder, then removes OUT.
foreach(var ROADS DOT OUT)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "make-map.cmake needs -D${var}=...")
  endif()
endforeach()

file(MAKE_DIRECTORY ${OUT})
execute_process(COMMAND ${ROADS} --md ${OUT}/roads.md --dot ${OUT}/roads.dot
                RESULT_VARIABLE rc OUTPUT_VARIABLE figures)
message(STATUS "${figures}")
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "namewise-roads failed")
endif()
foreach(format svg pdf)
  execute_process(COMMAND ${DOT} -T${format} ${OUT}/roads.dot -o ${OUT}/roads.${format}
                  RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "dot -T${format} failed")
  endif()
endforeach()
# The PDF would otherwise carry the time it was made.
execute_process(COMMAND ${ROADS} --strip-pdf-date ${OUT}/roads.pdf RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "could not take the date out of roads.pdf")
endif()
file(REMOVE ${OUT}/roads.dot)

# The map is drawn to be printed at full size on one A3 sheet (842 x 1191 points).
file(STRINGS ${OUT}/roads.pdf boxes REGEX "/MediaBox")
if(NOT boxes MATCHES "/MediaBox \\[ *0 +0 +([0-9.]+) +([0-9.]+) *\\]")
  message(FATAL_ERROR "roads.pdf has no page size")
endif()
if(CMAKE_MATCH_1 GREATER 842 OR CMAKE_MATCH_2 GREATER 1191)
  message(FATAL_ERROR "The map is ${CMAKE_MATCH_1} x ${CMAKE_MATCH_2} points, larger than A3 "
                      "(842 x 1191): it would not print at full size on one sheet")
endif()

if(DEFINED COMPARE)
  set(differ "")
  foreach(file roads.md roads.svg roads.pdf)
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUT}/${file} ${COMPARE}/${file}
                    RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0)
      list(APPEND differ ${file})
    endif()
  endforeach()
  if(differ)
    message(FATAL_ERROR "The map differs from the program's: ${differ}. Copy the files the "
                        "build made (roads/ in the build folder) into docs/.")
  endif()
  file(REMOVE_RECURSE ${OUT})
endif()
