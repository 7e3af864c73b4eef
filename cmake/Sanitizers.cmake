# Sanitizer flags for every target of the tree: the engine, the tests and the Qt program alike, so
# a fault is caught in whichever of them it starts. Included from the top level, before any target
# exists, because add_compile_options only reaches targets made after it.

if(QUORINTH_SANITIZE)
    # -fno-sanitize-recover: undefined behaviour ends the program, so a test that meets it fails.
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all
                        -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()
