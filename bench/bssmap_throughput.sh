#!/bin/sh
# BSSMAP decoding throughput beside tshark: 100,000 messages through the
# SCCP entry, one message per message type of the shipped table
# (bench/sccp_set_throughput.sh tells how).
#
#   bench/bssmap_throughput.sh [path/to/quorvan_bench]
set -eu
exec "$(dirname "$0")/sccp_set_throughput.sh" BM_BssmapMessagesThroughSccp QUORVAN_BSSMAP_SET \
    BSSMAP "$@"
