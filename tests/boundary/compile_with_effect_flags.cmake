# Compiles a file of one line, #include "HEADER", with the effect library's compile line
# (FLAGS_FILE) and checks that the header is found (EXPECT=found) or that compiling fails
# because it is not (EXPECT=missing): any other failure fails the check.
#   cmake -DFLAGS_FILE=... -DHEADER=gdi/objects.h -DEXPECT=missing -DWORK_DIR=... -P compile_with_effect_flags.cmake
foreach(var FLAGS_FILE HEADER EXPECT WORK_DIR)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "compile_with_effect_flags: ${var} is not set")
  endif()
endforeach()
include(${FLAGS_FILE})

file(MAKE_DIRECTORY ${WORK_DIR})
set(probe ${WORK_DIR}/probe.cpp)
file(WRITE ${probe} "#include \"${HEADER}\"\n")

separate_arguments(flags UNIX_COMMAND "${flags}")
set(command ${compiler} ${flags} ${standard} ${pic} ${visibility} ${options})
foreach(definition IN LISTS definitions)
  list(APPEND command -D${definition})
endforeach()
foreach(dir IN LISTS include_dirs)
  list(APPEND command -I${dir})
endforeach()
list(APPEND command -fsyntax-only ${probe})
list(JOIN command " " shown)
message(STATUS "${shown}")

execute_process(COMMAND ${command} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(EXPECT STREQUAL "found")
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${HEADER} should compile with the effect library's flags, but:\n${out}")
  endif()
elseif(EXPECT STREQUAL "missing")
  # GCC's words, then Clang's.
  string(FIND "${out}" "${HEADER}: No such file" at)
  if(at EQUAL -1)
    string(FIND "${out}" "'${HEADER}' file not found" at)
  endif()
  if(status EQUAL 0)
    message(FATAL_ERROR "the effect library's include path reaches ${HEADER}")
  elseif(at EQUAL -1)
    # Found but not compilable alone, or the flags themselves are broken (the checks that
    # expect a header to be found tell which).
    message(FATAL_ERROR "compiling #include \"${HEADER}\" failed, but not because the header is missing:\n${out}")
  endif()
else()
  message(FATAL_ERROR "compile_with_effect_flags: EXPECT is found or missing, not ${EXPECT}")
endif()
