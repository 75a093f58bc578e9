# Fills a translated manual page's source in as the English page is: its version and its
# release date. cmake -DIN=page.in -DOUT=page -DPROJECT_VERSION=… -DORVEX_RELEASE_DATE=… -P fill-in.cmake
configure_file(${IN} ${OUT} @ONLY)
# groff knows English hyphenation only, which breaks other languages' words in wrong places
# ("Gebietss-chema"): a translated page is not hyphenated.
file(READ ${OUT} page)
string(REGEX REPLACE "(\n\\.TH [^\n]*\n)" "\\1.nh\n" page "${page}")
file(WRITE ${OUT} "${page}")
