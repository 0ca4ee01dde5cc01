# A Debian package of what `cmake --install` installs (`cpack -G DEB` in a build
# directory): every command on PUCKTALLY_COMMANDS with its manual page, so a command
# that joins the install list joins the package. The manual pages are compressed and
# the copyright and changelog added in the staged tree (debian_files.cmake), so that
# `cmake --install` itself stays as it is.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME pucktally)
# The package's own release: a new package never changes the "Version 2.0" that the
# screens and the printed reports show (pool/program_version.h).
set(CPACK_PACKAGE_VERSION 1.1.0)
set(CPACK_PACKAGE_CONTACT "Pucktally developers <pucktally@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "keep a hockey pool on an 80 x 25 text screen")
set(CPACK_PACKAGE_DESCRIPTION [=[
Pucktally keeps a hockey pool: up to 30 people each pick the same number of
hockey players, whose scoring events are typed in during the season or the
playoffs. It shows and prints who leads the pool, which players score the
most and one person's detail. Companion commands work on a saved pool from
the shell: pucktally-standings writes the standings to standard output,
pucktally-history reads and repairs the season's history of the pool, and
pucktally-import sets the players' counts from the league's statistics saved
as JSON or CSV files.
.
Reports are printed through the system's lp and lpstat when they are there,
else appended to the file LPT1.TXT.]=])
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Depends: what the programs load, as dpkg-shlibdeps finds it.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The print tools: without them the reports go to LPT1.TXT.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS cups-client)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/debian_files.cmake)
set(CPACK_PUCKTALLY_PACKAGING_DIR ${CMAKE_CURRENT_LIST_DIR})
include(CPack)
