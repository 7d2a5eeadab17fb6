# Has PROGRAM build the library in the folder LIBRARY anew. It looks for the source there, and an installation is to
# hold none, so SOURCE is only lent to it.
file(REMOVE_RECURSE ${LIBRARY})
file(GLOB lent RELATIVE ${SOURCE} ${SOURCE}/*)
file(COPY ${SOURCE}/ DESTINATION ${LIBRARY})
execute_process(COMMAND ${PROGRAM} --build-symbol-libs OUTPUT_VARIABLE report RESULT_VARIABLE status)
list(TRANSFORM lent PREPEND ${LIBRARY}/)
file(REMOVE ${lent})
if(NOT status EQUAL 0 OR NOT EXISTS ${LIBRARY}/metadata)
    message(FATAL_ERROR "The symbol libraries were not built (${status}):\n${report}")
endif()
