# The conformance sweep and the fuzz corpus replay again on the reference paths
# (ZEFX_REFERENCE=1: the general span combiner, no fast paths, no threads). Their pictures and
# expectations hold in both modes, so the fast paths and the reference paths agree pixel for pixel.
# Each run also checks that the variable did turn the reference paths on.
foreach(run IN ITEMS "sweep;Sweep*" "fuzz_replay;*FuzzReplay*")
  list(GET run 0 name)
  list(GET run 1 filter)
  add_test(NAME reference_mode.${name}
           COMMAND zefx_tests "--gtest_filter=${filter}:ReferenceMode.TheEnvironmentVariableTurnsItOn")
  set_tests_properties(reference_mode.${name} PROPERTIES
                       ENVIRONMENT "ZEFX_REFERENCE=1;ZEFX_TEST_EXPECT_REFERENCE=1" LABELS reference_mode)
endforeach()
