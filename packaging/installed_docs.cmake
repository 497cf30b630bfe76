# SPDX-FileCopyrightText: 2026 The Velarine developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The manual page, the changelog and the machine-readable copyright file,
# installed where Debian keeps them (share/man/man6, share/doc/velarine) by a
# plain install as by the .deb. Compressed with gzip -9n: no name and no time
# inside, so a rebuild makes the same bytes.
find_program(GZIP gzip REQUIRED)

configure_file(velarine.6.in velarine.6 @ONLY)
configure_file(changelog.in changelog @ONLY)

# The copyright file says which licence covers which file exactly as
# .reuse/dep5 does, followed by the licences: those Debian ships in
# /usr/share/common-licenses are named, CC-BY-SA-4.0 is given whole.
set(reuse_dep5 ${PROJECT_SOURCE_DIR}/.reuse/dep5)
set(cc_by_sa ${PROJECT_SOURCE_DIR}/LICENSES/CC-BY-SA-4.0.txt)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${reuse_dep5} ${cc_by_sa})
file(READ ${reuse_dep5} VELARINE_FILE_LICENCES)
string(STRIP "${VELARINE_FILE_LICENCES}" VELARINE_FILE_LICENCES)
# A licence text in a copyright file: each line indented by one space, an
# empty line written as " .", no tabs.
file(READ ${cc_by_sa} text)
string(REPLACE "\t" "    " text "${text}")
string(REGEX REPLACE "[ \t]+\n" "\n" text "${text}")
string(STRIP "${text}" text)
string(REPLACE "\n\n" "\n.\n" text "${text}")
string(REPLACE "\n\n" "\n.\n" text "${text}") # again, for runs of empty lines
string(REPLACE "\n" "\n " VELARINE_CC_BY_SA_TEXT " ${text}")
configure_file(copyright.in copyright @ONLY)

set(docs ${CMAKE_CURRENT_BINARY_DIR})
add_custom_command(OUTPUT ${docs}/velarine.6.gz ${docs}/changelog.gz
  COMMAND ${GZIP} -9nkf velarine.6 changelog
  DEPENDS ${docs}/velarine.6 ${docs}/changelog
  WORKING_DIRECTORY ${docs}
  COMMENT "Compressing the manual page and the changelog")
add_custom_target(velarine_docs ALL DEPENDS ${docs}/velarine.6.gz ${docs}/changelog.gz)

install(FILES ${docs}/velarine.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${docs}/copyright ${docs}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})
