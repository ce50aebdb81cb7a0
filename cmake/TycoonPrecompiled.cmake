# Precompiled headers (TYCOON_PCH, off by default; scripts/build-web turns them on), one for each
# kind of target in a build tree: the libraries and programs read Boost.Multiprecision's backend
# header from a precompiled copy, the test programs GoogleTest, GoogleMock and the amounts'
# printing besides. Each copy is made once, by an object library of its own, and reused by every
# target of its kind. A reusing target may add definitions but must keep the owner's options and
# definitions: g++ refuses a precompiled header made with another value of a macro given on the
# command line.
#
# Under em++ (clang) they take 60 % off the web build's CPU time. g++ 12 gains a third natively,
# but with a precompiled header it no longer keeps its own false middle-end warnings in the
# standard headers quiet (-Warray-bounds, and -Wstringop-overflow under ThreadSanitizer, in
# std::string's operator+; which sources meet them depends on the strings' lengths, the
# checkout's path among them), so -Werror fails: the g++ trees of ./test read headers as usual.
option(TYCOON_PCH "Precompile the heavy headers shared by the sources" OFF)

# tycoon_pch_owner(NAME HEADERS header... LINKS target...): NAME makes the precompiled HEADERS
# with the options and definitions that LINKS bring.
function(tycoon_pch_owner name)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "HEADERS;LINKS")
  if(NOT TYCOON_PCH)
    return()
  endif()
  set(_anchor "${CMAKE_BINARY_DIR}/pch/${name}.cpp")
  file(CONFIGURE OUTPUT "${_anchor}" CONTENT "// Makes the precompiled header that ${name} shares.\n")
  add_library(${name} OBJECT "${_anchor}")
  target_link_libraries(${name} PRIVATE ${ARG_LINKS})
  target_precompile_headers(${name} PRIVATE ${ARG_HEADERS})
endfunction()

# tycoon_use_pch(TARGET OWNER): TARGET's sources start with OWNER's precompiled header.
function(tycoon_use_pch target owner)
  if(TYCOON_PCH)
    target_precompile_headers(${target} REUSE_FROM ${owner})
  endif()
endfunction()
