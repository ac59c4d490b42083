# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the site's service worker (sw.js) from its template: the list of every file of the site
# and a cache name made from their contents, so that each build of the site is a new worker.
#   cmake -DSITE=<site folder> -DTEMPLATE=<sw.js.in> -P ServiceWorker.cmake
file(GLOB names RELATIVE ${SITE} ${SITE}/*)
list(REMOVE_ITEM names sw.js)
list(SORT names)
set(files "'./'")
set(digests)
foreach(name IN LISTS names)
    file(SHA256 ${SITE}/${name} digest)
    string(APPEND digests "${name}:${digest}\n")
    string(APPEND files ", '${name}'")
endforeach()
string(SHA256 version "${digests}")
string(SUBSTRING ${version} 0 16 version)
set(GUARD_WEB_CACHE guard-trainer-${version})
set(GUARD_WEB_FILES ${files})
configure_file(${TEMPLATE} ${SITE}/sw.js @ONLY)
