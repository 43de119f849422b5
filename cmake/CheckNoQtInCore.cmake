# cmake -DRT_SOURCE_DIR=DIR -P CheckNoQtInCore.cmake
# Fails, naming each file and line, when a source under DIR/src outside DIR/src/ui
# includes a Qt header: the core libraries build and test without Qt.
if(NOT RT_SOURCE_DIR)
  message(FATAL_ERROR "CheckNoQtInCore: give -DRT_SOURCE_DIR=<source folder>")
endif()
file(GLOB_RECURSE sources RELATIVE ${RT_SOURCE_DIR}
     ${RT_SOURCE_DIR}/src/*.h ${RT_SOURCE_DIR}/src/*.hpp ${RT_SOURCE_DIR}/src/*.cpp ${RT_SOURCE_DIR}/src/*.cc
     ${RT_SOURCE_DIR}/src/*.in)
# <QString>, "QtCore/QString", <QtWidgets>, <qglobal.h>: Qt's own header names.
set(qt_include "^[ \t]*#[ \t]*include[ \t]*[<\"](Qt[A-Za-z]*/)?(Q[A-Za-z0-9_]*(\\.h)?|q[a-z0-9_]+\\.h)[>\"]")
set(found "")
foreach(source IN LISTS sources)
  if(source MATCHES "^src/ui/")
    continue()
  endif()
  file(STRINGS ${RT_SOURCE_DIR}/${source} lines)
  set(number 0)
  foreach(line IN LISTS lines)
    math(EXPR number "${number} + 1")
    if(line MATCHES "${qt_include}")
      string(STRIP "${line}" line)
      list(APPEND found "${source}:${number}: ${line}")
    endif()
  endforeach()
endforeach()
if(found)
  list(SORT found)
  list(LENGTH found count)
  # One plain line per include, so that the report can be read and compared as it is.
  foreach(entry IN LISTS found)
    message("${entry}")
  endforeach()
  message(FATAL_ERROR "${count} Qt header(s) included outside src/ui")
endif()
message(STATUS "No Qt header is included outside src/ui")
