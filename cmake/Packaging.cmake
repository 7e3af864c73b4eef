# SPDX-FileCopyrightText: 2026 The Quorinth developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A Debian package of the installed program: cpack -G DEB in the build folder.
set(CPACK_PACKAGE_NAME quorinth)
set(CPACK_PACKAGE_VENDOR "The Quorinth developers")
set(CPACK_PACKAGE_CONTACT "The Quorinth developers <quorinth@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "quiz game: click the name that the clue describes")
# Debian's policy keeps each line of the description within 80 columns.
set(CPACK_PACKAGE_DESCRIPTION
    "Quorinth shows a clue and a board of 36 names; the player clicks the name
the clue describes. A right answer chimes and raises the score, a wrong one
explodes and lowers it. Two content sets come with it (the chemical elements,
scientists and inventors), and teachers can write their own in plain text
files, or make them from a spreadsheet, Anki or KWordQuiz.")
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# Debian's section games is for programs in /usr/games; KWordQuiz, in /usr/bin, is in education.
set(CPACK_DEBIAN_PACKAGE_SECTION education)
# Library dependencies are computed from the program and its modules with dpkg-shlibdeps; the fonts the window
# was drawn for and Qt's audio back end are not libraries it links, so they are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "pulseaudio | pipewire-pulse")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
include(CPack)
