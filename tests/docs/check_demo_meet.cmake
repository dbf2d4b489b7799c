# The demo meet's entries files in examples/ are those its script writes, so
# the script and the kept files cannot drift apart.
file(REMOVE_RECURSE "${OUT}")
execute_process(COMMAND ${PYTHON} ${EXAMPLES}/make_demo_meet.py --out ${OUT} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "make_demo_meet.py failed")
endif()
foreach(name demo-pameldinger.vhx demo-pameldinger-oppdatert.vhx)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUT}/${name} ${EXAMPLES}/${name} RESULT_VARIABLE differs)
  if(differs)
    message(FATAL_ERROR "examples/${name} is not what make_demo_meet.py writes: run it and commit the files")
  endif()
endforeach()
