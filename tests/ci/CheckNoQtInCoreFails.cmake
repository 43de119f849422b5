# The Qt check must fail on the sample tree, naming exactly its two core includes
# (the line as written: a directive may be spaced),
# and let the desktop's own include and the look-alikes pass.
execute_process(COMMAND ${CMAKE_COMMAND} -DRT_SOURCE_DIR=${SAMPLE_DIR} -P ${CHECK_SCRIPT}
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE error)
if(result EQUAL 0)
  message(FATAL_ERROR "the check passed a tree with Qt in its core:\n${output}${error}")
endif()
string(FIND "${error}" "src/comm/UsesQt.h:4: #include <QString>\nsrc/sidedocs/report/Grid.h:3: #  include \"QtGui/QColor\"\nCMake Error" at)
if(at EQUAL -1)
  message(FATAL_ERROR "unexpected report:\n${error}")
endif()
string(FIND "${error}" "2 Qt header(s) included outside src/ui" counted)
string(FIND "${error}" "Window" window)
string(FIND "${error}" "Fine" fine)
if(counted EQUAL -1 OR NOT window EQUAL -1 OR NOT fine EQUAL -1)
  message(FATAL_ERROR "the check named a file it must let pass:\n${error}")
endif()
