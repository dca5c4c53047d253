# kelvoro_add_windows_resources(TARGET DESCRIPTION): the version information, the application
# manifest and the game's icon of a Windows program, so that Explorer shows the game's icon and
# its properties name the product, its version and what the program does. They are made from the
# templates in resources/windows with the version of project().
function(kelvoro_add_windows_resources target description)
    set(folder ${CMAKE_CURRENT_BINARY_DIR}/${target}_resources)
    set(KELVORO_NAME ${target})
    set(KELVORO_DESCRIPTION "${description}")
    set(KELVORO_MANIFEST ${folder}/${target}.manifest)
    set(KELVORO_ICON ${PROJECT_SOURCE_DIR}/resources/pictures/icon.ico)
    set(templates ${PROJECT_SOURCE_DIR}/resources/windows)
    configure_file(${templates}/program.manifest.in ${KELVORO_MANIFEST} @ONLY)
    configure_file(${templates}/program.rc.in ${folder}/${target}.rc @ONLY)
    target_sources(${target} PRIVATE ${folder}/${target}.rc)
    # The resource compiler reads the manifest and the icon, which the build's scan of includes
    # does not see.
    set_property(SOURCE ${folder}/${target}.rc TARGET_DIRECTORY ${target} APPEND
                 PROPERTY OBJECT_DEPENDS ${KELVORO_MANIFEST} ${KELVORO_ICON})
endfunction()
