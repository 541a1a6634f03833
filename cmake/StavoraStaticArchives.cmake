# stavora_find_static_archives(OUT name...): the full paths of lib<name>.a for every name, in
# the order given (the order a static link needs), or an empty OUT when any one is missing.
function(stavora_find_static_archives out)
  set(archives)
  foreach(name ${ARGN})
    find_library(STAVORA_STATIC_${name} NAMES lib${name}.a)
    if(NOT STAVORA_STATIC_${name})
      set(${out} "" PARENT_SCOPE)
      return()
    endif()
    list(APPEND archives ${STAVORA_STATIC_${name}})
  endforeach()
  set(${out} ${archives} PARENT_SCOPE)
endfunction()
