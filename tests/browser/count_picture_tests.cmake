# SPDX-License-Identifier: MIT
zelviro_add_test(NAME tst_countcheck
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_countcheck.cpp
    LIBS zelviro_cardview)
zelviro_add_test(NAME tst_cardpicture
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_cardpicture.cpp
    LIBS zelviro_cardview)
