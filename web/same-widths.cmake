# Makes the width table again and fails, naming the difference, unless it equals the
# checked-in copy. After a change of the desktop's fonts: copy OUT over CHECKED_IN.
execute_process(COMMAND ${TOOL} OUTPUT_FILE ${OUT} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "namewise-widths failed: ${status}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUT} ${CHECKED_IN} RESULT_VARIABLE differ)
if(differ)
  execute_process(COMMAND diff -u ${CHECKED_IN} ${OUT})
  message(FATAL_ERROR "The width table differs from the desktop's measuring: copy ${OUT} to ${CHECKED_IN}")
endif()
