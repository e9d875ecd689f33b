# Fetches the Turkish LibreOffice translation and unpacks it into DEST,
# without installing it. Any failure (no network, no apt) only leaves DEST
# without catalogues: the builder then names the package and builds the rest.
#   cmake -DDEST=<folder> -P fetch-libreoffice-l10n.cmake
set(package libreoffice-l10n-tr)
set(stamp "${DEST}/.unpacked")
if(EXISTS "${stamp}")
  return()
endif()
file(REMOVE_RECURSE "${DEST}")
file(MAKE_DIRECTORY "${DEST}/deb")
execute_process(COMMAND apt-get download ${package}
                WORKING_DIRECTORY "${DEST}/deb"
                RESULT_VARIABLE downloaded OUTPUT_QUIET ERROR_VARIABLE download_error)
file(GLOB debs "${DEST}/deb/${package}_*.deb")
if(NOT downloaded EQUAL 0 OR NOT debs)
  message(WARNING "${package} indirilemedi: ${download_error}")
  return()
endif()
list(GET debs 0 deb)
execute_process(COMMAND dpkg-deb -x "${deb}" "${DEST}/root" RESULT_VARIABLE unpacked)
if(NOT unpacked EQUAL 0)
  message(WARNING "${package} açılamadı: ${deb}")
  return()
endif()
file(REMOVE_RECURSE "${DEST}/deb")
file(TOUCH "${stamp}")
