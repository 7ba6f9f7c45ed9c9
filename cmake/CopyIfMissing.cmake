# Copies SOURCE to DESTINATION unless DESTINATION exists: files the program writes itself, such as
# its settings, keep what the user changed.
if(NOT EXISTS "${DESTINATION}")
    get_filename_component(dir "${DESTINATION}" DIRECTORY)
    file(MAKE_DIRECTORY "${dir}")
    file(COPY_FILE "${SOURCE}" "${DESTINATION}")
endif()
