# SPDX-License-Identifier: MIT
# The count box's check and the card picture's loading: logic of the main window that needs
# no widgets, kept apart so it is tested on its own.
add_library(zelviro_cardview STATIC
    ${CMAKE_CURRENT_LIST_DIR}/CardPicture.cpp ${CMAKE_CURRENT_LIST_DIR}/CardPicture.h
    ${CMAKE_CURRENT_LIST_DIR}/CountCheck.cpp ${CMAKE_CURRENT_LIST_DIR}/CountCheck.h
)
target_include_directories(zelviro_cardview PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(zelviro_cardview PUBLIC Qt6::Gui Qt6::Core)
