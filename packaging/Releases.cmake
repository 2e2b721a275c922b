# SPDX-License-Identifier: MIT
# What the packaging reads of NEWS.md and debian/changelog at configure time, so that the
# version is written once, in project(VERSION), and the release day once, in NEWS.md:
#   ZELVIRO_RELEASE_DATE         the newest release's day, YYYY-MM-DD
#   ZELVIRO_RELEASE_EPOCH        that day at midnight UTC, in seconds since 1970: the day
#                                the manual pages carry, whenever they are built
#   ZELVIRO_APPSTREAM_RELEASES   the <release> elements of the AppStream file, newest first
# Configuring stops when NEWS.md's newest release, or debian/changelog's upstream version,
# is not the project's version.
include(${CMAKE_CURRENT_LIST_DIR}/NewsChangelog.cmake)

set(news_file ${PROJECT_SOURCE_DIR}/NEWS.md)
set(debian_changelog ${PROJECT_SOURCE_DIR}/debian/changelog)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${news_file})
file(READ ${news_file} news)
news_releases("${news}" release_versions release_dates)
list(GET release_versions 0 newest_version)
if(NOT newest_version STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR "NEWS.md's newest release is ${newest_version}, the project's version "
                      "(project(VERSION) in CMakeLists.txt) is ${PROJECT_VERSION}: give the "
                      "release its entry in NEWS.md")
endif()
list(GET release_dates 0 ZELVIRO_RELEASE_DATE)
zelviro_epoch_of_day(${ZELVIRO_RELEASE_DATE} ZELVIRO_RELEASE_EPOCH)

# Debian's changelog has versions of its own (4.1-1, 4.1-2, ...) but the part before the
# last hyphen is the upstream version and must be this one.
if(EXISTS ${debian_changelog})
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${debian_changelog})
  file(STRINGS ${debian_changelog} debian_entry LIMIT_COUNT 1)
  if(NOT debian_entry MATCHES "^[a-z0-9.+-]+ \\(([^)]+)-[^-)]+\\) ")
    message(FATAL_ERROR "debian/changelog: its first line names no version with a Debian "
                        "revision: \"${debian_entry}\"")
  endif()
  if(NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
    message(FATAL_ERROR "debian/changelog's newest entry is for ${CMAKE_MATCH_1}, the "
                        "project's version is ${PROJECT_VERSION}: add an entry (dch -v "
                        "${PROJECT_VERSION}-1)")
  endif()
endif()

set(ZELVIRO_APPSTREAM_RELEASES "")
foreach(version date IN ZIP_LISTS release_versions release_dates)
  if(ZELVIRO_APPSTREAM_RELEASES)
    string(APPEND ZELVIRO_APPSTREAM_RELEASES "\n    ")
  endif()
  string(APPEND ZELVIRO_APPSTREAM_RELEASES "<release version=\"${version}\" date=\"${date}\"/>")
endforeach()
