# What every part of the library shares: position-independent objects with hidden symbols
# (the public API is exported by name), the shared warnings and, outside Debug, -O3, since
# GCC vectorises the pixel loops fully only there.
function(zefx_library_part target)
  set_target_properties(${target} PROPERTIES POSITION_INDEPENDENT_CODE ON CXX_VISIBILITY_PRESET hidden
                                             VISIBILITY_INLINES_HIDDEN ON)
  target_link_libraries(${target} PRIVATE zefx_options)
  target_compile_options(${target} PRIVATE $<$<NOT:$<CONFIG:Debug>>:-O3>)
  if(EMSCRIPTEN)
    # The pixel loops vectorise to WebAssembly's 128-bit SIMD, which every current browser runs.
    target_compile_options(${target} PRIVATE -msimd128)
  endif()
endfunction()
