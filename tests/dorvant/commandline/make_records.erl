%% Writes records.bin: three CallRecord values of CallRecords.ASN1.txt
%% encoded by Erlang's BER encoder, one after the other (no block filler).
%%   erlc -bber CallRecords.asn && erlc make_records.erl
%%   erl -noshell -pa . -s make_records main -s init stop
%% (CallRecords.asn is a copy of CallRecords.ASN1.txt.)
-module(make_records).
-export([main/0]).
main() ->
    Imsi = fun(Last) -> <<16#62,16#02,16#10,16#32,16#54,16#76,16#98,Last>> end,
    {ok, A} = 'CallRecords':encode('CallRecord',
                                   {'CallRecord', 1, Imsi(16#F0), 125, normalRelease, 1}),
    {ok, B} = 'CallRecords':encode('CallRecord',
                                   {'CallRecord', 2, Imsi(16#F1), 0, abnormalRelease, asn1_NOVALUE}),
    {ok, C} = 'CallRecords':encode('CallRecord',
                                   {'CallRecord', 1, Imsi(16#F2), 70000, asn1_NOVALUE, 3}),
    ok = file:write_file("records.bin", [A, B, C]).
