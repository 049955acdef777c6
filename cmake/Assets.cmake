# Build-time asset steps: SVG art rendered to PNG variants, plain files copied.
# Every command is VERBATIM with one argument per path, so names with spaces and signs
# ("H2O active site.svg", "H+.svg") reach the tools unchanged.

include_guard(GLOBAL)

find_program(RSVG_CONVERT rsvg-convert REQUIRED)

# Renders every SVG under src_dir (recursively) to out_dir with the same relative path:
# "a/b.svg" becomes "a/b.png", "a/b@2x.png", "a/b@3x.png" and "a/b@4x.png". Each SVG has
# its own command, so only a changed file is rendered again. The produced PNG paths are
# appended to the list named by out_var.
function(mirelune_render_svgs out_var src_dir out_dir)
  # The variants the app opens, with their zoom over the SVG's own size.
  set(suffixes "" "@2x" "@3x" "@4x")
  set(zooms 1 2 3 4)
  file(GLOB_RECURSE svgs CONFIGURE_DEPENDS "${src_dir}/*.svg")
  set(all_outputs ${${out_var}})
  foreach(svg IN LISTS svgs)
    file(RELATIVE_PATH rel "${src_dir}" "${svg}")
    string(REGEX REPLACE "\\.svg$" "" stem "${rel}")
    get_filename_component(rel_dir "${rel}" DIRECTORY)
    set(outputs "")
    set(commands COMMAND ${CMAKE_COMMAND} -E make_directory "${out_dir}/${rel_dir}")
    foreach(suffix zoom IN ZIP_LISTS suffixes zooms)
      set(png "${out_dir}/${stem}${suffix}.png")
      list(APPEND outputs "${png}")
      list(APPEND commands COMMAND ${RSVG_CONVERT} --zoom ${zoom} --format png --output "${png}" "${svg}")
    endforeach()
    add_custom_command(
      OUTPUT ${outputs}
      ${commands}
      DEPENDS "${svg}"
      COMMENT "Rendering ${rel}"
      VERBATIM)
    list(APPEND all_outputs ${outputs})
  endforeach()
  set(${out_var} ${all_outputs} PARENT_SCOPE)
endfunction()

# Copies one file to dst (a file path); re-copied when the source changes.
function(mirelune_copy_file out_var src dst)
  get_filename_component(dst_dir "${dst}" DIRECTORY)
  add_custom_command(
    OUTPUT "${dst}"
    COMMAND ${CMAKE_COMMAND} -E make_directory "${dst_dir}"
    COMMAND ${CMAKE_COMMAND} -E copy "${src}" "${dst}"
    DEPENDS "${src}"
    VERBATIM)
  set(${out_var} ${${out_var}} "${dst}" PARENT_SCOPE)
endfunction()
