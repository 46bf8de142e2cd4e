# The packaged resource folder (LASTWALL_RESOURCE_DIR): everything the game reads at run time is
# produced here by build steps, from the design tables and the asset generators under content/.
add_custom_target(resources ALL)
add_dependencies(lastwall resources)
