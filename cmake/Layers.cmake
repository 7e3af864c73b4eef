# SPDX-FileCopyrightText: 2026 The Quorinth developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Which folders of src/ each folder's sources may include from: quorinth_folder_uses(content text)
# in src/engine/CMakeLists.txt lets engine include "content/..." and "text/...", and its own. The
# test layers_include_only_what_they_use holds every include in src/ to these lists.
function(quorinth_folder_uses)
    get_filename_component(folder ${CMAKE_CURRENT_SOURCE_DIR} NAME)
    list(JOIN ARGN "," uses)
    set_property(GLOBAL APPEND PROPERTY QUORINTH_FOLDER_USES "${folder}:${uses}")
endfunction()

# Writes the lists into the build folder for the test, once every folder has said its own.
function(quorinth_write_folder_uses file)
    get_property(entries GLOBAL PROPERTY QUORINTH_FOLDER_USES)
    list(JOIN entries "\n" text)
    file(WRITE ${file} "${text}\n")
endfunction()
