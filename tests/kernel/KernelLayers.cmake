# The kernel's folders depend one way: a file may include headers of its own
# folder and of the folders before it in this order, never of a later one.
#
#   platform -> model -> database -> design -> simulation -> persist -> report
#
# The files directly in kernel/ sit above every folder (the application
# object that owns one of everything); no folder includes them, except the
# export macro KelvarnGlobal.h, which every file may include.
#
# Two exceptions come from the data model:
# - the component headers (model/SolarConstruct*.h) include their simulation
#   node headers (simulation/SolarSimulationEquation*.h): the components hold
#   their nodes by value;
# - the system (model/SolarSystem.h) and the design database
#   (database/SolarDataAdoCity.h) include design/SolarSchemeContext.h, the
#   scheme context's plain records.
#
# Usage:
#   cmake -DKERNEL_DIR=<kernel folder> -P KernelLayers.cmake
#   cmake -DSELF_TEST_DIR=<scratch folder> -P KernelLayers.cmake
# The first fails with a list of the includes that break the order; the
# second checks the check on a small tree of its own.

cmake_minimum_required(VERSION 3.25)

set(KERNEL_LAYERS platform model database design simulation persist report)
list(LENGTH KERNEL_LAYERS KERNEL_ROOT_RANK)

# Rank of a path relative to the kernel folder ("model/X.h" or "X.h").
function(kernel_rank relative out)
  string(FIND "${relative}" "/" slash)
  if(slash EQUAL -1)
    if(relative STREQUAL "KelvarnGlobal.h")
      set(${out} -1 PARENT_SCOPE)
    else()
      set(${out} ${KERNEL_ROOT_RANK} PARENT_SCOPE)
    endif()
    return()
  endif()
  string(SUBSTRING "${relative}" 0 ${slash} folder)
  list(FIND KERNEL_LAYERS "${folder}" rank)
  if(rank EQUAL -1)
    set(${out} "unknown" PARENT_SCOPE)
  else()
    set(${out} ${rank} PARENT_SCOPE)
  endif()
endfunction()

function(kernel_include_allowed file included out)
  if(file MATCHES "^model/SolarConstruct[A-Za-z]*\\.h$"
     AND included MATCHES "^simulation/SolarSimulationEquation[A-Za-z]*\\.h$")
    set(${out} TRUE PARENT_SCOPE)
    return()
  endif()
  if((file STREQUAL "model/SolarSystem.h" OR file STREQUAL "database/SolarDataAdoCity.h")
     AND included STREQUAL "design/SolarSchemeContext.h")
    set(${out} TRUE PARENT_SCOPE)
    return()
  endif()
  kernel_rank("${file}" file_rank)
  kernel_rank("${included}" included_rank)
  if(file_rank STREQUAL "unknown" OR included_rank STREQUAL "unknown")
    set(${out} FALSE PARENT_SCOPE)
  elseif(included_rank LESS_EQUAL file_rank)
    set(${out} TRUE PARENT_SCOPE)
  else()
    set(${out} FALSE PARENT_SCOPE)
  endif()
endfunction()

# Every include of the tree under dir that breaks the order, as
# "file -> included" entries.
function(kernel_layer_violations dir out)
  file(GLOB_RECURSE sources RELATIVE "${dir}" "${dir}/*.h" "${dir}/*.cpp")
  list(SORT sources)
  set(found "")
  foreach(file IN LISTS sources)
    file(STRINGS "${dir}/${file}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    get_filename_component(own_folder "${file}" DIRECTORY)
    foreach(line IN LISTS lines)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*$" "\\1" included "${line}")
      # A name without a folder is a file beside the includer, if one is there.
      string(FIND "${included}" "/" slash)
      if(slash EQUAL -1 AND NOT own_folder STREQUAL "" AND EXISTS "${dir}/${own_folder}/${included}")
        set(included "${own_folder}/${included}")
      endif()
      # Includes that name no file of the kernel (Qt, the system) are not ours.
      if(NOT EXISTS "${dir}/${included}")
        continue()
      endif()
      kernel_include_allowed("${file}" "${included}" allowed)
      if(NOT allowed)
        list(APPEND found "${file} -> ${included}")
      endif()
    endforeach()
  endforeach()
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

function(write_fixture dir relative)
  set(text "")
  foreach(included IN LISTS ARGN)
    string(APPEND text "#include \"${included}\"\n")
  endforeach()
  file(WRITE "${dir}/${relative}" "${text}")
endfunction()

if(DEFINED SELF_TEST_DIR)
  set(tree "${SELF_TEST_DIR}/kernel")
  file(REMOVE_RECURSE "${tree}")
  # Headers that only need to exist.
  foreach(header KelvarnGlobal.h SolarApplicationRoot.h platform/Format.h model/SolarParam.h
                 database/DatabaseValue.h design/SolarSchemeContext.h design/SolarCalcWeather.h
                 simulation/SolarSimulationEquation.h simulation/SolarSimulationCal.h
                 persist/SolarXmlReadBuild.h report/Report.h extra/Extra.h)
    write_fixture("${tree}" "${header}")
  endforeach()
  # Allowed: downwards, sideways, the export macro, the two exceptions.
  write_fixture("${tree}" model/SolarConstructCollect.h KelvarnGlobal.h simulation/SolarSimulationEquation.h)
  write_fixture("${tree}" model/SolarSystem.h design/SolarSchemeContext.h model/SolarParam.h)
  write_fixture("${tree}" database/SolarDataAdoCity.h design/SolarSchemeContext.h DatabaseValue.h)
  write_fixture("${tree}" report/Report.cpp persist/SolarXmlReadBuild.h platform/Format.h QString)
  write_fixture("${tree}" SolarApplicationRoot.cpp report/Report.h simulation/SolarSimulationCal.h)
  # Not allowed.
  write_fixture("${tree}" model/SolarApplication.h design/SolarCalcWeather.h)
  write_fixture("${tree}" model/SolarConstructCollect.cpp simulation/SolarSimulationCal.h)
  write_fixture("${tree}" model/SolarModel.h design/SolarSchemeContext.h)
  write_fixture("${tree}" design/SolarSchemeControl.cpp persist/SolarXmlReadBuild.h)
  write_fixture("${tree}" simulation/SolarSimulationCal.cpp SolarApplicationRoot.h)
  write_fixture("${tree}" persist/Reader.cpp extra/Extra.h)
  kernel_layer_violations("${tree}" found)
  set(expected
    "design/SolarSchemeControl.cpp -> persist/SolarXmlReadBuild.h"
    "model/SolarApplication.h -> design/SolarCalcWeather.h"
    "model/SolarConstructCollect.cpp -> simulation/SolarSimulationCal.h"
    "model/SolarModel.h -> design/SolarSchemeContext.h"
    "persist/Reader.cpp -> extra/Extra.h"
    "simulation/SolarSimulationCal.cpp -> SolarApplicationRoot.h")
  if(NOT found STREQUAL expected)
    string(REPLACE ";" "\n  " found_text "${found}")
    string(REPLACE ";" "\n  " expected_text "${expected}")
    message(FATAL_ERROR "The layer check found\n  ${found_text}\nwhere it should find\n  ${expected_text}")
  endif()
  file(REMOVE_RECURSE "${tree}")
  return()
endif()

if(NOT DEFINED KERNEL_DIR)
  message(FATAL_ERROR "Give -DKERNEL_DIR=<kernel folder> or -DSELF_TEST_DIR=<scratch folder>")
endif()
kernel_layer_violations("${KERNEL_DIR}" found)
if(found)
  string(REPLACE ";" "\n  " found_text "${found}")
  message(FATAL_ERROR "Includes against the kernel's folder order "
                      "(platform, model, database, design, simulation, persist, report):\n  ${found_text}")
endif()
