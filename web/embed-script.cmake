# Writes the page's shell with a script from node_modules inside it, in place
# of its marker, so the single file needs nothing from outside.
#   cmake -DSHELL=... -DSCRIPT=... -DMARKER=... -DOUT=... -P embed-script.cmake
file(READ "${SHELL}" shell)
file(READ "${SCRIPT}" script)
string(FIND "${shell}" "${MARKER}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "no ${MARKER} in ${SHELL}")
endif()
string(REPLACE "${MARKER}" "<script>\n${script}\n</script>" shell "${shell}")
file(WRITE "${OUT}" "${shell}")
