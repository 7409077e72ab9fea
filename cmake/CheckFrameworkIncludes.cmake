# Fails when a file below framework/ includes a header of a subsystem folder
# (the framework must not depend on the layers above it). Run with
# -DSOURCE_DIR=<source root>.
set(_subsystems transport asn1 tcap callcontrol bssap paraminterp script printout capture dorvant
    pellavue apps)
string(JOIN "|" _alternatives ${_subsystems})
file(GLOB_RECURSE _files ${SOURCE_DIR}/framework/*.h ${SOURCE_DIR}/framework/*.cpp)
set(_found "")
foreach(_file ${_files})
    file(STRINGS ${_file} _lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"(${_alternatives})/")
    foreach(_line ${_lines})
        file(RELATIVE_PATH _name ${SOURCE_DIR} ${_file})
        list(APPEND _found "${_name}: ${_line}")
    endforeach()
endforeach()
if(_found)
    list(JOIN _found "\n  " _report)
    message(FATAL_ERROR "The framework includes subsystem headers:\n  ${_report}")
endif()
