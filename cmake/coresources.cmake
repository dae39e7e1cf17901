# The core's source files, one list for the program's build (src/) and the fuzz build (fuzz/),
# so that the two cannot drift apart. Needs neither Qt nor the src folder's CMakeLists.txt.
#
# Sets PRIMITIVA_CORE_DIRS (the subsystem folders) and PRIMITIVA_CORE_SOURCES: every file
# directly in a subsystem folder, and the built-in English message table generated from
# data/land/meldungen.txt.en (texts written before a language is loaded, or from a line an
# older table lacks, come from it).

set(PRIMITIVA_CORE_DIRS common i18n draws stats tips generator evaluation printing online)

# Also sets PRIMITIVA_<DIR>_SOURCES per subsystem folder (PRIMITIVA_COMMON_SOURCES, ...).
set(PRIMITIVA_CORE_SOURCES)
foreach(dir ${PRIMITIVA_CORE_DIRS})
  file(GLOB dir_sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/src/${dir}/*.cpp")
  string(TOUPPER "${dir}" upper)
  set(PRIMITIVA_${upper}_SOURCES ${dir_sources})
  list(APPEND PRIMITIVA_CORE_SOURCES ${dir_sources})
endforeach()

set(english_messages "${PROJECT_SOURCE_DIR}/data/land/meldungen.txt.en")
file(READ "${english_messages}" PRIMITIVA_ENGLISH_MESSAGES)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${english_messages}")
configure_file("${PROJECT_SOURCE_DIR}/src/common/builtinmessages.cpp.in"
               "${PROJECT_BINARY_DIR}/src/generated/builtinmessages.cpp" @ONLY)
list(APPEND PRIMITIVA_CORE_SOURCES "${PROJECT_BINARY_DIR}/src/generated/builtinmessages.cpp")
list(APPEND PRIMITIVA_COMMON_SOURCES "${PROJECT_BINARY_DIR}/src/generated/builtinmessages.cpp")
