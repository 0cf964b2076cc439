# Starts the program on an empty folder up to its main menu's first exposure with
# the loader naming every library it opens: libcurl, libzip and libgsf (opened at
# their first use) are not among them.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
execute_process(COMMAND "${CMAKE_COMMAND}" -E env RD_STARTUP_PROBE=1 QT_QPA_PLATFORM=offscreen LD_DEBUG=files
                        "${PROGRAM}"
  WORKING_DIRECTORY "${WORK}" RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE loaded TIMEOUT 60)
if(NOT rc EQUAL 0 OR NOT out MATCHES "^[0-9]+\n$")
  message(FATAL_ERROR "the program did not reach its main menu: ${rc}\n${out}\n${loaded}")
endif()
if(NOT loaded MATCHES "file=libQt6Widgets\\.so")
  message(FATAL_ERROR "the loader named no libraries:\n${loaded}")
endif()
string(REGEX MATCHALL "file=lib(curl|zip|gsf-1|gobject-2\\.0)\\.so[^ ]*" early "${loaded}")
if(early)
  message(FATAL_ERROR "loaded at start: ${early}")
endif()
