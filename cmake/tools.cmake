# Design-time command-line tools (each folder under tools/ is one program).

# lastwall-import: the design tables (content/tables) into the packaged data-table resources.
# The importers are a library of their own so that the tests and benchmarks can drive them.
file(GLOB_RECURSE LASTWALL_IMPORT_SOURCES CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/tools/import/*.cpp")
list(REMOVE_ITEM LASTWALL_IMPORT_SOURCES "${CMAKE_SOURCE_DIR}/tools/import/main.cpp")
add_library(lastwall_importers STATIC ${LASTWALL_IMPORT_SOURCES})
target_link_libraries(lastwall_importers PUBLIC game)
add_executable(lastwall-import tools/import/main.cpp)
target_link_libraries(lastwall-import PRIVATE lastwall_importers)
target_compile_definitions(lastwall-import PRIVATE
    LASTWALL_TABLES_DIR="${CMAKE_SOURCE_DIR}/content/tables"
    LASTWALL_IMPORT_DATA_DIR="${CMAKE_BINARY_DIR}/import-data"
    LASTWALL_ROOMS_DIR="${CMAKE_SOURCE_DIR}/content/rooms"
    LASTWALL_DEFAULT_RESOURCE_DIR="${LASTWALL_RESOURCE_DIR}")

# lastwall-save: a returning player's save in a data folder, where the scripts of tests/data
# that start at the home screen begin.
add_executable(lastwall-save tools/save/main.cpp)
target_link_libraries(lastwall-save PRIVATE game)
