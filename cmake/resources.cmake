# The packaged resource folder (LASTWALL_RESOURCE_DIR): everything the game reads at run time is
# produced here by build steps, from the design tables and the asset generators under content/.
add_custom_target(resources ALL)
add_dependencies(lastwall resources)

# The data tables: lastwall-import turns the design tables into the encrypted records under
# LASTWALL_RESOURCE_DIR whenever a table or the importer changes.
file(GLOB LASTWALL_DESIGN_TABLES CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/content/tables/*.tsv")
set(LASTWALL_TABLES_STAMP "${CMAKE_BINARY_DIR}/design-tables.stamp")
add_custom_command(
    OUTPUT "${LASTWALL_TABLES_STAMP}"
    COMMAND lastwall-import --tables "${CMAKE_SOURCE_DIR}/content/tables"
            --out "${LASTWALL_RESOURCE_DIR}" --data-dir "${CMAKE_BINARY_DIR}/import-data"
    COMMAND "${CMAKE_COMMAND}" -E touch "${LASTWALL_TABLES_STAMP}"
    DEPENDS ${LASTWALL_DESIGN_TABLES} lastwall-import
    COMMENT "Importing the design tables into ${LASTWALL_RESOURCE_DIR}"
    VERBATIM)
add_custom_target(design_tables DEPENDS "${LASTWALL_TABLES_STAMP}")
add_dependencies(resources design_tables)
