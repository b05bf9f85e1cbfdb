# The Debian package, built from an ordinary build folder with `cpack -G DEB` (run in the build
# folder). It holds what the install rules put under the prefix, installed under /usr: the two
# programs, the data folder share/kelvara, the desktop entry, the MIME type, the icons, the
# AppStream data and the manual pages.
#
# No maintainer scripts: the desktop database, the MIME database, the icon cache and the manual
# index are refreshed by the dpkg triggers of desktop-file-utils, shared-mime-info,
# hicolor-icon-theme (gtk-update-icon-cache) and man-db, which watch the folders the package
# installs into.

set(CPACK_PACKAGE_NAME kelvara)
set(CPACK_PACKAGE_VENDOR Brellum)
set(CPACK_PACKAGE_CONTACT "Kelvara developers <${KELVARA_CONTACT_ADDRESS}>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "gravity simulator for teaching physics")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded at run time, so not found by dpkg-shlibdeps: Qt's platform plugins (the window system).
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
# The message boxes and pages ask for Arial; Liberation Sans has its metrics.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation")
# The long description; CPack puts the summary above it and formats it for the control file.
set(CPACK_PACKAGE_DESCRIPTION
    "Kelvara simulates the motion of two to ten bodies (stars, planets, moons,
satellites, rockets) under Newtonian gravity and shows them moving, with
their tracks, velocity and acceleration arrows, read-outs of speeds,
distances and energies, and graphs against time.

The bodies are typed into a grid or dragged from a strip of ready-made
bodies (the Sun, the planets, the Moon, a satellite and a rocket). Up to
four simulations run side by side. Simulations are saved to .sim files,
which the desktop opens with Kelvara.

The package also holds kelvara-cli, which checks, runs and renders
simulation files without a display.")

include(CPack)
