# SPDX-License-Identifier: GPL-3.0-or-later
# Two guides built from the same sources with SOURCE_DATE_EPOCH set are the
# same to the byte, and carry that time as their date (as a reproducible
# Debian build needs). The builder runs twice, in two processes, so that
# nothing left to chance (hash table order, IDs, the clock) can hide.
# cmake -DBUILDER=<orvane3-make-guide> -DSOURCE=<guide.md> -DIMAGES=<folder;...>
#       -DFOLDER=<scratch folder> -P check_reproducible.cmake

file(REMOVE_RECURSE "${FOLDER}")
file(MAKE_DIRECTORY "${FOLDER}")
set(images)
foreach(folder IN LISTS IMAGES)
  list(APPEND images --images "${folder}")
endforeach()
foreach(build first second)
  execute_process(COMMAND "${CMAKE_COMMAND}" -E env SOURCE_DATE_EPOCH=1700000000 "${BUILDER}" --source "${SOURCE}"
                          --output "${FOLDER}/${build}.pdf" ${images}
                  RESULT_VARIABLE result ERROR_VARIABLE errors)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "the ${build} build failed (${result}): ${errors}")
  endif()
endforeach()
file(SHA256 "${FOLDER}/first.pdf" first)
file(SHA256 "${FOLDER}/second.pdf" second)
if(NOT first STREQUAL second)
  message(FATAL_ERROR "two builds of the guide differ: ${FOLDER}/first.pdf and ${FOLDER}/second.pdf")
endif()
file(STRINGS "${FOLDER}/first.pdf" dates REGEX "/CreationDate")
if(NOT dates MATCHES "D:20231114221320Z")
  message(FATAL_ERROR "the guide is not dated by SOURCE_DATE_EPOCH (2023-11-14 22:13:20): ${dates}")
endif()
message(STATUS "two builds, the same ${first}")
