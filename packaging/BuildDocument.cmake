# SPDX-License-Identifier: MIT
# cmake -DINPUT=... -DOUTPUT=... -DGZIP=gzip [-DSCDOC=scdoc -DRELEASE_EPOCH=seconds |
#       -DPACKAGE=... -DMAINTAINER=...]
#       -P BuildDocument.cmake
# Makes one installed document: the manual page scdoc makes of INPUT, or with PACKAGE the
# Debian changelog of the news in INPUT, compressed as Debian wants it (gzip -9n: best
# compression, no name or time stored, so the same input always gives the same file).
# Writes OUTPUT, the .gz file.
foreach(variable INPUT OUTPUT GZIP)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "BuildDocument.cmake needs -D${variable}=...")
  endif()
endforeach()

string(REGEX REPLACE "\\.gz$" "" plain ${OUTPUT})
if(DEFINED PACKAGE)
  include(${CMAKE_CURRENT_LIST_DIR}/NewsChangelog.cmake)
  file(READ ${INPUT} news)
  news_to_changelog("${news}" ${PACKAGE} "${MAINTAINER}" changelog)
  file(WRITE ${plain} "${changelog}")
elseif(DEFINED SCDOC)
  # scdoc dates the page SOURCE_DATE_EPOCH's day, else today's.
  if(DEFINED RELEASE_EPOCH)
    set(ENV{SOURCE_DATE_EPOCH} ${RELEASE_EPOCH})
  endif()
  execute_process(COMMAND ${SCDOC} INPUT_FILE ${INPUT} OUTPUT_FILE ${plain}
                  RESULT_VARIABLE status ERROR_VARIABLE error)
  if(NOT status EQUAL 0)
    file(REMOVE ${plain})
    message(FATAL_ERROR "scdoc could not make ${plain} of ${INPUT}: ${error}")
  endif()
else()
  message(FATAL_ERROR "BuildDocument.cmake needs -DSCDOC=... or -DPACKAGE=...")
endif()
execute_process(COMMAND ${GZIP} -9n -c ${plain} OUTPUT_FILE ${OUTPUT}.part RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  file(REMOVE ${OUTPUT}.part)
  message(FATAL_ERROR "gzip could not compress ${plain}")
endif()
file(RENAME ${OUTPUT}.part ${OUTPUT})
