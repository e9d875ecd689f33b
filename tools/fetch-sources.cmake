# Fetches every package named in LIST at its pinned version with
# `apt-get download` and unpacks it with `dpkg-deb -x` into CACHE/<package>,
# never installing it; CACHE/<package>/.surum then holds the version. A
# package that cannot be fetched only gets a warning here: the builder names
# it and fails, unless it is asked for a partial database. CACHE/.tamam is
# written only when every package is there, so the next build tries again.
#   cmake -DLIST=<debian-sources.txt> -DCACHE=<folder> -P fetch-sources.cmake
file(STRINGS "${LIST}" lines REGEX "^[a-z0-9]")
file(MAKE_DIRECTORY "${CACHE}/.indirilen")
file(REMOVE "${CACHE}/.tamam")
set(complete TRUE)
foreach(line IN LISTS lines)
  string(REGEX REPLACE "[ \t]+" ";" fields "${line}")
  list(GET fields 0 package)
  list(GET fields 1 version)
  set(folder "${CACHE}/${package}")
  if(EXISTS "${folder}/.surum")
    file(READ "${folder}/.surum" unpacked)
    if(unpacked STREQUAL version)
      continue()
    endif()
  endif()
  file(REMOVE_RECURSE "${folder}")
  file(GLOB stale "${CACHE}/.indirilen/*.deb")
  if(stale)
    file(REMOVE ${stale})
  endif()
  execute_process(COMMAND apt-get download -q "${package}=${version}"
                  WORKING_DIRECTORY "${CACHE}/.indirilen"
                  RESULT_VARIABLE downloaded OUTPUT_QUIET ERROR_VARIABLE download_error)
  file(GLOB debs "${CACHE}/.indirilen/*.deb")
  if(NOT downloaded EQUAL 0 OR NOT debs)
    message(WARNING "${package} ${version} indirilemedi: ${download_error}")
    set(complete FALSE)
    continue()
  endif()
  execute_process(COMMAND dpkg-deb -x ${debs} "${folder}" RESULT_VARIABLE unpacked)
  file(REMOVE ${debs})
  if(NOT unpacked EQUAL 0)
    message(WARNING "${package} açılamadı")
    file(REMOVE_RECURSE "${folder}")
    set(complete FALSE)
    continue()
  endif()
  file(WRITE "${folder}/.surum" "${version}")
endforeach()
if(complete)
  file(TOUCH "${CACHE}/.tamam")
endif()
