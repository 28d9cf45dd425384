include_guard(GLOBAL)
# Generated Lua bindings: tools/bindgen turns the declaration groups of the
# given api folders into C++ units in the build tree (scripting/auto/), which
# are compiled into the target. A group is regenerated when a declaration or
# the generator changes; only units whose text changed are compiled again.
#
#   mg_generate_bindings(<target> API <folder>... GROUPS <group>...)
#   mg_generate_bindings(<target> API <folder>... MODULES)
# With MODULES, the groups are those that the start-up table (modules.api at
# an api root) opens, and the table is generated into the target too.

# The lines that the generator prints for the given arguments, as a list.
function(mg_bindgen_lines var)
  execute_process(
    COMMAND ${Python3_EXECUTABLE} -B ${MG_BINDGEN_SCRIPT} ${ARGN}
    OUTPUT_VARIABLE lines ERROR_VARIABLE error RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "${error}")
  endif()
  string(STRIP "${lines}" lines)
  string(REPLACE "\n" ";" lines "${lines}")
  set(${var} ${lines} PARENT_SCOPE)
endfunction()

# One generator run that writes the given files (names in the output folder)
# and the .cpp among them compiled into the target.
function(mg_bindgen_run target name comment files)
  list(TRANSFORM files PREPEND ${MG_BINDGEN_OUT}/)
  set(stamp ${MG_BINDGEN_OUT}/${name}.stamp)
  add_custom_command(OUTPUT ${stamp} BYPRODUCTS ${files}
    COMMAND ${Python3_EXECUTABLE} -B ${MG_BINDGEN_SCRIPT} ${ARGN} --out ${MG_BINDGEN_OUT} --stamp ${stamp}
    DEPENDS ${MG_BINDGEN_DECLARATIONS} ${MG_BINDGEN_SOURCES}
    COMMENT "${comment}" VERBATIM)
  add_custom_target(${target}_${name}_bindings DEPENDS ${stamp})
  add_dependencies(${target} ${target}_${name}_bindings)
  list(FILTER files INCLUDE REGEX "\\.cpp$")
  target_sources(${target} PRIVATE ${files})
endfunction()

function(mg_generate_bindings target)
  cmake_parse_arguments(ARG "MODULES" "" "API;GROUPS" ${ARGN})
  set(tool ${CMAKE_CURRENT_FUNCTION_LIST_DIR})
  set(MG_BINDGEN_SCRIPT ${tool}/bindgen.py)
  file(GLOB MG_BINDGEN_SOURCES CONFIGURE_DEPENDS ${tool}/*.py ${tool}/bindgenlib/*.py)
  set(MG_BINDGEN_OUT ${CMAKE_BINARY_DIR}/scripting/auto)
  set(api_args)
  set(MG_BINDGEN_DECLARATIONS)
  foreach(root ${ARG_API})
    list(APPEND api_args --api ${root})
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${root}/*.api)
    list(APPEND MG_BINDGEN_DECLARATIONS ${files})
    # The module files say how many units a group has, the start-up table which
    # groups there are: reconfigure on a change.
    file(GLOB modules ${root}/*/module.api ${root}/modules.api)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${modules})
  endforeach()
  if(ARG_MODULES)
    mg_bindgen_lines(ARG_GROUPS ${api_args} --list-groups)
    mg_bindgen_run(${target} modules "Generating the table of binding modules" "lua_modules.h;lua_modules.cpp"
      ${api_args} --modules)
  endif()
  foreach(group ${ARG_GROUPS})
    mg_bindgen_lines(names ${api_args} --group ${group} --list-outputs)
    mg_bindgen_run(${target} ${group} "Generating the ${group} bindings" "${names}" ${api_args} --group ${group})
  endforeach()
  target_include_directories(${target} PUBLIC ${CMAKE_BINARY_DIR})
endfunction()
