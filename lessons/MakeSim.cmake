# Turns one lesson source into its simulation file: the source's "simulation" object is the
# description kelvara-cli create reads; the "lesson" object beside it (the span of the lesson and
# the results its page states) stays in the tree for the tests.
#   cmake -DCLI=kelvara-cli -DSOURCE=lesson.json -DSCRATCH=description.json -DOUT=lesson.sim
#         -P MakeSim.cmake
file(READ "${SOURCE}" text)
string(JSON description ERROR_VARIABLE fault GET "${text}" simulation)
if(fault)
  message(FATAL_ERROR "${SOURCE}: ${fault}")
endif()
file(WRITE "${SCRATCH}" "${description}\n")
execute_process(COMMAND "${CLI}" create "${SCRATCH}" --out "${OUT}" RESULT_VARIABLE code
                ERROR_VARIABLE messages)
file(REMOVE "${SCRATCH}")
if(NOT code EQUAL 0)
  file(REMOVE "${OUT}")
  message(FATAL_ERROR "${SOURCE}: kelvara-cli create refused the lesson:\n${messages}")
endif()
