# The packaged resource folder (LASTWALL_RESOURCE_DIR): everything the game reads at run time is
# produced here by build steps, from the design tables and the asset generators under content/.
add_custom_target(resources ALL)
add_dependencies(lastwall resources)

# The data tables: lastwall-import turns the design tables into the encrypted records under
# LASTWALL_RESOURCE_DIR whenever a table or the importer changes. The room levels (plain JSON in
# RoomLevels/) come from the room balance table too; its hand-made rows are copied from
# content/rooms/roomLevel<N>.json. Every room level is checked for a win, and a failure stops the
# build.
file(GLOB LASTWALL_DESIGN_TABLES CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/content/tables/*.tsv"
     "${CMAKE_SOURCE_DIR}/content/rooms/*.json")
set(LASTWALL_TABLES_STAMP "${CMAKE_BINARY_DIR}/design-tables.stamp")
add_custom_command(
    OUTPUT "${LASTWALL_TABLES_STAMP}"
    COMMAND lastwall-import --tables "${CMAKE_SOURCE_DIR}/content/tables"
            --out "${LASTWALL_RESOURCE_DIR}" --data-dir "${CMAKE_BINARY_DIR}/import-data"
            --rooms "${CMAKE_SOURCE_DIR}/content/rooms"
    COMMAND "${CMAKE_COMMAND}" -E touch "${LASTWALL_TABLES_STAMP}"
    DEPENDS ${LASTWALL_DESIGN_TABLES} lastwall-import
    COMMENT "Importing the design tables into ${LASTWALL_RESOURCE_DIR}"
    VERBATIM)
add_custom_target(design_tables DEPENDS "${LASTWALL_TABLES_STAMP}")
add_dependencies(resources design_tables)

# Generated placeholder art and sound (tools/assets/, see content/art/README.md and
# content/sounds/README.md): icons and sprites land in Icons/ and Sprites/, clips in Sounds/. Each
# generator runs again only when its own scripts change; a stamp file records the last run.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(LASTWALL_ASSET_STAMPS)
foreach(kind IN ITEMS art sounds)
    set(generator "${CMAKE_SOURCE_DIR}/tools/assets/make_${kind}.py")
    file(GLOB scripts CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/tools/assets/${kind}/*.py")
    set(stamp "${CMAKE_BINARY_DIR}/generated_${kind}.stamp")
    add_custom_command(
        OUTPUT "${stamp}"
        COMMAND "${Python3_EXECUTABLE}" "${generator}" "${LASTWALL_RESOURCE_DIR}"
        COMMAND "${CMAKE_COMMAND}" -E touch "${stamp}"
        DEPENDS "${generator}" ${scripts}
        COMMENT "Generating placeholder ${kind} into ${LASTWALL_RESOURCE_DIR}"
        VERBATIM)
    list(APPEND LASTWALL_ASSET_STAMPS "${stamp}")
endforeach()
add_custom_target(generated_assets DEPENDS ${LASTWALL_ASSET_STAMPS})
add_dependencies(resources generated_assets)

# The packaged remote configuration, the default source of the configuration stand-in.
set(LASTWALL_REMOTE_CONFIG "${CMAKE_SOURCE_DIR}/content/remote/remoteConfig.json")
set(LASTWALL_REMOTE_CONFIG_OUT "${LASTWALL_RESOURCE_DIR}/RemoteConfig/remoteConfig.json")
add_custom_command(
    OUTPUT "${LASTWALL_REMOTE_CONFIG_OUT}"
    COMMAND "${CMAKE_COMMAND}" -E copy "${LASTWALL_REMOTE_CONFIG}" "${LASTWALL_REMOTE_CONFIG_OUT}"
    DEPENDS "${LASTWALL_REMOTE_CONFIG}"
    COMMENT "Packaging the remote configuration"
    VERBATIM)
add_custom_target(remote_config DEPENDS "${LASTWALL_REMOTE_CONFIG_OUT}")
add_dependencies(resources remote_config)

# Skeleton descriptions (content/skeletons, written by tools/assets/make_skeletons.py) are read
# as they are from Skeletons/ in the resource folder.
file(GLOB LASTWALL_SKELETONS CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/content/skeletons/*.json")
set(LASTWALL_SKELETONS_STAMP "${CMAKE_BINARY_DIR}/skeletons.stamp")
add_custom_command(
    OUTPUT "${LASTWALL_SKELETONS_STAMP}"
    COMMAND "${CMAKE_COMMAND}" -E make_directory "${LASTWALL_RESOURCE_DIR}/Skeletons"
    COMMAND "${CMAKE_COMMAND}" -E copy_if_different ${LASTWALL_SKELETONS}
            "${LASTWALL_RESOURCE_DIR}/Skeletons"
    COMMAND "${CMAKE_COMMAND}" -E touch "${LASTWALL_SKELETONS_STAMP}"
    DEPENDS ${LASTWALL_SKELETONS}
    COMMENT "Copying the skeletons into ${LASTWALL_RESOURCE_DIR}/Skeletons"
    VERBATIM)
add_custom_target(skeletons DEPENDS "${LASTWALL_SKELETONS_STAMP}")
add_dependencies(resources skeletons)
