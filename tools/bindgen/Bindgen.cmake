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
function(mg_generate_bindings target)
  cmake_parse_arguments(ARG "MODULES" "" "API;GROUPS" ${ARGN})
  set(tool ${CMAKE_CURRENT_FUNCTION_LIST_DIR})
  set(MG_BINDGEN_SCRIPT ${tool}/bindgen.py)
  file(GLOB MG_BINDGEN_SOURCES CONFIGURE_DEPENDS ${tool}/*.py ${tool}/bindgenlib/*.py)
  set(out ${CMAKE_BINARY_DIR}/scripting/auto)
  set(api_args)
  set(declarations)
  foreach(root ${ARG_API})
    list(APPEND api_args --api ${root})
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${root}/*.api)
    list(APPEND declarations ${files})
    # The module files say how many units a group has: reconfigure on a change.
    file(GLOB modules ${root}/*/module.api)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${modules})
    if(EXISTS ${root}/modules.api)
      set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${root}/modules.api)
    endif()
  endforeach()
  if(ARG_MODULES)
    execute_process(
      COMMAND ${Python3_EXECUTABLE} -B ${MG_BINDGEN_SCRIPT} ${api_args} --list-groups
      OUTPUT_VARIABLE groups ERROR_VARIABLE error RESULT_VARIABLE failed)
    if(failed)
      message(FATAL_ERROR "${error}")
    endif()
    string(STRIP "${groups}" groups)
    string(REPLACE "\n" ";" ARG_GROUPS "${groups}")
    set(stamp ${out}/modules.stamp)
    set(names ${out}/lua_modules.h ${out}/lua_modules.cpp)
    add_custom_command(OUTPUT ${stamp} BYPRODUCTS ${names}
      COMMAND ${Python3_EXECUTABLE} -B ${MG_BINDGEN_SCRIPT} ${api_args} --modules --out ${out} --stamp ${stamp}
      DEPENDS ${declarations} ${MG_BINDGEN_SOURCES}
      COMMENT "Generating the table of binding modules" VERBATIM)
    add_custom_target(${target}_modules_bindings DEPENDS ${stamp})
    add_dependencies(${target} ${target}_modules_bindings)
    target_sources(${target} PRIVATE ${out}/lua_modules.cpp)
  endif()
  foreach(group ${ARG_GROUPS})
    execute_process(
      COMMAND ${Python3_EXECUTABLE} -B ${MG_BINDGEN_SCRIPT} ${api_args} --group ${group} --list-outputs
      OUTPUT_VARIABLE names ERROR_VARIABLE error RESULT_VARIABLE failed)
    if(failed)
      message(FATAL_ERROR "${error}")
    endif()
    string(STRIP "${names}" names)
    string(REPLACE "\n" ";" names "${names}")
    list(TRANSFORM names PREPEND ${out}/)
    set(stamp ${out}/${group}.stamp)
    add_custom_command(OUTPUT ${stamp} BYPRODUCTS ${names}
      COMMAND ${Python3_EXECUTABLE} -B ${MG_BINDGEN_SCRIPT} ${api_args} --group ${group} --out ${out} --stamp ${stamp}
      DEPENDS ${declarations} ${MG_BINDGEN_SOURCES}
      COMMENT "Generating the ${group} bindings" VERBATIM)
    add_custom_target(${target}_${group}_bindings DEPENDS ${stamp})
    add_dependencies(${target} ${target}_${group}_bindings)
    list(FILTER names INCLUDE REGEX "\\.cpp$")
    target_sources(${target} PRIVATE ${names})
  endforeach()
  target_include_directories(${target} PUBLIC ${CMAKE_BINARY_DIR})
endfunction()
