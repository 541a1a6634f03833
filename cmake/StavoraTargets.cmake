# What every Stavora target gets, set per target so that nothing leaks into other projects:
# the warnings (GCC and clang spell them alike), optionally as errors, and the sanitizers.
# stavora_check_targets() fails the configuration when a target was left out.

option(STAVORA_WERROR "Treat compiler warnings as errors (CI)" OFF)
option(STAVORA_SANITIZE "Build with address and undefined behaviour sanitizers" OFF)

function(stavora_target_options target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic $<$<BOOL:${STAVORA_WERROR}>:-Werror>)
  # GCC 12 at -O2 reports overlapping copies inside libstdc++'s char_traits for plain string
  # concatenation (GCC bug 105651, fixed in GCC 13): a false positive in the library's header.
  target_compile_options(${target} PRIVATE
    $<$<AND:$<CXX_COMPILER_ID:GNU>,$<VERSION_LESS:$<CXX_COMPILER_VERSION>,13>>:-Wno-restrict>)
  if(STAVORA_SANITIZE)
    target_compile_options(${target} PRIVATE
      -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    target_link_options(${target} PRIVATE -fsanitize=address,undefined)
  endif()
  set_property(TARGET ${target} PROPERTY STAVORA_TARGET_OPTIONS ON)
endfunction()

# A library that is part of the installed package: the shared-library version, the name of
# its imported target (Stavora::<export_name>) and a place in an export set: the core's
# (StavoraTargets) unless a third argument names another (StavoraQtTargets for Qt's side).
function(stavora_package_library target export_name)
  set(export_set StavoraTargets)
  if(ARGC GREATER 2)
    set(export_set ${ARGV2})
  endif()
  stavora_target_options(${target})
  set_target_properties(${target} PROPERTIES
    VERSION ${PROJECT_VERSION} SOVERSION ${PROJECT_VERSION_MAJOR} EXPORT_NAME ${export_name})
  add_library(Stavora::${export_name} ALIAS ${target})
  # In the tree headers include each other from the source root ("barcode/core/pCore1D.h");
  # installed, they and programs write <stavora/barcode/core/pCore1D.h> from include/ alone
  # (stavora_install_headers rewrites the installed copies).
  target_include_directories(${target} PUBLIC
    $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}>
    $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>)
  install(TARGETS ${target} EXPORT ${export_set}
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
    RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endfunction()

# The objects of one folder of the core library (stavora_core): compiled with the project's
# options, position-independent, with the tree's root on the include path.
function(stavora_core_objects target)
  stavora_target_options(${target})
  target_include_directories(${target} PUBLIC $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}>)
  set_property(GLOBAL APPEND PROPERTY STAVORA_CORE_OBJECTS ${target})
endfunction()

# The core library made of every folder's objects, and the names programs linked before the
# core was one library (Stavora::platform, ::barcode, ::catalogue, ::export), which now all
# stand for it.
function(stavora_core_library)
  get_property(parts GLOBAL PROPERTY STAVORA_CORE_OBJECTS)
  set(objects)
  foreach(part ${parts})
    list(APPEND objects $<TARGET_OBJECTS:${part}>)
  endforeach()
  add_library(stavora_core SHARED ${objects})
  stavora_package_library(stavora_core core)
  target_link_libraries(stavora_core PRIVATE Freetype::Freetype ZLIB::ZLIB ${CMAKE_DL_LIBS})
  foreach(name platform barcode catalogue export)
    add_library(stavora_${name} INTERFACE)
    target_link_libraries(stavora_${name} INTERFACE stavora_core)
    set_target_properties(stavora_${name} PROPERTIES EXPORT_NAME ${name})
    add_library(Stavora::${name} ALIAS stavora_${name})
    install(TARGETS stavora_${name} EXPORT StavoraTargets)
  endforeach()
endfunction()

# The public headers of a source folder, installed under include/stavora/<folder>/ with
# their includes of other folders written as "stavora/<folder>/..." (see
# StavoraRewriteIncludes.cmake):
#   stavora_install_headers(FOLDER PUBLIC header... INTERNAL header...)
# Paths are relative to the folder. Every header of the folder is in one of the two lists,
# so a new header is a decision: what a program may include (PUBLIC, with every header it
# includes) or what only the library's own units use (INTERNAL, never installed).
function(stavora_install_headers folder)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "PUBLIC;INTERNAL")
  set(source_dir ${PROJECT_SOURCE_DIR}/${folder})
  file(GLOB_RECURSE found RELATIVE ${source_dir} CONFIGURE_DEPENDS ${source_dir}/*.h)
  foreach(header ${found})
    if(NOT header IN_LIST arg_PUBLIC AND NOT header IN_LIST arg_INTERNAL)
      message(FATAL_ERROR "${folder}/${header} is in neither header list of stavora_install_headers(${folder}): "
        "add it to PUBLIC (installed) or INTERNAL (${folder}/CMakeLists.txt)")
    endif()
  endforeach()
  foreach(header ${arg_PUBLIC} ${arg_INTERNAL})
    if(NOT header IN_LIST found)
      message(FATAL_ERROR "stavora_install_headers(${folder}) lists ${header}, which ${folder}/ does not hold")
    endif()
  endforeach()
  foreach(header ${arg_PUBLIC})
    if(header MATCHES "Private\\.h$")
      message(FATAL_ERROR "${folder}/${header}: a private header is never installed")
    endif()
  endforeach()
  set(copies ${PROJECT_BINARY_DIR}/installed-headers/${folder})
  install(CODE "include(\"${PROJECT_SOURCE_DIR}/cmake/StavoraRewriteIncludes.cmake\")
stavora_rewrite_includes(\"${source_dir}\" \"${copies}\" ${arg_PUBLIC})")
  install(DIRECTORY ${copies}/ DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/stavora/${folder})
endfunction()

# The sources of a folder found by pattern; an empty result is an error, not a target that
# quietly shrinks.
function(stavora_glob_sources variable)
  set(found)
  foreach(pattern ${ARGN})
    file(GLOB matches CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${pattern})
    if(NOT matches)
      message(FATAL_ERROR "No source file matches ${CMAKE_CURRENT_SOURCE_DIR}/${pattern}")
    endif()
    list(APPEND found ${matches})
  endforeach()
  set(${variable} ${found} PARENT_SCOPE)
endfunction()

# Every library and program below Directory must have called stavora_target_options.
function(stavora_check_targets directory)
  get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target ${targets})
    get_target_property(type ${target} TYPE)
    if(type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$")
      get_target_property(checked ${target} STAVORA_TARGET_OPTIONS)
      if(NOT checked)
        message(FATAL_ERROR "${target} (${directory}) has no warning options: call stavora_target_options(${target})")
      endif()
    endif()
  endforeach()
  get_property(subdirectories DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
  foreach(subdirectory ${subdirectories})
    stavora_check_targets(${subdirectory})
  endforeach()
endfunction()
