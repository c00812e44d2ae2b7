# The project's own code builds with -Wall -Wextra; Boost and GoogleTest come in as system headers.
# Development and CI (tools/test.sh) make warnings errors; a plain build does not, so that a false
# positive of some compiler release or optimisation level never stops a user who only builds.
option(QVCHART_WERROR "Treat the project's warnings as errors (development and CI)" OFF)
add_library(qv_project_options INTERFACE)
target_compile_options(qv_project_options INTERFACE
  -Wall -Wextra $<$<BOOL:${QVCHART_WERROR}>:-Werror>
  # Contour and isosurface points must be bit-identical across neighbouring cells: no fused multiply-add.
  -ffp-contract=off)
target_compile_definitions(qv_project_options INTERFACE BOOST_LOG_DYN_LINK BOOST_ALL_NO_LIB)
# Sanitizer builds instrument every target of the project, so that the host layer, the library
# and the tests are checked together.
if(QVCHART_SANITIZE STREQUAL "address")
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
elseif(QVCHART_SANITIZE STREQUAL "thread")
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
elseif(QVCHART_SANITIZE STREQUAL "fuzzer")
  # libFuzzer's coverage on every unit, with ASan and UBSan; the fuzz targets link the driver.
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
elseif(QVCHART_SANITIZE)
  message(FATAL_ERROR "QVCHART_SANITIZE must be empty, address or thread")
endif()

# Collects the sources of one folder: each unit is one .cpp beside its header.
function(qv_glob_sources out)
  file(GLOB_RECURSE _srcs CONFIGURE_DEPENDS ${ARGN})
  set(${out} ${_srcs} PARENT_SCOPE)
endfunction()
