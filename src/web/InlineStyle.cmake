# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the site's page with the stylesheet inlined where the page links to it, so that the
# browser paints the main menu without first waiting for a second file. The page in the sources
# keeps the link, so that it can be looked at as it is.
#   cmake -DPAGE=<index.html> -DSTYLE=<style.css> -DOUTPUT=<site/index.html> -P InlineStyle.cmake
set(link "<link rel=\"stylesheet\" href=\"style.css\">")
file(READ ${PAGE} page)
file(READ ${STYLE} style)
string(FIND "${page}" "${link}" at)
if(at EQUAL -1)
    message(FATAL_ERROR "${PAGE} does not link to style.css as ${link}")
endif()
string(REPLACE "${link}" "<style>\n${style}</style>" page "${page}")
file(WRITE ${OUTPUT} "${page}")
