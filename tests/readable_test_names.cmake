# Every test's name reads the same from build to build: a parameterized case
# without a printer would show its parameter as a byte dump with heap addresses.
# Usage: cmake -DCTEST=ctest -DBUILD_DIR=build/release -P readable_test_names.cmake
execute_process(COMMAND ${CTEST} -N WORKING_DIRECTORY ${BUILD_DIR} OUTPUT_VARIABLE listed RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "ctest -N failed in ${BUILD_DIR}")
endif()
string(REGEX MATCHALL "[^\n]*-byte object <[^\n]*" dumped "${listed}")
if(dumped)
  list(JOIN dumped "\n" lines)
  message(FATAL_ERROR "test names with a byte dump; give their parameter a PrintTo:\n${lines}")
endif()
