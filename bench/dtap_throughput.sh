#!/bin/sh
# DTAP decoding throughput beside tshark: 100,000 messages as BSSAP DTAP
# through the SCCP entry, one message per mobility-management, call-control
# and short-message-control message type of the shipped DTAP table
# (bench/sccp_set_throughput.sh tells how).
#
#   bench/dtap_throughput.sh [path/to/quorvan_bench]
set -eu
exec "$(dirname "$0")/sccp_set_throughput.sh" BM_DtapMessagesThroughSccp QUORVAN_DTAP_SET \
    DTAP "$@"
