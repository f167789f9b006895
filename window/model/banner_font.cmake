# Whether EB Garamond Bold with Cyrillic is in the font cache, as tools/fetch-banner-font leaves it: sets
# TARVOSH_BANNER_FONT_BUILT_IN, banner_font_file and banner_font_licence. Without it the build goes on and
# the banner uses an installed face.
if(DEFINED ENV{XDG_CACHE_HOME} AND NOT "$ENV{XDG_CACHE_HOME}" STREQUAL "")
  set(default_font_cache "$ENV{XDG_CACHE_HOME}/tarvosh")
else()
  set(default_font_cache "$ENV{HOME}/.cache/tarvosh")
endif()
set(TARVOSH_FONT_CACHE "${default_font_cache}" CACHE PATH
    "Folder with EBGaramond_700Bold.ttf and EBGaramond-OFL.txt, as tools/fetch-banner-font leaves them")

# The build configures itself again when the cache folder or its files change, so a font fetched after
# the first configure is built in by the next build.
execute_process(COMMAND ${CMAKE_COMMAND} -E make_directory "${TARVOSH_FONT_CACHE}" RESULT_VARIABLE _ ERROR_QUIET)
if(IS_DIRECTORY "${TARVOSH_FONT_CACHE}")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${TARVOSH_FONT_CACHE}")
endif()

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
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${pinned_file}")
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
  set(banner_font_licence "${TARVOSH_FONT_CACHE}/EBGaramond-OFL.txt")
else()
  message(STATUS "Banner font: none in ${TARVOSH_FONT_CACHE} (tools/fetch-banner-font); an installed face is used")
endif()
