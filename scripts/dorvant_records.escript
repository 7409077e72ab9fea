#!/usr/bin/env escript
%% Encodes seeded charging records with Erlang's asn1ct into every input
%% shape Dorvant reads, and writes the values each record was encoded from.
%%
%%   escript scripts/dorvant_records.escript OUT_DIR [MODULE_DIR]
%%
%% MODULE_DIR (default tests/dorvant/records beside this script) holds
%% ChargingTagged.asn, ChargingAuto.asn and ChargingPer.asn. Written to
%% OUT_DIR:
%%   tagged_2048.bin, tagged_4096.bin   records packed into zero-filled blocks
%%   tagged_unknown.bin                 records between null runs, the last
%%                                      one record 0 again with every
%%                                      constructed length indefinite
%%   tagged_plain.bin                   the records of tagged_unknown.bin back to
%%                                      back, for the raw listings of unber
%%   tagged_hex.txt                     hex lines, a blank line after a record
%%   tagged_drosset.log                 a Drosset printout of two 2048 blocks
%%   tagged_orrin.txt                   an Orrin dump of three sections
%%   auto_unknown.bin                   the AUTOMATIC TAGS records, one after
%%                                      the other
%%   per_aligned.txt, per_unaligned.txt PER records as hex lines
%%   tagged_values.txt, auto_values.txt, per_values.txt
%%                                      "record N" and one "label = value"
%%                                      line a primitive, in encoding order
%%   shapes.txt                         "file values first last" a shape
%%   bench_record.hex                   one tagged record of about 300 octets
-mode(compile).

-define(RECORDS, 60).
-define(PER_RECORDS, 12).

main([Out]) ->
    Here = filename:dirname(filename:absname(escript:script_name())),
    main([Out, filename:join([Here, "..", "tests", "dorvant", "records"])]);
main([Out, Modules]) ->
    ok = filelib:ensure_dir(filename:join(Out, "x")),
    rand:seed(exsss, {65, 2048, 4096}),
    Calls = [record(K) || K <- lists:seq(0, ?RECORDS - 1)],
    Tagged = load(Out, Modules, "ChargingTagged", ber),
    TaggedOctets = [encode(Tagged, R) || R <- Calls],
    Auto = load(Out, Modules, "ChargingAuto", ber),
    AutoOctets = [encode(Auto, R) || R <- Calls],
    write_shapes(Out, TaggedOctets, AutoOctets),
    write_values(filename:join(Out, "tagged_values.txt"), Calls ++ [hd(Calls)]),
    write_values(filename:join(Out, "auto_values.txt"), Calls, names),
    PerRecords = [per_record(K) || K <- lists:seq(0, ?PER_RECORDS - 1)],
    Aligned = [encode(load(Out, Modules, "ChargingPer", per), R) || R <- PerRecords],
    Unaligned = [encode(load(Out, Modules, "ChargingPer", uper), R) || R <- PerRecords],
    write_hex_records(filename:join(Out, "per_aligned.txt"), Aligned, 24),
    write_hex_records(filename:join(Out, "per_unaligned.txt"), Unaligned, 24),
    write_values(filename:join(Out, "per_values.txt"), PerRecords),
    Bench = encode(Tagged, bench_record()),
    ok = file:write_file(filename:join(Out, "bench_record.hex"), [hex(Bench), "\n"]),
    [ok = file:del_dir_r(filename:join(Out, "erl_" ++ R)) || R <- ["ber", "per", "uper"]],
    io:format("~w tagged records, ~w PER records, bench record ~w octets~n",
              [length(Calls), length(PerRecords), byte_size(Bench)]).

%% ---- Compiling and encoding ----

load(Out, Modules, Name, Rule) ->
    Dir = filename:join(Out, "erl_" ++ atom_to_list(Rule)),
    ok = filelib:ensure_dir(filename:join(Dir, "x")),
    ok = asn1ct:compile(filename:join(Modules, Name ++ ".asn"), [Rule, {outdir, Dir}, noobj]),
    {ok, Mod, Bin} = compile:file(filename:join(Dir, Name ++ ".erl"),
                                  [binary, {i, Dir}, return_errors]),
    code:purge(Mod),
    code:delete(Mod),
    code:purge(Mod),
    {module, Mod} = code:load_binary(Mod, Name, Bin),
    Mod.

%% Encodes and checks that the value decodes back to itself.
encode(Mod, Value) ->
    {ok, Bin} = Mod:encode('ChargingRecord', Value),
    {ok, Value} = Mod:decode('ChargingRecord', Bin),
    Bin.

%% ---- Seeded values ----

pick(List) -> lists:nth(rand:uniform(length(List)), List).

digits(N) -> list_to_binary([rand:uniform(256) - 1 || _ <- lists:seq(1, N)]).

name() ->
    pick(["ANNA", "B. SMITH", "Operator 7", "x", "SERVICE DESK", "K-L/M", "Tel 555"]).

%% Integers across their encodings: negative ones and ones of 9 octets
%% among them.
integer() ->
    pick([0, 1, 127, 128, 255, 256, -1, -128, -129, -32768, -8388609,
          16#7FFFFFFF, -16#80000000, 16#FFFFFFFF,
          16#7FFFFFFFFFFFFFFF, 16#8000000000000000, 16#FFFFFFFFFFFFFFFFFF bsr 1,
          -16#8000000000000001, 1 bsl 70, -(1 bsl 70)]
         ++ [rand:uniform(100000) - 50000]).

services() -> [B || B <- [speech, fax, data, video, sms], rand:uniform(2) =:= 1].

record(K) when K rem 5 =:= 4 ->
    {smsRecord, {'SmsRecord', sms, digits(1 + rand:uniform(9)),
                 pick(["hello", "", "meet at 10", "Call me back please"]),
                 rand:uniform(2) =:= 1}};
record(_K) ->
    {callRecord,
     {'CallRecord',
      pick([moCall, mtCall, forward]),
      digits(1 + rand:uniform(9)),
      pick([asn1_NOVALUE, name()]),
      rand:uniform(86400) - 1,
      integer(),
      integer(),
      rand:uniform(2) =:= 1,
      services(),
      {'Location', {'CellRef', digits(2), rand:uniform(65535)}, rand:uniform(255)},
      [change() || _ <- lists:seq(1, rand:uniform(4) - 1)],
      pick([asn1_NOVALUE, {normal, 'NULL'}, {failure, integer()}, {text, "congestion"}])}}.

change() ->
    {'ChangeOfService', digits(6), pick([speech, data, fax]), rand:uniform(1000000) - 1}.

%% A call record of about 300 octets for the benchmark.
bench_record() ->
    {callRecord,
     {'CallRecord', moCall, <<16#44, 16#77, 16#00, 16#12, 16#34, 16#56, 16#78, 16#F9>>,
      "BENCH SUBSCRIBER", 3600, -129, 16#8000000000000000, true, [speech, data],
      {'Location', {'CellRef', <<16#42, 16#F0>>, 4711}, 7},
      [{'ChangeOfService', <<K, 1, 2, 3, 4, 5>>, data, K * 1000} || K <- lists:seq(1, 12)],
      {text, "normal release"}}}.

per_record(_K) ->
    {'ChargingRecord',
     pick([moCall, mtCall, forward, sms]),
     digits(rand:uniform(10)),
     pick([asn1_NOVALUE, "", "ANNA", "B", "Operator 7"]),
     rand:uniform(86401) - 1,
     rand:uniform(2001) - 1001,
     integer(),
     rand:uniform(2) =:= 1,
     << <<(rand:uniform(2) - 1):1>> || _ <- lists:seq(1, 5) >>,
     {'Location', digits(2), rand:uniform(65536) - 1, rand:uniform(255)},
     [{'ChangeOfService', digits(6), pick([speech, data, fax]), rand:uniform(1000001) - 1}
      || _ <- lists:seq(1, rand:uniform(4) - 1)],
     pick([asn1_NOVALUE, {normal, 'NULL'}, {failure, rand:uniform(128) - 1}, {text, "busy"}])}.

%% ---- Values as "label = value", one a primitive in encoding order ----

values({callRecord, R}) -> values(call, R);
values({smsRecord, R}) -> values(sms, R);
values(R) when element(1, R) =:= 'ChargingRecord' -> values(per, R).

values(call, {'CallRecord', Type, Number, Name, Duration, Adjust, Volume, Answered,
              Services, {'Location', {'CellRef', Mcc, Cell}, Area}, Changes, Cause}) ->
    [{recordType, enum(Type)}, {servedNumber, octets(Number)}]
        ++ optional(callingName, Name)
        ++ [{duration, integer_text(Duration)}, {adjustment, integer_text(Adjust)},
            {volume, integer_text(Volume)}, {answered, boolean(Answered)},
            {services, named_bits(Services)},
            {mcc, octets(Mcc)}, {cell, integer_text(Cell)}, {areaCode, integer_text(Area)}]
        ++ lists:append([change_values(C) || C <- Changes])
        ++ cause(Cause);
values(sms, {'SmsRecord', Type, Number, Text, Delivered}) ->
    [{recordType, enum(Type)}, {servedNumber, octets(Number)}, {messageText, text(Text)},
     {delivered, boolean(Delivered)}];
values(per, {'ChargingRecord', Type, Number, Name, Duration, Adjust, Volume, Answered,
             Services, {'Location', Mcc, Cell, Area}, Changes, Cause}) ->
    [{recordType, enum(Type)}, {servedNumber, octets(Number)}]
        ++ optional(callingName, Name)
        ++ [{duration, integer_text(Duration)}, {adjustment, integer_text(Adjust)},
            {volume, integer_text(Volume)}, {answered, boolean(Answered)},
            {services, bits(Services)},
            {mcc, octets(Mcc)}, {cell, integer_text(Cell)}, {areaCode, integer_text(Area)}]
        ++ lists:append([change_values(C) || C <- Changes])
        ++ cause(Cause).

change_values({'ChangeOfService', Time, Service, Units}) ->
    [{time, octets(Time)}, {service, enum(Service)}, {units, integer_text(Units)}].

optional(_, asn1_NOVALUE) -> [];
optional(Label, Text) -> [{Label, text(Text)}].

cause(asn1_NOVALUE) -> [];
cause({normal, 'NULL'}) -> [{normal, "NULL"}];
cause({failure, N}) -> [{failure, integer_text(N)}];
cause({text, T}) -> [{text, text(T)}].

enum(A) -> atom_to_list(A).
octets(B) -> hex(B).
text(T) -> "\"" ++ T ++ "\"".
boolean(true) -> "TRUE";
boolean(false) -> "FALSE".
integer_text(N) -> integer_to_list(N).

%% Bits 0 upwards as '0' and '1', trailing zero bits dropped (X.690 8.6.2.3
%% for a named bit list).
named_bits(Names) ->
    Positions = [P || {N, P} <- [{speech, 0}, {fax, 1}, {data, 2}, {video, 3}, {sms, 4}],
                      lists:member(N, Names)],
    case Positions of
        [] -> "''B";
        _ -> "'" ++ [case lists:member(P, Positions) of true -> $1; false -> $0 end
                     || P <- lists:seq(0, lists:max(Positions))] ++ "'B"
    end.

bit_style(names, services, "'" ++ Bits) ->
    Names = [speech, fax, data, video, sms],
    Set = [atom_to_list(lists:nth(P, Names))
           || {P, $1} <- lists:zip(lists:seq(1, length(Bits) - 2), lists:sublist(Bits, length(Bits) - 2))],
    lists:join(", ", Set);
bit_style(_, _, V) -> V.

bits(Bits) -> "'" ++ [$0 + B || <<B:1>> <= Bits] ++ "'B".

write_values(File, Records) -> write_values(File, Records, bits).

%% With names, a named BIT STRING is the list of its bits set, as the
%% streamed AUTOMATIC TAGS interpretation names them.
write_values(File, Records, Bits) ->
    Lines = lists:append(
              [[io_lib:format("record ~w~n", [K])]
               ++ [io_lib:format("~s = ~s~n", [L, bit_style(Bits, L, V)]) || {L, V} <- values(R)]
               || {K, R} <- lists:zip(lists:seq(0, length(Records) - 1), Records)]),
    ok = file:write_file(File, Lines).

%% ---- Input shapes ----

write_shapes(Out, Records, AutoRecords) ->
    N = length(Records),
    Blocks2048 = blocks(Records, 2048),
    Blocks4096 = blocks(Records, 4096),
    ok = file:write_file(filename:join(Out, "tagged_2048.bin"), Blocks2048),
    ok = file:write_file(filename:join(Out, "tagged_4096.bin"), Blocks4096),
    ok = file:write_file(filename:join(Out, "tagged_unknown.bin"),
                         [with_null_runs(Records), indefinite(hd(Records)),
                          binary:copy(<<0>>, 3)]),
    ok = file:write_file(filename:join(Out, "tagged_plain.bin"), [Records, indefinite(hd(Records))]),
    write_hex_records(filename:join(Out, "tagged_hex.txt"), Records, 16),
    [B1, B2 | _] = [binary:part(Blocks2048, P, 2048) || P <- lists:seq(0, byte_size(Blocks2048) - 1, 2048)],
    InTwoBlocks = records_in(Records, 2048, 2),
    ok = file:write_file(filename:join(Out, "tagged_drosset.log"), drosset([B1, B2])),
    Third = N div 3,
    {S1, Rest} = lists:split(Third, Records),
    {S2, S3} = lists:split(Third, Rest),
    ok = file:write_file(filename:join(Out, "tagged_orrin.txt"), orrin([S1, S2, S3])),
    ok = file:write_file(filename:join(Out, "auto_unknown.bin"), AutoRecords),
    ok = file:write_file(
           filename:join(Out, "shapes.txt"),
           [io_lib:format("tagged_2048.bin tagged_values.txt 0 ~w blocks ~w~n",
                          [N - 1, byte_size(Blocks2048) div 2048]),
            io_lib:format("tagged_4096.bin tagged_values.txt 0 ~w blocks ~w~n",
                          [N - 1, byte_size(Blocks4096) div 4096]),
            io_lib:format("tagged_unknown.bin tagged_values.txt 0 ~w blocks ~w~n", [N, N + 1]),
            io_lib:format("tagged_hex.txt tagged_values.txt 0 ~w blocks ~w~n", [N - 1, N]),
            io_lib:format("tagged_drosset.log tagged_values.txt 0 ~w blocks 2~n",
                          [InTwoBlocks - 1]),
            io_lib:format("tagged_orrin.txt tagged_values.txt 0 ~w blocks ~w~n", [N - 1, N]),
            io_lib:format("auto_unknown.bin auto_values.txt 0 ~w blocks 0~n", [N - 1]),
            io_lib:format("per_aligned.txt per_values.txt 0 ~w blocks ~w~n",
                          [?PER_RECORDS - 1, ?PER_RECORDS]),
            io_lib:format("per_unaligned.txt per_values.txt 0 ~w blocks ~w~n",
                          [?PER_RECORDS - 1, ?PER_RECORDS])]).

%% Records packed into blocks of Size octets, each block zero-filled.
blocks(Records, Size) ->
    blocks(Records, Size, <<>>, []).
blocks([], Size, Block, Acc) ->
    iolist_to_binary(lists:reverse([fill(Block, Size) | Acc]));
blocks([R | Rs], Size, Block, Acc) when byte_size(Block) + byte_size(R) =< Size ->
    blocks(Rs, Size, <<Block/binary, R/binary>>, Acc);
blocks(Rs, Size, Block, Acc) ->
    blocks(Rs, Size, <<>>, [fill(Block, Size) | Acc]).

fill(Block, Size) -> <<Block/binary, 0:((Size - byte_size(Block)) * 8)>>.

%% How many records the first Count blocks of Size octets hold.
records_in(Records, Size, Count) ->
    records_in(Records, Size, Count, 0, 0).
records_in([], _, _, _, N) -> N;
records_in(_, _, 0, _, N) -> N;
records_in([R | Rs], Size, Count, Used, N) when Used + byte_size(R) =< Size ->
    records_in(Rs, Size, Count, Used + byte_size(R), N + 1);
records_in(Rs, Size, Count, _, N) ->
    records_in(Rs, Size, Count - 1, 0, N).

%% A run of 0 to 6 null octets before every record but the first.
with_null_runs([First | Rest]) ->
    [First | [[binary:copy(<<0>>, rand:uniform(7) - 1), R] || R <- Rest]].

%% The record with every constructed length made indefinite.
indefinite(Bin) -> iolist_to_binary(indef(Bin)).

indef(<<>>) -> [];
indef(Bin) ->
    {Tag, Constructed, Rest0} = identifier(Bin),
    {Length, Rest1} = length_of(Rest0),
    <<Contents:Length/binary, Rest/binary>> = Rest1,
    Item = case Constructed of
               true -> [Tag, 16#80, indef(Contents), 0, 0];
               false -> [Tag, length_octets(Length), Contents]
           end,
    [Item | indef(Rest)].

identifier(<<First, Rest/binary>>) when First band 16#1F =:= 16#1F ->
    {More, After} = high_tag(Rest, []),
    {[First | More], First band 16#20 =/= 0, After};
identifier(<<First, Rest/binary>>) ->
    {[First], First band 16#20 =/= 0, Rest}.

high_tag(<<B, Rest/binary>>, Acc) when B band 16#80 =/= 0 -> high_tag(Rest, [B | Acc]);
high_tag(<<B, Rest/binary>>, Acc) -> {lists:reverse([B | Acc]), Rest}.

length_of(<<L, Rest/binary>>) when L < 16#80 -> {L, Rest};
length_of(<<L, Rest/binary>>) ->
    N = L band 16#7F,
    <<V:N/unit:8, After/binary>> = Rest,
    {V, After}.

length_octets(L) when L < 16#80 -> [L];
length_octets(L) ->
    Octets = binary:encode_unsigned(L),
    [16#80 bor byte_size(Octets), Octets].

%% Hex lines of PerLine octets; a blank line after each record. The
%% delimiters vary from record to record.
write_hex_records(File, Records, PerLine) ->
    Styles = [" ", ":", " ", "-", ",", " 0X"],
    Text = [[hex_lines(R, PerLine, lists:nth(1 + (K rem length(Styles)), Styles)), "\n"]
            || {K, R} <- lists:zip(lists:seq(0, length(Records) - 1), Records)],
    ok = file:write_file(File, Text).

hex_lines(<<>>, _, _) -> [];
hex_lines(Bin, PerLine, Sep) ->
    Take = min(PerLine, byte_size(Bin)),
    <<Line:Take/binary, Rest/binary>> = Bin,
    Octets = [hex(<<B>>) || <<B>> <= Line],
    Joined = case Sep of
                 " 0X" -> ["0X", lists:join(" 0X", Octets)];
                 _ -> lists:join(Sep, Octets)
             end,
    [Joined, "\n" | hex_lines(Rest, PerLine, Sep)].

%% The exchange's hex printout of one Dravel file, one block after the
%% other, with page headers inside the data.
drosset(Blocks) ->
    Header = ["\n<DROSSET:FILE=DRAVEL-0001,HEX;\n\n",
              "EXCHANGE TRON01         TIME 26-12-14 08:15:02         PAGE    1\n\n",
              "DROSSET:FILE=DRAVEL-0001,HEX;\n\n", "FILE DUMP\n\n",
              "DRAVEL-0001                 SIZE   4096\n\n"],
    Body = [[drosset_block(B), "END OF BLOCK ", integer_to_list(K), "\n\n"]
            || {K, B} <- lists:zip(lists:seq(1, length(Blocks)), Blocks)],
    [Header, Body, "END\n"].

drosset_block(Block) ->
    Lines = lines_of(Block, 32),
    [[drosset_line(L),
      case K rem 40 of
          39 -> "\nEXCHANGE TRON01         TIME 26-12-14 08:15:03         PAGE    2\n\n";
          _ -> ""
      end]
     || {K, L} <- lists:zip(lists:seq(0, length(Lines) - 1), Lines)].

%% Eight octets a group, groups apart by a blank.
drosset_line(Line) ->
    Groups = lines_of(Line, 8),
    [lists:join(" ", [hex(G) || G <- Groups]), "\n"].

lines_of(<<>>, _) -> [];
lines_of(Bin, N) ->
    Take = min(N, byte_size(Bin)),
    <<L:Take/binary, Rest/binary>> = Bin,
    [L | lines_of(Rest, N)].

%% The adjunct processor's dump: three sections, the last one of converted
%% octets without a name line; null runs between the records of a section.
orrin(Sections) ->
    [S1, S2, S3] = [iolist_to_binary(with_null_runs(S)) || S <- Sections],
    ["Orrin file dump utility\n\n",
     "Filename: /dravel/DRAVEL0001\n", "FILE DUMP\n", "DRAVEL0001\n", orrin_lines(S1), "END\n\n",
     "Filename: /dravel/DRAVEL0002\n", "FILE DUMP\n", "DRAVEL0002\n", orrin_lines(S2), "END\n\n",
     "Filename: /dravel/DRAVEL0003\n", "CONVERTED BINARY OCTETS\n", orrin_lines(S3), "END\n"].

orrin_lines(Bin) ->
    [[lists:join(" ", [hex(<<B>>) || <<B>> <= L]), "\n"] || L <- lines_of(Bin, 16)].

hex(Bin) -> lists:flatten([io_lib:format("~2.16.0B", [B]) || <<B>> <= Bin]).
