# SPDX-License-Identifier: GPL-3.0-or-later
# Install rules and the Debian package of the program.
include(GNUInstallDirs)

set(APP_ID ${GUARD_APP_ID})
set(PACKAGING_DIR ${CMAKE_CURRENT_LIST_DIR})

install(TARGETS guard-trainer RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PACKAGING_DIR}/${APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PACKAGING_DIR}/${APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${PACKAGING_DIR}/icons/${APP_ID}.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size IN LISTS GUARD_ICON_SIZES)
    install(FILES ${GUARD_ICON_DIR}/${APP_ID}-${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME ${APP_ID}.png)
endforeach()

# Who answers for the package. The team has no mail address of its own, and Debian's tools
# want one: an address under .invalid, the name reserved for addresses that reach nobody
# (RFC 6761), says so without borrowing anyone's domain.
set(GUARD_MAINTAINER "${GUARD_PUBLISHER} <guard-trainer@maintainer.invalid>")
# The release date is the metainfo's for this version; the man page and the changelog carry it.
file(STRINGS ${PACKAGING_DIR}/${APP_ID}.metainfo.xml GUARD_RELEASE_LINE
     REGEX "<release version=\"${PROJECT_VERSION}\" date=\"[0-9-]+\"")
if(NOT GUARD_RELEASE_LINE MATCHES "date=\"([0-9-]+)\"")
    message(FATAL_ERROR "the metainfo has no release ${PROJECT_VERSION} with a date")
endif()
set(GUARD_RELEASE_DATE ${CMAKE_MATCH_1})
execute_process(COMMAND env LC_ALL=C date -u -R -d ${GUARD_RELEASE_DATE}
                OUTPUT_VARIABLE GUARD_RELEASE_DATE_RFC2822 OUTPUT_STRIP_TRAILING_WHITESPACE
                COMMAND_ERROR_IS_FATAL ANY)

# The man page and the changelog, compressed as Debian keeps them (gzip -9n: no name, no time).
set(GUARD_DOC_DIR ${PROJECT_BINARY_DIR}/packaging)
configure_file(${PACKAGING_DIR}/guard-trainer.1.in ${GUARD_DOC_DIR}/guard-trainer.1 @ONLY)
configure_file(${PACKAGING_DIR}/changelog.in ${GUARD_DOC_DIR}/changelog @ONLY)
set(GUARD_COMPRESSED_DOCS)
foreach(doc guard-trainer.1 changelog)
    add_custom_command(
        OUTPUT ${GUARD_DOC_DIR}/${doc}.gz
        COMMAND gzip -9nfk ${GUARD_DOC_DIR}/${doc}
        DEPENDS ${GUARD_DOC_DIR}/${doc}
        VERBATIM)
    list(APPEND GUARD_COMPRESSED_DOCS ${GUARD_DOC_DIR}/${doc}.gz)
endforeach()
add_custom_target(guard_docs ALL DEPENDS ${GUARD_COMPRESSED_DOCS})
install(FILES ${GUARD_DOC_DIR}/guard-trainer.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
set(GUARD_PACKAGE_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/guard-trainer)
install(FILES ${PACKAGING_DIR}/copyright ${GUARD_DOC_DIR}/changelog.gz
        DESTINATION ${GUARD_PACKAGE_DOC_DIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME guard-trainer)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR ${GUARD_PUBLISHER})
set(CPACK_PACKAGE_CONTACT ${GUARD_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Тренажёр теста на охранника 4, 5, 6 разряд")
# The long description, in lines of at most 80 characters as Debian shows them.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
       "Тренажёр для подготовки к квалификационному экзамену частных охранников"
       "4, 5 и 6 разрядов. В банке 213 вопросов по шести темам: правовая,"
       "тактико-специальная, техническая и медицинская подготовка, использование"
       "специальных средств и огневая подготовка."
       "."
       "Изучение: все вопросы выбранных тем по одному разу в случайном порядке, с"
       "проверкой каждого ответа. Экзамен: десять случайных вопросов из всего банка"
       "на десять минут, со счётом ошибок и итогом в конце."
       "."
       "Программа работает без сети и ничего не хранит между запусками.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# dpkg-shlibdeps finds the Qt libraries; libqt6gui6 carries the X11 platform plugin. The
# windows are laid out for these font metrics, so the package brings the fonts along. The
# Wayland plugin is loaded at run time, out of dpkg-shlibdeps' sight; without it the program
# runs on Wayland desktops through XWayland.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
set(CPACK_STRIP_FILES ON)
include(CPack)
