# Read by cpack before it makes a package (CPACK_PROJECT_CONFIG_FILE): every
# package holds the page, so none is made while the page is missing.
if(NOT EXISTS "${CPACK_DSDEMOS_PAGE}")
  message(FATAL_ERROR "The page ${CPACK_DSDEMOS_PAGE} is missing, and every package holds it. "
    "Build it first (cmake --preset web && cmake --build --preset web), or configure this "
    "build with -DDSDEMOS_PAGE=<path of the built dsdemos.html>.")
endif()
