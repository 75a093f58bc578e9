# Refreshes po/ from the English texts: the desktop entry's and the AppStream data's by
# xgettext, the manual page's by po4a, into one template, then merged into each language's
# catalogue (msgmerge keeps what is translated and marks changed texts fuzzy).
# Run through the update_packaging_translations target, which passes the tools and folders;
# with -DTEMPLATE_ONLY=ON it only writes WORK_DIR/orvex-packaging.pot (the translations' test).
foreach(tool XGETTEXT MSGCAT MSGMERGE PO4A)
  if(NOT ${tool})
    string(TOLOWER ${tool} ${tool})
  endif()
endforeach()
file(MAKE_DIRECTORY ${WORK_DIR})
set(packaging ${SOURCE_DIR}/packaging)

execute_process(
  COMMAND ${XGETTEXT} --from-code=UTF-8 --add-comments --package-name=orvex
          --package-version=${VERSION} -o ${WORK_DIR}/metadata.pot
          app.desktop.in app.metainfo.xml.in
  WORKING_DIRECTORY ${packaging} COMMAND_ERROR_IS_FATAL ANY)

# po4a writes only the template here: no language is named, so it touches no catalogue. Run
# in packaging/, so that the catalogues name the page as the other texts are named, by its
# file name alone.
file(WRITE ${WORK_DIR}/po4a.cfg
  "[po4a_paths] ${WORK_DIR}/manual.pot\n[type: man] orvex.1.in\n")
execute_process(
  COMMAND ${PO4A} --no-translations --package-name orvex --package-version ${VERSION}
          ${WORK_DIR}/po4a.cfg
  WORKING_DIRECTORY ${packaging}
  OUTPUT_QUIET ERROR_QUIET COMMAND_ERROR_IS_FATAL ANY)

execute_process(
  COMMAND ${MSGCAT} --use-first -o ${WORK_DIR}/orvex-packaging.pot
          ${WORK_DIR}/metadata.pot ${WORK_DIR}/manual.pot
  COMMAND_ERROR_IS_FATAL ANY)
if(TEMPLATE_ONLY)
  return()
endif()

foreach(lang IN LISTS LANGUAGES)
  set(catalogue ${SOURCE_DIR}/po/${lang}.po)
  if(EXISTS ${catalogue})
    execute_process(
      COMMAND ${MSGMERGE} --quiet --update --backup=none --previous ${catalogue}
              ${WORK_DIR}/orvex-packaging.pot
      COMMAND_ERROR_IS_FATAL ANY)
  else()
    execute_process(
      COMMAND msginit --no-translator --locale=${lang} -i ${WORK_DIR}/orvex-packaging.pot
              -o ${catalogue}
      COMMAND_ERROR_IS_FATAL ANY)
  endif()
endforeach()
message(STATUS "po/ refreshed from ${WORK_DIR}/orvex-packaging.pot")
