# SPDX-FileCopyrightText: 2026 The Quorinth developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sanitizer flags for every target of the tree: the engine, the tests and the Qt program alike, so
# a fault is caught in whichever of them it starts. Included from the top level, before any target
# exists, because add_compile_options only reaches targets made after it.

if(QUORINTH_SANITIZE OR QUORINTH_BUILD_FUZZER)
    # -fno-sanitize-recover: undefined behaviour ends the program, so a test that meets it fails.
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all
                        -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()

if(QUORINTH_BUILD_FUZZER)
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        message(FATAL_ERROR "The fuzzer needs clang's libFuzzer: configure with "
                            "-DCMAKE_CXX_COMPILER=clang++ in a build folder of its own")
    endif()
    # Coverage feedback from every library the fuzzer links; only the fuzzer itself links
    # libFuzzer's main (fuzz/CMakeLists.txt).
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()
