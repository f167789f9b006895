# Read by cpack: a .deb is made only from a build for /usr, where the game goes to /usr/games.
if(CPACK_GENERATOR STREQUAL "DEB" AND NOT CPACK_TARVOSH_INSTALL_PREFIX STREQUAL "/usr")
  message(FATAL_ERROR "A .deb needs a build configured with -DCMAKE_INSTALL_PREFIX=/usr "
                      "(this one installs into ${CPACK_TARVOSH_INSTALL_PREFIX})")
endif()
