# `cpack -G DEB` in a Release build folder makes kavalto_<version>_<arch>.deb.
# The libraries' packages are found by dpkg-shlibdeps; what the program loads
# at run time without linking it is named here.
set(CPACK_PACKAGE_NAME kavalto)
set(CPACK_PACKAGE_VENDOR "VHX Kavalto")
set(CPACK_PACKAGE_CONTACT "Kavalto <kavalto@example.no>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Sekretariat for agilitystevner")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
  "Kavalto driver sekretariatet på et agilitystevne fra én PC: stevnet, klassene, ekvipasjene og lagene, "
  "klubbens påmeldingsfil, startnumre og startlister, resultater med plasseringer, storskjerm, utskrifter og PDF, "
  "resultatfiler til klubben og den andre ringen, og resultater på e-post. Med kavalto-cli for stevnefiler.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY kavalto)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The window needs Qt's platform plugin (xcb); the interface and the PDFs draw
# with the Liberation fonts.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation2")
# Banner pictures beyond PNG/JPEG/GIF, opening the guide and web links, TLS to the mail server.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-image-formats-plugins, qt6-translations-l10n, xdg-utils, ca-certificates")

include(CPack)
