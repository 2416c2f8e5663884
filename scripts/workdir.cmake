# Lays out the working directory the suite runs in: the programs beside the
# data, as they start each other by file name from the current directory.
file(MAKE_DIRECTORY "${WORKDIR}/modelle" "${WORKDIR}/daten" "${WORKDIR}/REP")
file(GLOB programs "${BINDIR}/*")
foreach(p ${programs})
  file(COPY "${p}" DESTINATION "${WORKDIR}"
       FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
endforeach()
# Data files shipped with the suite (base types, languages, templates).
if(EXISTS "${SRCDIR}/data/daten")
  file(GLOB data "${SRCDIR}/data/daten/*")
  foreach(d ${data})
    get_filename_component(n "${d}" NAME)
    if(NOT EXISTS "${WORKDIR}/daten/${n}")
      file(COPY "${d}" DESTINATION "${WORKDIR}/daten")
    endif()
  endforeach()
endif()
# remote's configuration to start with: COM1, reports to a file. remote
# rewrites it when it ends; an existing one is kept.
if(NOT EXISTS "${WORKDIR}/remote.par" AND EXISTS "${SRCDIR}/data/remote.par")
  file(COPY "${SRCDIR}/data/remote.par" DESTINATION "${WORKDIR}")
endif()
# The simulator's Courier bitmap fonts from Debian's fonts-wine.
file(GLOB fonts "/usr/share/wine/fonts/cour*.fon" "/usr/share/fonts/wine/cour*.fon")
foreach(f ${fonts})
  file(COPY "${f}" DESTINATION "${WORKDIR}")
endforeach()
message(STATUS "Working directory ready: ${WORKDIR}")
