# Run at installation (install(CODE) in stavora_install_headers): copies a folder's public
# headers into Copies, with every include of another folder's header written from the
# installed include/ folder: "platform/Types.h" becomes "stavora/platform/Types.h". In the
# source tree the headers include each other from the tree's root; installed, only include/
# is on a program's path, so a program's own "platform/..." never meets ours. Includes of a
# header in the same folder ("Canvas.h") resolve beside the including file and stay.
function(stavora_rewrite_includes source_dir copies)
  file(REMOVE_RECURSE ${copies})
  file(MAKE_DIRECTORY ${copies})
  foreach(header ${ARGN})
    file(READ ${source_dir}/${header} text)
    string(REGEX REPLACE "(#[ \t]*include[ \t]*\")([^\"/]+/)" "\\1stavora/\\2" text "${text}")
    file(WRITE ${copies}/${header} "${text}")
  endforeach()
endfunction()
