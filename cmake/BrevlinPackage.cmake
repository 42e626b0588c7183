# brevlin_gzip(file list_var): FILE of this folder compressed at build time to FILE.gz in the
# build folder, the way Debian keeps manual pages and changelogs (no name, no time stamp); the
# output is appended to list_var.
function(brevlin_gzip file list_var)
  set(out ${CMAKE_CURRENT_BINARY_DIR}/${file}.gz)
  add_custom_command(OUTPUT ${out}
    COMMAND gzip -9nc ${CMAKE_CURRENT_SOURCE_DIR}/${file} > ${out}
    DEPENDS ${file})
  set(${list_var} ${${list_var}} ${out} PARENT_SCOPE)
endfunction()

# `make package`: a Debian package of what `cmake --install` installs, under /usr.
macro(brevlin_configure_package)
  set(CPACK_GENERATOR DEB)
  set(CPACK_PACKAGE_NAME brevlin)
  set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
  set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
  set(CPACK_STRIP_FILES ON)
  set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "plan how a round log is sawn into boards")
  # CPack puts the summary first and indents each line; an empty line becomes " .".
  set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Brevlin plans how a round log is sawn into boards on a band sawmill. From
the log's diameter, the board and blade thickness, the narrowest board, the
lowest blade height and the cant width, it lists for each of the log's four
faces the blade heights, the boards and their widths, and draws the face.

The package holds the window (brevlin), the command-line planner
(brevlin-plan) with its PNG and cut-sheet modules, and the user guide.")
  set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${BREVLIN_PACKAGE_MAINTAINER}")
  set(CPACK_DEBIAN_PACKAGE_SECTION science)
  set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  # The face drawings ask for Arial, which Liberation Sans stands in for; nothing links it.
  # CBC solves an order far faster than the GLPK linked in, which stays for machines without it;
  # it runs as a program of its own (EPL-1.0 may not be linked into a GPL program).
  set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation2, coinor-cbc")
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  include(CPack)
endmacro()
