%% Shared by the RNSAP message encoder scripts: the standard RNSAP modules of
%% the corpus joined into one module that keeps only what the given
%% procedures reach (IMPORTS go, as all names then live in one module),
%% compiled with Erlang's asn1ct (per, that is ALIGNED), and one "name hex"
%% line a message encoded with it.

%% Compiles the reduced standard into Work (reused while the module is the
%% same) and prints the messages, {Name, Value} pairs.
encode_all(Corpus, Work, Procedures, Messages) ->
    ok = filelib:ensure_dir(filename:join(Work, "x")),
    Module = filename:join(Work, "RNSAP.asn"),
    Text = iolist_to_binary(reduced(Corpus, Procedures)),
    Beam = filename:join(Work, "RNSAP.beam"),
    case {file:read_file(Module), filelib:is_regular(Beam)} of
        {{ok, Text}, true} -> ok;
        _ ->
            ok = file:write_file(Module, Text),
            ok = asn1ct:compile(Module, [per, {outdir, Work}, noobj]),
            {ok, _} = compile:file(filename:join(Work, "RNSAP.erl"), [{outdir, Work}, report])
    end,
    code:add_patha(Work),
    {module, 'RNSAP'} = code:load_file('RNSAP'),
    lists:foreach(
      fun({Name, Value}) ->
              case 'RNSAP':encode('RNSAP-PDU', Value) of
                  {ok, Bin} -> io:format("~s ~s~n", [Name, hex(Bin)]);
                  Error -> io:format(standard_error, "~s: ~p~n", [Name, Error]), halt(1)
              end
      end, Messages).

hex(Bin) -> lists:flatten([io_lib:format("~2.16.0b", [B]) || <<B>> <= iolist_to_binary(Bin)]).

%% ---- The reduced standard ----

reduced(Corpus, Procedures) ->
    Files = lists:sort(filelib:wildcard(filename:join(Corpus, "*.asn"))),
    Defs0 = lists:append([definitions(F) || F <- Files]),
    Defs = [case N of
                "RNSAP-ELEMENTARY-PROCEDURES" ->
                    {N, "RNSAP-ELEMENTARY-PROCEDURES RNSAP-ELEMENTARY-PROCEDURE ::= { " ++
                         Procedures ++ ", ... }\n"};
                _ -> {N, T}
            end || {N, T} <- first_only(Defs0)],
    Index = maps:from_list(Defs),
    Kept = reach(["RNSAP-PDU"], Index, #{}),
    Body = [T ++ "\n" || {N, T} <- Defs, maps:is_key(N, Kept)],
    ["RNSAP DEFINITIONS AUTOMATIC TAGS ::=\nBEGIN\n", Body, "END\n"].

%% Each name once, as first defined: two of the standard's modules define
%% the same (empty) extension set, which one module cannot.
first_only(Defs) ->
    {Firsts, _} = lists:foldl(fun({N, T}, {Acc, Seen}) ->
                                      case maps:is_key(N, Seen) of
                                          true -> {Acc, Seen};
                                          false -> {[{N, T} | Acc], Seen#{N => true}}
                                      end
                              end, {[], #{}}, Defs),
    lists:reverse(Firsts).

reach([], _, Kept) -> Kept;
reach([N | Rest], Index, Kept) ->
    case maps:is_key(N, Kept) orelse not maps:is_key(N, Index) of
        true -> reach(Rest, Index, Kept);
        false ->
            Words = re:split(maps:get(N, Index), "[^A-Za-z0-9-]+", [{return, list}, trim]),
            reach([W || W <- Words, W =/= ""] ++ Rest, Index, Kept#{N => true})
    end.

%% The top-level definitions of a module file: {Name, Text} in order.
definitions(File) ->
    {ok, Bin} = file:read_file(File),
    Lines = [uncomment(L) || L <- string:split(binary_to_list(Bin), "\n", all)],
    body(Lines, before, 0, []).

body([], _, _, Acc) -> lists:reverse(Acc);
body([L | Rest], before, D, Acc) ->
    body(Rest, case lists:prefix("BEGIN", L) of true -> normal; false -> before end, D, Acc);
body([L | Rest], imports, D, Acc) ->
    body(Rest, case lists:member($;, L) of true -> normal; false -> imports end, D, Acc);
body([L | Rest] = All, normal, D, Acc) ->
    case lists:prefix("IMPORTS", L) orelse lists:prefix("EXPORTS", L) of
        true -> body(All, imports, D, Acc);
        false when D =:= 0 ->
            case lists:prefix("END", L) of
                true -> lists:reverse(Acc);
                false -> line(L, Rest, D, Acc)
            end;
        false -> line(L, Rest, D, Acc)
    end.

line(L, Rest, D, Acc0) ->
    Acc1 = case D =:= 0 andalso starts_alpha(L) andalso string:find(L, "::=") =/= nomatch of
               true -> [{name(L), ""} | Acc0];
               false -> Acc0
           end,
    D1 = D + length([C || C <- L, C =:= ${ orelse C =:= $(]) -
             length([C || C <- L, C =:= $} orelse C =:= $)]),
    Acc2 = case Acc1 of
               [{N, T} | More] -> [{N, T ++ L ++ "\n"} | More];
               [] -> []
           end,
    body(Rest, normal, D1, Acc2).

starts_alpha([C | _]) -> (C >= $a andalso C =< $z) orelse (C >= $A andalso C =< $Z);
starts_alpha(_) -> false.

name(L) -> lists:takewhile(fun(C) -> not lists:member(C, " \t{:") end, L).

%% The line without its comments (from "--" to the next "--" or the end);
%% characters above 127 become blanks.
uncomment(L) -> uncomment(L, false, []).
uncomment([$-, $- | Rest], In, Acc) -> uncomment(Rest, not In, [$\s | Acc]);
uncomment([C | Rest], false, Acc) when C < 128, C =/= $\r -> uncomment(Rest, false, [C | Acc]);
uncomment([_ | Rest], false, Acc) -> uncomment(Rest, false, [$\s | Acc]);
uncomment([_ | Rest], true, Acc) -> uncomment(Rest, true, Acc);
uncomment([], _, Acc) -> lists:reverse(Acc).
