# The shell's classes depend one way: no class of app/shell includes the
# header of a class that includes its own header back, and only the
# application object's own files include TesmoraApp.h (the application owns
# frame and template; they never reach it). The files of one class are its
# header and its sources, MainFrame*.cpp for the main frame.
#
# Usage:
#   cmake -DSHELL_DIR=<app/shell folder> -P ShellDependencies.cmake
#   cmake -DSELF_TEST_DIR=<scratch folder> -P ShellDependencies.cmake
# The first fails with a list of the includes that break the rule; the second
# checks the check on a small tree of its own.

cmake_minimum_required(VERSION 3.25)

# The class a file of the shell belongs to.
function(shell_class file out)
  get_filename_component(stem "${file}" NAME_WE)
  if(stem MATCHES "^MainFrame")
    set(stem MainFrame)
  endif()
  set(${out} "${stem}" PARENT_SCOPE)
endfunction()

# The problems of the shell in dir, one line each.
function(shell_problems dir out)
  file(GLOB files RELATIVE "${dir}" "${dir}/*.h" "${dir}/*.cpp")
  set(classes)
  foreach(file IN LISTS files)
    shell_class("${file}" class)
    file(STRINGS "${dir}/${file}" lines REGEX "^#include \"shell/[A-Za-z]+\\.h\"")
    foreach(line IN LISTS lines)
      string(REGEX REPLACE "^#include \"shell/([A-Za-z]+)\\.h\".*" "\\1" used "${line}")
      if(NOT used STREQUAL class)
        list(APPEND uses_${class} ${used})
        list(APPEND classes ${class})
      endif()
      if(used STREQUAL "TesmoraApp" AND NOT class STREQUAL "TesmoraApp")
        list(APPEND problems "${file} includes TesmoraApp.h")
      endif()
    endforeach()
  endforeach()
  list(REMOVE_DUPLICATES classes)
  foreach(class IN LISTS classes)
    foreach(used IN LISTS uses_${class})
      if("${class}" IN_LIST uses_${used} AND class STRLESS used)
        list(APPEND problems "${class} and ${used} use each other")
      endif()
    endforeach()
  endforeach()
  list(REMOVE_DUPLICATES problems)
  set(${out} "${problems}" PARENT_SCOPE)
endfunction()

if(DEFINED SELF_TEST_DIR)
  set(tree "${SELF_TEST_DIR}/shell")
  file(REMOVE_RECURSE "${tree}")
  file(WRITE "${tree}/Frame.h" "#include \"shell/Pane.h\"\n")
  file(WRITE "${tree}/FrameCommands.cpp" "#include \"shell/Frame.h\"\n")
  file(WRITE "${tree}/MainFrameExtra.cpp" "#include \"shell/Pane.h\"\n#include \"shell/TesmoraApp.h\"\n")
  file(WRITE "${tree}/Pane.cpp" "#include \"shell/Pane.h\"\n#include \"shell/Frame.h\"\n")
  file(WRITE "${tree}/Pane.h" "\n")
  file(WRITE "${tree}/TesmoraApp.cpp" "#include \"shell/TesmoraApp.h\"\n#include \"shell/Frame.h\"\n")
  file(WRITE "${tree}/TesmoraApp.h" "\n")
  shell_problems("${tree}" found)
  set(expected "MainFrameExtra.cpp includes TesmoraApp.h;Frame and Pane use each other")
  list(SORT found)
  list(SORT expected)
  if(NOT found STREQUAL expected)
    message(FATAL_ERROR "the check found \"${found}\", not \"${expected}\"")
  endif()
  return()
endif()

shell_problems("${SHELL_DIR}" problems)
if(problems)
  list(JOIN problems "\n  " text)
  message(FATAL_ERROR "app/shell depends both ways:\n  ${text}")
endif()
