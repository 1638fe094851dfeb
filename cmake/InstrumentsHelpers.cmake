# instruments_library(NAME [SHARED] SOURCES ... DEPS ...)
#   A library from one folder: public headers under include/, sources under src/.
function(instruments_library name)
  cmake_parse_arguments(ARG "SHARED" "" "SOURCES;DEPS;PRIVATE_DEPS" ${ARGN})
  if(ARG_SHARED)
    add_library(${name} SHARED ${ARG_SOURCES})
  else()
    add_library(${name} STATIC ${ARG_SOURCES})
  endif()
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/include)
  target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
endfunction()

# instruments_tests(NAME SOURCES ... DEPS ... [LABELS ...])
#   One GoogleTest executable, registered with CTest case by case. Tests that
#   open the real SDL display carry the label "display" (scripts/test.sh runs
#   them without leak checking under the sanitizers: SDL loads and unloads the
#   X11 and D-Bus libraries itself, and what they leave has no stack).
function(instruments_tests name)
  file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/test-output)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;LABELS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gtest_main GTest::gmock)
  set(labels)
  if(ARG_LABELS)
    set(labels LABELS ${ARG_LABELS})  # one label: the discovered tests' properties take no lists
  endif()
  if("display" IN_LIST ARG_LABELS)
    # A real X server and xdotool keys are timing-sensitive: never beside other tests.
    list(APPEND labels RUN_SERIAL TRUE)
  endif()
  gtest_discover_tests(${name}
    WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}
    PROPERTIES ENVIRONMENT "TEST_OUTPUT_DIR=${CMAKE_BINARY_DIR}/test-output" ${labels}
    DISCOVERY_TIMEOUT 60)
endfunction()

# instruments_module_part(TARGET ...)
#   A module, or a static library linked into one, whose symbols stay the
#   module's own: hidden visibility, and with GCC no unique symbols (they would
#   pin the module in memory: dlclose could never unload it).
function(instruments_module_part)
  foreach(target IN LISTS ARGN)
    set_target_properties(${target} PROPERTIES CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
      target_compile_options(${target} PRIVATE -fno-gnu-unique)
    endif()
  endforeach()
endfunction()

# instruments_module_library(NAME DEPS ... [TEST_INCLUDES dir ...])
#   A module part built from every src/*.cpp of its folder; every tests/*.cpp
#   is one test program, NAME_tests, which also sees the drawing layer's test
#   canvas (platform/gdi/tests) and TEST_INCLUDES.
function(instruments_module_library name)
  cmake_parse_arguments(ARG "" "" "DEPS;TEST_INCLUDES" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/src/*.cpp)
  instruments_library(${name} SOURCES ${sources} DEPS ${ARG_DEPS})
  instruments_module_part(${name})
  file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/*.cpp)
  if(tests)
    instruments_tests(${name}_tests SOURCES ${tests} DEPS ${name})
    target_include_directories(${name}_tests PRIVATE ${PROJECT_SOURCE_DIR}/platform/gdi/tests ${ARG_TEST_INCLUDES})
  endif()
endfunction()

# instruments_module_tests(NAME MODULE target [DISPLAY] SOURCES ...)
#   Tests of a control module as a container sees it: registered by regsvr
#   into a private registry and driven through the script container. The
#   paths of the two programs and of the module reach the tests as
#   CTLCONTAINER_PATH, REGSVR_PATH and <MODULE>_PATH (the target in capitals).
#   DISPLAY: the tests drive a private X server (platform/user/sdl/tests
#   xvfb_server) and carry the label "display".
function(instruments_module_tests name)
  cmake_parse_arguments(ARG "DISPLAY" "MODULE" "SOURCES" ${ARGN})
  set(sources ${ARG_SOURCES} ${PROJECT_SOURCE_DIR}/platform/com/tests/temp_registry.cpp)
  set(includes ${PROJECT_SOURCE_DIR}/platform/com/tests ${PROJECT_SOURCE_DIR}/tools/ctlcontainer/tests)
  set(labels)
  if(ARG_DISPLAY)
    list(APPEND sources ${PROJECT_SOURCE_DIR}/platform/user/sdl/tests/xvfb_server.cpp)
    list(APPEND includes ${PROJECT_SOURCE_DIR}/platform/user/sdl/tests)
    set(labels LABELS display)
  endif()
  instruments_tests(${name} SOURCES ${sources} DEPS com gdi ${labels})
  target_include_directories(${name} PRIVATE ${includes})
  add_dependencies(${name} ctlcontainer regsvr ${ARG_MODULE})
  string(TOUPPER ${ARG_MODULE} module)
  target_compile_definitions(${name} PRIVATE
    CTLCONTAINER_PATH="$<TARGET_FILE:ctlcontainer>"
    REGSVR_PATH="$<TARGET_FILE:regsvr>"
    ${module}_PATH="$<TARGET_FILE:${ARG_MODULE}>")
endfunction()

# instruments_fuzz_target(NAME SOURCES ... [DEPS ...] [DEFINES ...] [INCLUDES ...] [SEEDS dir])
#   A libFuzzer target, built only with INSTRUMENTS_FUZZ and clang. Every
#   target is listed in the build's fuzz-targets.txt, which scripts/fuzz.sh
#   reads, so a new target is fuzzed in CI without touching the script.
function(instruments_fuzz_target name)
  cmake_parse_arguments(ARG "" "SEEDS" "SOURCES;DEPS;DEFINES;INCLUDES" ${ARGN})
  if(NOT INSTRUMENTS_FUZZ OR NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    return()
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_compile_definitions(${name} PRIVATE ${ARG_DEFINES})
  target_include_directories(${name} PRIVATE ${ARG_INCLUDES})
  target_compile_options(${name} PRIVATE -fsanitize=fuzzer)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  target_link_libraries(${name} PRIVATE ${ARG_DEPS})
  set_property(GLOBAL APPEND PROPERTY INSTRUMENTS_FUZZ_TARGETS "${name}|$<TARGET_FILE:${name}>|${ARG_SEEDS}")
  if(NOT TARGET fuzz)
    add_custom_target(fuzz)
  endif()
  add_dependencies(fuzz ${name})
endfunction()
