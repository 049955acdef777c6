# Source lists are globbed so that a new file joins its target without editing CMake.
function(mirelune_glob out)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${ARGN})
  set(${out} ${found} PARENT_SCOPE)
endfunction()
