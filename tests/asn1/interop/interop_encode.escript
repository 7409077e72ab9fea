%% Compiles the module for BER (or the encoding rules given: per, uper) and
%% encodes each value of the values file ({Case, Type, Value} terms): one
%% line "CASE hex" a value, "ERROR case reason" on a failure. BER values are
%% also decoded back and must give the same value; PER values are taken from
%% the encoder alone (Erlang's own PER decoder reads bits for an INTEGER
%% range of one value, which X.691 encodes in none).
main([Dir, Asn, Values]) ->
    run(Dir, Asn, Values, ber);
main([Dir, Asn, Values, Rule]) ->
    run(Dir, Asn, Values, list_to_atom(Rule)).

run(Dir, Asn, Values, Rule) ->
    {ok, Mod} = compile_module(Dir, Asn, Rule),
    {ok, Terms} = file:consult(Values),
    lists:foreach(fun({Case, Type, Value}) -> encode(Mod, Rule, Case, Type, Value) end, Terms).

compile_module(Dir, Asn, Rule) ->
    ok = asn1ct:compile(Asn, [Rule, {outdir, Dir}, noobj]),
    Name = filename:basename(filename:basename(Asn, ".asn"), ".set"),
    {ok, Mod, Bin} = compile:file(filename:join(Dir, Name ++ ".erl"),
                                  [binary, {i, Dir}, return_errors]),
    {module, Mod} = code:load_binary(Mod, Name, Bin),
    {ok, Mod}.

encode(Mod, Rule, Case, Type, Value) ->
    case Mod:encode(Type, Value) of
        {ok, Bin} when Rule =/= ber ->
            io:format("~s ~s~n", [Case, hex(Bin)]);
        {ok, Bin} ->
            case Mod:decode(Type, Bin) of
                {ok, Value} -> io:format("~s ~s~n", [Case, hex(Bin)]);
                Other -> io:format("ERROR ~s ~p~n", [Case, Other])
            end;
        Error -> io:format("ERROR ~s ~p~n", [Case, Error])
    end.

hex(Bin) -> lists:flatten([io_lib:format("~2.16.0B", [B]) || <<B>> <= Bin]).
