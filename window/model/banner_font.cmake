# EB Garamond Bold with Cyrillic, built into the window model when tools/fetch-banner-font has put it in
# the cache; without it the build goes on and the banner uses an installed face.
if(DEFINED ENV{XDG_CACHE_HOME} AND NOT "$ENV{XDG_CACHE_HOME}" STREQUAL "")
  set(default_font_cache "$ENV{XDG_CACHE_HOME}/tarvosh")
else()
  set(default_font_cache "$ENV{HOME}/.cache/tarvosh")
endif()
target_sources(window_model PRIVATE banner_font.cpp)

set(TARVOSH_FONT_CACHE "${default_font_cache}" CACHE PATH
    "Folder with EBGaramond_700Bold.ttf and EBGaramond-OFL.txt, as tools/fetch-banner-font leaves them")

# The same pins as the fetch script's, so a stray file in the folder is never built in.
set(banner_font_ok ON)
file(STRINGS ${PROJECT_SOURCE_DIR}/tools/banner-font.sha256 banner_font_pins)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tools/banner-font.sha256)
foreach(pin IN LISTS banner_font_pins)
  string(REGEX MATCH "^([0-9a-f]+)  (.+)$" _ "${pin}")
  set(pinned_file "${TARVOSH_FONT_CACHE}/${CMAKE_MATCH_2}")
  set(pinned_sum "${CMAKE_MATCH_1}")
  if(NOT EXISTS "${pinned_file}")
    set(banner_font_ok OFF)
    continue()
  endif()
  file(SHA256 "${pinned_file}" actual_sum)
  if(NOT actual_sum STREQUAL pinned_sum)
    message(WARNING "${pinned_file} is not the pinned file; the banner uses an installed face")
    set(banner_font_ok OFF)
  endif()
endforeach()

# Read by the tests whose figures hold only in this face, and by tools/regen-golden.
set(TARVOSH_BANNER_FONT_BUILT_IN ${banner_font_ok} CACHE INTERNAL "EB Garamond Bold is built in")
if(banner_font_ok)
  message(STATUS "Banner font: EB Garamond Bold from ${TARVOSH_FONT_CACHE}")
  set(banner_font_file "${TARVOSH_FONT_CACHE}/EBGaramond_700Bold.ttf")
  set_source_files_properties("${banner_font_file}" PROPERTIES QT_RESOURCE_ALIAS EBGaramond_700Bold.ttf)
  qt_add_resources(window_model banner_font PREFIX /tarvosh/fonts FILES "${banner_font_file}")
  include(GNUInstallDirs)
  install(FILES "${TARVOSH_FONT_CACHE}/EBGaramond-OFL.txt" DESTINATION ${CMAKE_INSTALL_DOCDIR})
else()
  message(STATUS "Banner font: none in ${TARVOSH_FONT_CACHE} (tools/fetch-banner-font); an installed face is used")
endif()
