# brevlin_library(NAME [QT_FREE] [OBJECT] SOURCES file... [LINKS target...]): the library of one
# folder, brevlin_NAME with the alias Brevlin::NAME, its headers included from the project's root.
# QT_FREE libraries form Brevlin::core; Qt's code generators are off for them, and a build with
# BREVLIN_GUI=OFF (no Qt at all) builds every one of them. OBJECT makes object files instead of a
# static library: what a library loaded at run time shows outside (brevlin_loaded_library).
function(brevlin_library name)
  cmake_parse_arguments(arg "QT_FREE;OBJECT" "" "SOURCES;LINKS" ${ARGN})
  if(arg_OBJECT)
    add_library(brevlin_${name} OBJECT ${arg_SOURCES})
  else()
    add_library(brevlin_${name} STATIC ${arg_SOURCES})
  endif()
  add_library(Brevlin::${name} ALIAS brevlin_${name})
  target_include_directories(brevlin_${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(brevlin_${name} PUBLIC ${arg_LINKS})
  if(arg_QT_FREE)
    set_target_properties(brevlin_${name} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
    set_property(GLOBAL APPEND PROPERTY BREVLIN_QT_FREE_LIBRARIES brevlin_${name})
  endif()
endfunction()

# Brevlin::core: every Qt-free library declared so far.
function(brevlin_core_library)
  get_property(libraries GLOBAL PROPERTY BREVLIN_QT_FREE_LIBRARIES)
  add_library(brevlin_core INTERFACE)
  add_library(Brevlin::core ALIAS brevlin_core)
  target_link_libraries(brevlin_core INTERFACE ${libraries})
endfunction()

# brevlin_loaded_library(NAME SOURCES file... LINKS target...): NAME.so, a shared library that the
# program opens only when it first needs it (see utils/program_module.h): beside the program in
# the build tree, among the modules once installed. It exports what its sources and its OBJECT
# libraries define; what it takes from static libraries stays its own, unseen outside. What it
# leaves undefined (the main window's classes) comes from the program, which exports its symbols
# (ENABLE_EXPORTS); a program that links the library, such as a test, exports its own (-rdynamic)
# and keeps the library even where it calls nothing of it directly (--no-as-needed), so that the
# program finds it loaded. So no class is in a process twice where the two could meet.
function(brevlin_loaded_library name)
  cmake_parse_arguments(arg "" "" "SOURCES;LINKS" ${ARGN})
  add_library(${name} SHARED ${arg_SOURCES})
  set_target_properties(${name} PROPERTIES PREFIX "" SUFFIX ".so"
                        LIBRARY_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  target_link_libraries(${name} PRIVATE ${arg_LINKS})
  target_link_options(${name} PRIVATE "LINKER:--exclude-libs,ALL")
  target_link_options(${name} INTERFACE -rdynamic "LINKER:--no-as-needed")
  install(TARGETS ${name} LIBRARY DESTINATION ${BREVLIN_MODULE_INSTALL_DIR})
  brevlin_module_kept_from_others(${name})
endfunction()

# brevlin_module_kept_from_others(TARGET): the module and its folder in the build tree are
# writable by their owner only, whatever the umask of the build: the program loads no module
# that others may write (utils/trusted_module.h).
function(brevlin_module_kept_from_others target)
  add_custom_command(TARGET ${target} POST_BUILD
                     COMMAND chmod go-w $<TARGET_FILE:${target}> $<TARGET_FILE_DIR:${target}>
                     VERBATIM)
endfunction()
