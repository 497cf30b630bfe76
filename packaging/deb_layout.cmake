# SPDX-FileCopyrightText: 2026 The Velarine developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Run by CPack on the staged files of the .deb, before it packs them
# (CPACK_PRE_BUILD_SCRIPTS): the plain install's layout made into the one
# Debian asks of a game.
if(NOT CPACK_GENERATOR STREQUAL "DEB")
  return()
endif()
set(usr "${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}")

# A game's programs lie in /usr/games. The program finds its data and its
# sound plugin through <bindir>/../share/velarine and <bindir>/../lib/velarine,
# which hold from games/ as from bin/.
file(GLOB programs "${usr}/bin/*")
file(MAKE_DIRECTORY "${usr}/games")
foreach(program IN LISTS programs)
  get_filename_component(name "${program}" NAME)
  file(RENAME "${program}" "${usr}/games/${name}")
endforeach()
file(REMOVE_RECURSE "${usr}/bin")

file(GLOB programs "${usr}/games/*")
file(GLOB plugins "${usr}/lib/velarine/*.so")

# Stripped as Debian strips (dh_strip): also without the compiler's notes.
find_program(STRIP strip REQUIRED)
execute_process(COMMAND ${STRIP} --remove-section=.comment --remove-section=.note ${programs} ${plugins}
  COMMAND_ERROR_IS_FATAL ANY)

# The libraries the program and the plugin link, as dpkg-shlibdeps names their
# packages. CPack's own run of it (CPACK_DEBIAN_PACKAGE_SHLIBDEPS) would also
# call ldconfig at install and removal, as it does for any library under
# /usr/lib/*/, though the dynamic linker never looks into /usr/lib/velarine.
# dpkg-shlibdeps wants a debian/control beside it, even an empty one, and
# finds the package's root by its DEBIAN folder; both go again at once.
set(root "${CPACK_TEMPORARY_DIRECTORY}")
file(WRITE "${root}/debian/control" "")
file(MAKE_DIRECTORY "${root}/DEBIAN")
find_program(DPKG_SHLIBDEPS dpkg-shlibdeps REQUIRED)
execute_process(COMMAND ${DPKG_SHLIBDEPS} -O ${programs} ${plugins}
  WORKING_DIRECTORY "${root}"
  OUTPUT_VARIABLE shlibs OUTPUT_STRIP_TRAILING_WHITESPACE
  COMMAND_ERROR_IS_FATAL ANY)
file(REMOVE_RECURSE "${root}/debian" "${root}/DEBIAN")
string(REGEX REPLACE "^shlibs:Depends=" "" shlibs "${shlibs}")
set(CPACK_DEBIAN_PACKAGE_DEPENDS "${CPACK_DEBIAN_PACKAGE_DEPENDS}, ${shlibs}")
