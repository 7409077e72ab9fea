# Fails when a file of a lower layer includes a header of a layer above it:
# the framework includes no subsystem header, and the ASN.1 engine, which the
# TCAP, BSSAP, parameter-interpretation and Dorvant folders build on, includes
# none of theirs (it reaches them through the services they install at
# start-up). Run with -DSOURCE_DIR=<source root>.
set(_above_framework transport asn1 tcap callcontrol bssap paraminterp script printout capture
    dorvant pellavue apps)
set(_above_asn1 transport tcap callcontrol bssap paraminterp script printout capture dorvant
    pellavue apps)
set(_found "")
foreach(_layer framework asn1)
    string(JOIN "|" _alternatives ${_above_${_layer}})
    file(GLOB_RECURSE _files ${SOURCE_DIR}/${_layer}/*.h ${SOURCE_DIR}/${_layer}/*.cpp)
    foreach(_file ${_files})
        file(STRINGS ${_file} _lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"(${_alternatives})/")
        foreach(_line ${_lines})
            file(RELATIVE_PATH _name ${SOURCE_DIR} ${_file})
            list(APPEND _found "${_name}: ${_line}")
        endforeach()
    endforeach()
endforeach()
if(_found)
    list(JOIN _found "\n  " _report)
    message(FATAL_ERROR "A lower layer includes headers of a layer above it:\n  ${_report}")
endif()
