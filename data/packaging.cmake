# SPDX-FileCopyrightText: 2026 The Veldrum developers
# SPDX-License-Identifier: GPL-3.0-or-later
# `cpack` in the build directory makes the Debian package from the install rules.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME veldrum)
set(CPACK_PACKAGE_VENDOR "The Veldrum developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "The Veldrum developers <developers@veldrum.github.io>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "calculator for data size, transfer speed and transfer time")
# One paragraph, lines short enough for the control file.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "Veldrum relates the size of some data, the speed of its transfer and the"
  "time the transfer takes: type one of them in any unit, from bytes to TiB"
  "and from bit/s to TB/s, and it derives the third from the two it knows."
  "Every unit steps by 1024. The time is also laid on the calendar as a"
  "duration between a start and an end.")
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://veldrum.github.io/")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's libraries come from the shared-library dependencies, its platform
# plugins do not. The window is laid out for Tahoma's metrics, and Wine's
# look-alike is the free one.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-wine")
# Tahoma has no Japanese; Qt's own texts (standard buttons, the text fields'
# menu) come in their own package.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, fonts-vlgothic, qt6-translations-l10n")

include(CPack)
