# One library per source folder. A folder's CMakeLists.txt calls
#
#   tycoon_layer(economy LINKS tycoon_platform)
#
# which builds every .cpp of that folder (not of its subfolders) into tycoon_economy and links
# the libraries named after LINKS, the layers below it. A subfolder is a library of its own, with
# a CMakeLists.txt of its own, added by its parent's add_subdirectory; tycoon_check_folders()
# fails the configuration when a folder with sources was neither built nor skipped on purpose,
# so no source is dropped without anyone noticing.

function(tycoon_layer name)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "LINKS")
  file(GLOB _sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  set(_target tycoon_${name})
  if(_sources)
    add_library(${_target} STATIC ${_sources})
    target_include_directories(${_target} PUBLIC "${TYCOON_ROOT}/src")
    target_link_libraries(${_target} PUBLIC tycoon_thirdparty ${ARG_LINKS} PRIVATE tycoon_options)
    tycoon_use_pch(${_target} tycoon_pch)
  else()
    # Headers only (so far).
    add_library(${_target} INTERFACE)
    target_include_directories(${_target} INTERFACE "${TYCOON_ROOT}/src")
    target_link_libraries(${_target} INTERFACE tycoon_thirdparty ${ARG_LINKS})
  endif()
  set_property(GLOBAL APPEND PROPERTY TYCOON_BUILT_FOLDERS "${CMAKE_CURRENT_SOURCE_DIR}")
endfunction()

# A folder deliberately not built in this configuration (the browser back ends natively, the
# native ones under em++).
function(tycoon_skip_folder folder)
  get_filename_component(_path "${folder}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
  set_property(GLOBAL APPEND PROPERTY TYCOON_SKIPPED_FOLDERS "${_path}")
endfunction()

# Every folder under `root` that holds a .cpp or .h must have been built or skipped.
function(tycoon_check_folders root)
  get_property(_built GLOBAL PROPERTY TYCOON_BUILT_FOLDERS)
  get_property(_skipped GLOBAL PROPERTY TYCOON_SKIPPED_FOLDERS)
  file(GLOB_RECURSE _files CONFIGURE_DEPENDS "${root}/*.cpp" "${root}/*.h")
  set(_missing "")
  foreach(_file ${_files})
    get_filename_component(_folder "${_file}" DIRECTORY)
    if(_folder IN_LIST _built)
      continue()
    endif()
    set(_inside_skipped FALSE)
    foreach(_skip ${_skipped})
      string(FIND "${_folder}/" "${_skip}/" _at)
      if(_at EQUAL 0)
        set(_inside_skipped TRUE)
      endif()
    endforeach()
    if(NOT _inside_skipped)
      list(APPEND _missing "${_folder}")
    endif()
  endforeach()
  list(REMOVE_DUPLICATES _missing)
  if(_missing)
    string(REPLACE ";" "\n  " _list "${_missing}")
    message(FATAL_ERROR "Source folders no library builds (give each a CMakeLists.txt calling "
      "tycoon_layer and add it from its parent):\n  ${_list}")
  endif()
endfunction()

# One program per folder of apps/: every .cpp of the folder, linked with LINKS. With PARTS lib,
# every .cpp but main.cpp goes into the static library lib (the folder on its include path),
# which the program and the folder's tests link, so that those sources compile once.
function(tycoon_program name)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "PARTS" "LINKS")
  file(GLOB _sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  set_property(GLOBAL APPEND PROPERTY TYCOON_BUILT_FOLDERS "${CMAKE_CURRENT_SOURCE_DIR}")
  if(NOT _sources)
    return()
  endif()
  if(ARG_PARTS)
    set(_main "${CMAKE_CURRENT_SOURCE_DIR}/main.cpp")
    list(REMOVE_ITEM _sources "${_main}")
    add_library(${ARG_PARTS} STATIC ${_sources})
    target_include_directories(${ARG_PARTS} PUBLIC "${CMAKE_CURRENT_SOURCE_DIR}")
    target_link_libraries(${ARG_PARTS} PUBLIC ${ARG_LINKS} PRIVATE tycoon_options)
    tycoon_use_pch(${ARG_PARTS} tycoon_pch)
    set(_sources "${_main}")
    set(ARG_LINKS ${ARG_PARTS})
  endif()
  add_executable(${name} ${_sources})
  target_link_libraries(${name} PRIVATE ${ARG_LINKS} tycoon_options)
  tycoon_use_pch(${name} tycoon_pch)
  # Programs sit at the top of the build folder (build/native/tycoon-sim).
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}")
endfunction()
