# Fills a translated manual page's source in as the English page is: its version and its
# release date. cmake -DIN=page.in -DOUT=page -DPROJECT_VERSION=… -DORVEX_RELEASE_DATE=… -P fill-in.cmake
configure_file(${IN} ${OUT} @ONLY)
