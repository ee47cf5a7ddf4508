# The README carries the user guide that the help window shows, word for word.
# Usage: cmake -DREADME=README.md -DGUIDE=docs/pomoc.md -P readme_guide.cmake
file(READ ${README} readme)
file(READ ${GUIDE} guide)
string(FIND "${readme}" "${guide}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "${README} does not hold ${GUIDE} word for word; copy the guide into it again")
endif()
