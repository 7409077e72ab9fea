%% Compiles the module for BER and encodes each value of the values file
%% ({Case, Type, Value} terms), checking that it decodes back to the same
%% value: one line "CASE hex" a value, "ERROR case reason" on a failure.
main([Dir, Asn, Values]) ->
    {ok, Mod} = compile_module(Dir, Asn),
    {ok, Terms} = file:consult(Values),
    lists:foreach(fun({Case, Type, Value}) -> encode(Mod, Case, Type, Value) end, Terms).

compile_module(Dir, Asn) ->
    ok = asn1ct:compile(Asn, [ber, {outdir, Dir}, noobj]),
    Name = filename:basename(Asn, ".asn"),
    {ok, Mod, Bin} = compile:file(filename:join(Dir, Name ++ ".erl"),
                                  [binary, {i, Dir}, return_errors]),
    {module, Mod} = code:load_binary(Mod, Name, Bin),
    {ok, Mod}.

encode(Mod, Case, Type, Value) ->
    case Mod:encode(Type, Value) of
        {ok, Bin} ->
            case Mod:decode(Type, Bin) of
                {ok, Value} -> io:format("~s ~s~n", [Case, hex(Bin)]);
                Other -> io:format("ERROR ~s ~p~n", [Case, Other])
            end;
        Error -> io:format("ERROR ~s ~p~n", [Case, Error])
    end.

hex(Bin) -> lists:flatten([io_lib:format("~2.16.0B", [B]) || <<B>> <= Bin]).
