# Project helpers: libraries per source folder, tests with the headless environment.

# corvana_logic_library(NAME [QT_LIBS ...] [LIBS ...])
# A library of every .cpp/.h in the calling folder (not its subfolders).
function(corvana_library name)
  cmake_parse_arguments(ARG "" "" "LIBS;SOURCES" ${ARGN})
  if(ARG_SOURCES)
    set(srcs ${ARG_SOURCES})
  else()
    file(GLOB srcs CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp" "${CMAKE_CURRENT_SOURCE_DIR}/*.h")
  endif()
  add_library(${name} STATIC ${srcs})
  target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
  target_link_libraries(${name} PUBLIC ${ARG_LIBS})
  set_target_properties(${name} PROPERTIES POSITION_INDEPENDENT_CODE ON)
endfunction()


# corvana_add_test(NAME [LOGIC] SOURCES ... LIBS ...)
# One GoogleTest executable; every TEST becomes one CTest test, run headless. A LOGIC
# test runs on a Qt Core application and links no widgets.
function(corvana_add_test name)
  cmake_parse_arguments(ARG "LOGIC" "" "SOURCES;LIBS" ${ARGN})
  if(NOT ARG_SOURCES)
    return()
  endif()
  add_executable(${name} ${ARG_SOURCES})
  if(ARG_LOGIC)
    set(main corvana_testmain_core)
  else()
    set(main corvana_testmain)
  endif()
  target_link_libraries(${name} PRIVATE ${main} ${ARG_LIBS} GTest::gtest GTest::gmock)
  # The shared test main sets the rest of the headless environment and the folders.
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 120)
endfunction()

# corvana_add_benchmark(NAME SOURCES ... LIBS ...): built, not run by the tests.
function(corvana_add_benchmark name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} benchmark::benchmark)
endfunction()

# corvana_family(NAME LOGIC <file stems...>)
# One test family in src/families/NAME: a logic library corvana_family_NAME_logic of the
# named files (Qt Core and the frame's logic only, so a widget include fails to build)
# and a window library corvana_family_NAME of every other file in the folder (the module
# and the settings dialog, run window and result window).
function(corvana_family name)
  cmake_parse_arguments(ARG "" "" "LOGIC" ${ARGN})
  set(logic_srcs)
  foreach(stem ${ARG_LOGIC})
    foreach(ext cpp h)
      if(EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/${stem}.${ext}")
        list(APPEND logic_srcs "${CMAKE_CURRENT_SOURCE_DIR}/${stem}.${ext}")
      endif()
    endforeach()
  endforeach()
  file(GLOB all_srcs CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp" "${CMAKE_CURRENT_SOURCE_DIR}/*.h")
  set(window_srcs ${all_srcs})
  list(REMOVE_ITEM window_srcs ${logic_srcs})
  corvana_library(corvana_family_${name}_logic SOURCES ${logic_srcs} LIBS corvana_frame)
  corvana_library(corvana_family_${name} SOURCES ${window_srcs} LIBS corvana_family_${name}_logic corvana_frameui)
endfunction()
